#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "app/Application.hpp"
#include "app/TrayMenu.hpp"
#include "sim/SimMachine.hpp"

namespace umbrix::app {
namespace {

using ::testing::ElementsAre;

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(application.start(), StartOutcome::Running);
        started = machine.journal.entries().size();
    }
    std::vector<std::string> callsSinceStart() const { return machine.journal.since(started); }

    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    Application application{ports, machine.application};
    std::size_t started = 0;
};

TEST_F(Controller, CloseEndsTheProgramAndTheMessageLoop) {
    ASSERT_TRUE(machine.application.postClose());
    EXPECT_EQ(machine.application.runMessageLoop(), 0);

    EXPECT_THAT(callsSinceStart(),
                ElementsAre("message loop", "DestroyWindow panic button", "DestroyWindow explanation window",
                            "DestroyWindow main window", "DestroyWindow controller window",
                            "DestroyWindow application window", "PostQuitMessage 0"));
    EXPECT_TRUE(application.terminated());
    EXPECT_FALSE(machine.application.controllerWindow.exists || machine.application.applicationWindow.exists);
}

TEST_F(Controller, TheEndOfTheSessionEndsTheProgramBeforeTheMessageReturns) {
    EXPECT_TRUE(machine.application.endSession());
    // Windows may end the process right after WM_ENDSESSION: the work is done by then.
    EXPECT_TRUE(application.terminated());
    EXPECT_THAT(callsSinceStart(), ElementsAre("DestroyWindow panic button", "DestroyWindow explanation window",
                                               "DestroyWindow main window", "DestroyWindow controller window",
                                               "DestroyWindow application window", "PostQuitMessage 0"));
    EXPECT_EQ(machine.application.runMessageLoop(), 0);
}

TEST_F(Controller, AnEndOfSessionThatAnotherProgramCancelsKeepsTheProgramRunning) {
    EXPECT_FALSE(machine.application.endSession(/*anotherProgramRefuses=*/true));
    EXPECT_FALSE(application.terminated());
    EXPECT_TRUE(callsSinceStart().empty());
    EXPECT_FALSE(application.controller()->closing());

    // And it still closes normally afterwards.
    machine.application.postClose();
    EXPECT_EQ(machine.application.runMessageLoop(), 0);
    EXPECT_TRUE(application.terminated());
}

TEST_F(Controller, RepeatedEndRequestsEndTheProgramOnce) {
    machine.application.postClose();
    machine.application.postClose();
    auto& controller = *application.controller();
    EXPECT_EQ(machine.application.runMessageLoop(), 0);
    // Late messages reach a program that has already ended its work.
    controller.onClose();
    controller.onEndSession(true);
    EXPECT_THAT(callsSinceStart(),
                ElementsAre("message loop", "DestroyWindow panic button", "DestroyWindow explanation window",
                            "DestroyWindow main window", "DestroyWindow controller window",
                            "DestroyWindow application window", "PostQuitMessage 0"));
}

TEST_F(Controller, TheProgramNeverVetoesTheEndOfTheSession) {
    EXPECT_TRUE(application.controller()->onQueryEndSession());
    EXPECT_FALSE(application.terminated()) << "the query alone ends nothing: another program may still refuse";
}

// The program never ends from under a dialog that waits for the user (here the about window,
// opened from the tray): "&Close Umbrix" is greyed and a choice of it refused, and a close asked
// from outside (another program's WM_CLOSE, which the dialog's loop dispatches) waits until the
// dialog has returned.
TEST_F(Controller, TheProgramIsNotClosedFromUnderADialogThatWaitsForTheUser) {
    constexpr std::uint32_t kRightButtonUp = 0x0205;
    auto closeEntry = [&] {
        for (const auto& entry : machine.application.menusShown.back())
            if (entry.caption == "&Close Umbrix") return entry;
        ADD_FAILURE() << "no \"&Close Umbrix\" in the tray menu";
        return platform::MenuEntry{};
    };
    machine.dialogs.userStep([&](platform::ModalWindow& about) {
        machine.application.menuChoices.push_back(static_cast<std::uint32_t>(TrayCommand::Close));
        machine.tray.click(1, kRightButtonUp);
        EXPECT_FALSE(closeEntry().enabled) << "greyed while the dialog is up";
        EXPECT_FALSE(application.terminated()) << "the tray's close is refused";
        application.controller()->onCloseChosen();  // the panic button's "Close Umbrix"
        EXPECT_FALSE(application.terminated());
        application.controller()->onClose();
        EXPECT_FALSE(application.terminated()) << "a close from outside waits for the dialog";
        EXPECT_TRUE(machine.application.controllerWindow.exists);
        about.requestClose(platform::ModalResult::Cancel);
    });
    application.controller()->showAboutWindow();
    EXPECT_TRUE(machine.dialogs.scriptDone());
    EXPECT_TRUE(application.terminated()) << "the close asked from outside, once the dialog has returned";
}

}  // namespace
}  // namespace umbrix::app

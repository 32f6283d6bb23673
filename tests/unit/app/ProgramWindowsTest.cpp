// The program's own windows among the user's, in the program as it is assembled: a hide takes
// the user's windows and never one of the program's; the program's open windows close first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Application.hpp"
#include "sim/SimMachine.hpp"
#include "ui/HotkeySetupDialog.hpp"
#include "ui/PanicButtonWindow.hpp"
#include "ui/main/MainWindow.hpp"

namespace umbrix::app {
namespace {

using platform::WindowId;

constexpr std::uint32_t kCtrl = platform::hotkey_modifiers::kControl;
constexpr std::uint32_t kSpace = 0x20;

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override {
        report = machine.windows.open({"Report.docx - Word", machine.processes.start("C:\\Office\\WINWORD.EXE")});
        ASSERT_EQ(application.start(), StartOutcome::Running);
        ASSERT_TRUE(program().activationConnected());
    }
    ProgramRoot& program() { return *application.program(); }
    WindowId idOf(const platform::ModelessWindow& window) {
        const auto* hosted = machine.application.hostedWindow(window);
        return hosted ? hosted->id : WindowId{};
    }
    bool hostedVisible(const platform::ModelessWindow& window) {
        const auto* hosted = machine.application.hostedWindow(window);
        return hosted && hosted->visible;
    }
    bool recordedAsHidden(WindowId window) {
        const auto& entries = program().engine().state().hiddenWindows.entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const engine::HiddenWindowEntry& entry) { return entry.window == window; });
    }
    // The user's window went, and none of the program's own windows was hidden with it.
    void expectOnlyTheUsersWindowHidden(WindowId mainWindow, WindowId panicWindow) {
        EXPECT_FALSE(machine.windows.isWindowVisible(report));
        EXPECT_TRUE(recordedAsHidden(report));
        EXPECT_TRUE(hostedVisible(*program().panicWindow())) << "the panic button stays on the desktop";
        EXPECT_FALSE(recordedAsHidden(panicWindow));
        EXPECT_FALSE(program().mainWindow()->visible()) << "the main window closes before the hide";
        EXPECT_FALSE(recordedAsHidden(mainWindow)) << "closed, not hidden: no restore brings it back";
        EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
    }

    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    Application application{ports, machine.application};
    WindowId report;
};

TEST_F(ProgramWindows, TheHideHotkeyTakesTheUsersWindowAndLeavesTheProgramsOwn) {
    program().openMainWindow();
    ASSERT_TRUE(program().mainWindow()->visible());
    const WindowId mainWindow = idOf(*program().mainWindow());
    const WindowId panicWindow = idOf(*program().panicWindow());
    ASSERT_TRUE(mainWindow && panicWindow);

    // The question every hide asks of a window, answered by the program as it is assembled: on
    // the simulated desktop its windows are hosted apart from the user's, on Windows the window
    // walk meets the panic button among them.
    EXPECT_TRUE(program().programWindows().isOwnWindow(panicWindow));
    EXPECT_FALSE(program().programWindows().isOwnWindow(report));

    machine.hotkeys.press(kCtrl, kSpace);

    expectOnlyTheUsersWindowHidden(mainWindow, panicWindow);
}

// The click makes the panic button the foreground window: it is still the program's own.
TEST_F(ProgramWindows, APanicButtonClickTakesTheUsersWindowAndLeavesTheProgramsOwn) {
    program().openMainWindow();
    const WindowId mainWindow = idOf(*program().mainWindow());
    const WindowId panicWindow = idOf(*program().panicWindow());
    machine.windows.setForeground(panicWindow);

    ASSERT_TRUE(machine.application.userClicks<ui::PanicButtonWindow>([](ui::PanicButtonWindow& w) { w.press(); }));

    expectOnlyTheUsersWindowHidden(mainWindow, panicWindow);
}

// A hide that comes while the hotkey setup dialog is open (its modal loop delivers the hotkey)
// closes it, and the main window it was opened from, before the user's windows go.
TEST_F(ProgramWindows, AHideWhileTheHotkeyDialogIsOpenClosesItAndTheMainWindowFirst) {
    program().openMainWindow();
    const WindowId mainWindow = idOf(*program().mainWindow());
    const WindowId panicWindow = idOf(*program().panicWindow());
    bool dialogClosedByTheHide = false;
    machine.dialogs.userStep<ui::HotkeySetupDialog>([&](ui::HotkeySetupDialog& dialog) {
        machine.hotkeys.press(kCtrl, kSpace);
        dialogClosedByTheHide = !dialog.isShowing() || dialog.isClosed();
    });
    program().showHotkeySetupDialog();

    EXPECT_TRUE(machine.dialogs.scriptDone());
    EXPECT_TRUE(dialogClosedByTheHide);
    EXPECT_FALSE(program().hotkeySetupDialog()->isShowing());
    expectOnlyTheUsersWindowHidden(mainWindow, panicWindow);
}

}  // namespace
}  // namespace umbrix::app

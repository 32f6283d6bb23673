// The program as a whole on the simulated machine: what its start reads and registers, what
// its close writes, and the way out while windows are hidden.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/AppTexts.hpp"
#include "app/Application.hpp"
#include "app/TrayMenu.hpp"
#include "common/BesideExecutable.hpp"
#include "engine/HandleText.hpp"
#include "ui/password/SetPasswordDialog.hpp"
#include "hotkeys/KeyCombination.hpp"
#include "password/PasswordStore.hpp"
#include "password/PromptUser.hpp"
#include "sim/SimMachine.hpp"
#include "settings/SettingsFile.hpp"
#include "settings/SettingsKeys.hpp"

namespace umbrix::app {
namespace {

using platform::MessageBoxResult;
using platform::RegistryRoot;
using ::testing::ElementsAreArray;

constexpr std::uint32_t kCtrl = platform::hotkey_modifiers::kControl;
constexpr std::uint32_t kSpace = 0x20, kBackspace = 0x08;

// The key names of a settings file, in file order.
std::vector<std::string> keysIn(const std::string& file) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        std::string line = file.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return keys;
}

// Records the intents the router delivered, as the activation sequence would receive them.
class RecordingIntents : public hotkeys::ActivationIntents {
public:
    void hide(ActivationSource) override { intents.push_back("hide"); }
    void unhide() override { intents.push_back("unhide"); }
    void exitStealth() override { intents.push_back("exit stealth"); }
    std::vector<std::string> intents;
};

std::string settingsPathIn(sim::SimMachine& machine) { return settings::settingsFilePathFor(machine.system.exePath); }

class Program : public ::testing::Test {
protected:
    std::string settingsPath() const { return settings::settingsFilePathFor(machine.system.exePath); }
    std::string settingsText() { return machine.files.readFile(settingsPath()).value_or(""); }
    void start() { ASSERT_EQ(application.start(), StartOutcome::Running); }
    int closeProgram() {
        machine.application.postClose();
        return machine.application.runMessageLoop();
    }
    ProgramRoot& program() { return *application.program(); }

    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    Application application{ports, machine.application};
};

TEST_F(Program, TheCloseWritesTheSectionAndThe33KeysInTableOrder) {
    start();
    EXPECT_FALSE(machine.files.fileExists(settingsPath())) << "binding the file does not create it";
    EXPECT_EQ(closeProgram(), 0);

    std::vector<std::string> expected;
    for (const auto& key : settings::settingsKeyTable())
        if (key.savedBy & settings::kFullSave) expected.emplace_back(key.key);
    ASSERT_EQ(expected.size(), 33u);
    const std::string file = settingsText();
    EXPECT_EQ(file.rfind("[StartUp]", 0), 0u) << file;
    EXPECT_THAT(keysIn(file), ElementsAreArray(expected)) << file;
    EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
}

TEST_F(Program, UserValuesSurviveAStartAndAClose) {
    const std::string userFile =
        "[StartUp]\r\nAutoStart=1\r\nDoBin=1\r\nAction=3\r\nMuteAudio=0\r\nHkHide=Ctrl+H\r\nDefaults=0\r\n"
        "PanicLeft=-1200\r\nbtnPanic=Hide me\r\nSilent=1\r\nLanguage=1031\r\nTransparancy=7\r\nTheme=4\r\n"
        "rgExclude=1\r\nIconFile=C:\\icons.dll\r\nIconIndex=9\r\n";
    machine.files.putFile(settingsPath(), userFile);
    // A monitor left of the primary one holds the panic button.
    machine.system.attachedMonitors.push_back({{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}, false});
    machine.icons.putIconFile("C:\\icons.dll", 12);
    start();
    // The chosen icon is the tray icon.
    ASSERT_TRUE(machine.tray.shows(1));
    EXPECT_EQ(machine.tray.icons.at(1).image, (platform::IconLocation{"C:\\icons.dll", 9}));
    EXPECT_EQ(closeProgram(), 0);
    EXPECT_FALSE(machine.tray.shows(1)) << "no icon is left behind in the notification area";

    settings::SettingsFile after(machine.files, machine.text, settingsPath());
    EXPECT_TRUE(after.readBool("StartUp", "AutoStart", false));
    EXPECT_TRUE(after.readBool("StartUp", "DoBin", false));
    EXPECT_EQ(after.readInteger("StartUp", "Action", 0), 3);
    EXPECT_FALSE(after.readBool("StartUp", "MuteAudio", true));
    EXPECT_EQ(after.readString("StartUp", "HkHide", ""), "Ctrl+H");
    EXPECT_FALSE(after.readBool("StartUp", "Defaults", true));
    EXPECT_EQ(after.readInteger("StartUp", "PanicLeft", 0), -1200);
    EXPECT_EQ(after.readString("StartUp", "btnPanic", ""), "Hide me");
    EXPECT_TRUE(after.readBool("StartUp", "Silent", false));
    EXPECT_EQ(after.readInteger("StartUp", "Language", 0), 1031);
    EXPECT_EQ(after.readInteger("StartUp", "Transparancy", 0), 7);
    EXPECT_EQ(after.readInteger("StartUp", "Theme", 0), 4);
    EXPECT_EQ(after.readInteger("StartUp", "rgExclude", 0), 1);
    EXPECT_EQ(after.readString("StartUp", "IconFile", ""), "C:\\icons.dll");
    EXPECT_EQ(after.readInteger("StartUp", "IconIndex", 0), 9);
}

TEST_F(Program, SettingsThatCouldNotBeReadAreNotWrittenOver) {
    // A start whose settings load did not run to its end: the close must not replace the
    // user's options with defaults.
    machine.files.putFile(settingsPath(), "[StartUp]\r\nDoBin=1\r\n");
    ErrorHook errors;
    ProgramRoot program(ports, errors);
    program.bindSettingsFile();
    EXPECT_THROW(program.writeOptions(), std::logic_error);
    EXPECT_EQ(settingsText(), "[StartUp]\r\nDoBin=1\r\n");
}

TEST_F(Program, TheStartRegistersTheDefaultHotkeysAndShowsTheTrayIcon_TheCloseReleasesThem) {
    start();
    EXPECT_TRUE(machine.hotkeys.programHolds(kCtrl, kSpace));
    EXPECT_TRUE(machine.hotkeys.programHolds(kCtrl, kBackspace));
    EXPECT_TRUE(machine.tray.shows(1));
    EXPECT_EQ(machine.tray.icons.at(1).callbackMessage, 0x0401u);
    EXPECT_TRUE(machine.tray.icons.at(1).tip.empty());

    EXPECT_EQ(closeProgram(), 0);
    EXPECT_FALSE(machine.hotkeys.programHolds(kCtrl, kSpace));
    EXPECT_FALSE(machine.hotkeys.programHolds(kCtrl, kBackspace));
    EXPECT_FALSE(machine.hotkeys.findAtom(hotkeys::kHideAtomName));
    EXPECT_FALSE(machine.hotkeys.findAtom(hotkeys::kUnhideAtomName));
}

TEST_F(Program, CtrlSpaceHidesAnotherProgramsWindows_CtrlBackspaceBringsThemBackInTheirOrder) {
    start();
    ASSERT_TRUE(program().activationConnected());
    const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
    std::vector<platform::WindowId> opened;
    for (const char* title : {"Inbox - Mail", "Draft - Mail", "Calendar - Mail"})
        opened.push_back(machine.windows.open({title, mail}));
    const std::vector<platform::WindowId> orderBefore = machine.windows.zOrder();

    machine.hotkeys.press(kCtrl, kSpace);
    for (auto window : opened) EXPECT_FALSE(machine.windows.isWindowVisible(window));
    EXPECT_TRUE(program().hasHiddenWindows());

    machine.hotkeys.press(kCtrl, kBackspace);
    for (auto window : opened) EXPECT_TRUE(machine.windows.isWindowVisible(window));
    EXPECT_FALSE(program().hasHiddenWindows());
    // Back in the stacking order they had, the top one active.
    EXPECT_EQ(machine.windows.zOrder(), orderBefore);
    EXPECT_EQ(machine.windows.foreground(), opened.back());
    EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
}

// A run that ends without showing the windows it hid (killed from Task Manager, crashed, even
// half-way through a hide) must not leave them invisible for good: the next start takes them
// back into its list, and the unhide hotkey shows them (through the password, when one is
// required, like any other).
TEST(KilledRun, WindowsItLeftHiddenComeBackWithTheNextRunsUnhideHotkey) {
    struct Case {
        const char* when;
        bool crashBeforeTheLastHide;
    } cases[] = {{"killed after the hide", false}, {"crashed in the middle of the hide", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        sim::SimMachine machine;
        platform::Platform ports = machine.platform();
        const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
        // Hidden top first: the draft goes last.
        const platform::WindowId draft = machine.windows.open({"Draft - Mail", mail});
        const platform::WindowId outbox = machine.windows.open({"Outbox - Mail", mail});
        const platform::WindowId inbox = machine.windows.open({"Inbox - Mail", mail});
        const std::string record = fileBesideExecutable(machine.system.exePath, "Hidden.dat");

        auto first = std::make_unique<Application>(ports, machine.application);
        ASSERT_EQ(first->start(), StartOutcome::Running);
        if (c.crashBeforeTheLastHide) {
            machine.windows.beforeEachCall = [&](std::string_view call, platform::WindowId window) {
                if (call == "showWindow" && window == draft) throw sim::SimCrash{};
            };
            EXPECT_THROW(machine.hotkeys.press(kCtrl, kSpace), sim::SimCrash);
            machine.windows.beforeEachCall = nullptr;
        } else {
            machine.hotkeys.press(kCtrl, kSpace);
        }
        ASSERT_FALSE(machine.windows.isWindowVisible(inbox));
        ASSERT_FALSE(machine.windows.isWindowVisible(outbox));
        ASSERT_EQ(machine.windows.isWindowVisible(draft), c.crashBeforeTheLastHide);
        ASSERT_TRUE(machine.files.fileExists(record));
        // Gone: none of the close runs, the process's handles and hotkeys go with it.
        first.reset();
        machine.instance.endProcess();

        Application next(ports, machine.application);
        ASSERT_EQ(next.start(), StartOutcome::Running);
        // Only what was really hidden is taken back: the draft the crash spared is not listed.
        EXPECT_EQ(next.program()->engine().state().hiddenWindows.size(), c.crashBeforeTheLastHide ? 2u : 3u);
        EXPECT_FALSE(machine.windows.isWindowVisible(inbox)) << "starting shows nothing by itself";
        machine.hotkeys.press(kCtrl, kBackspace);
        for (auto window : {inbox, outbox, draft}) EXPECT_TRUE(machine.windows.isWindowVisible(window));
        EXPECT_FALSE(machine.files.fileExists(record)) << "nothing is hidden any more";
        EXPECT_EQ(next.errors().discardedCount(), 0) << next.errors().lastDiscarded();
        machine.application.postClose();
        EXPECT_EQ(machine.application.runMessageLoop(), 0);
    }
}

TEST_F(Program, ARecordThatCannotBeWrittenNeverHoldsUpTheHideOrTheUnhide) {
    const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
    const platform::WindowId inbox = machine.windows.open({"Inbox - Mail", mail});
    const std::string folder = machine.system.exePath.substr(0, machine.system.exePath.rfind('\\'));
    start();
    machine.files.setReadOnly(folder);
    machine.hotkeys.press(kCtrl, kSpace);
    EXPECT_FALSE(machine.windows.isWindowVisible(inbox));
    EXPECT_EQ(application.errors().discardedCount(), 3)
        << "before the hide, the main window's save when the hide closes it, and after the hide";
    EXPECT_THAT(application.errors().lastDiscarded(), ::testing::HasSubstr("Hidden.dat"));
    machine.hotkeys.press(kCtrl, kBackspace);
    EXPECT_TRUE(machine.windows.isWindowVisible(inbox));
    machine.files.setReadOnly(folder, false);
    EXPECT_EQ(closeProgram(), 0);
}

TEST_F(Program, ADefaultHotkeyHeldByAnotherProgramIsReportedInDefaultModeOnly) {
    machine.hotkeys.holdInOtherProgram(kCtrl, kSpace);
    // The hotkey setup dialog follows the report; the user closes it.
    machine.dialogs.userStep([](platform::ModalWindow& dialog) { dialog.close(); });
    start();
    EXPECT_EQ(machine.dialogs.modalsShown, std::vector<std::string>{"Umbrix 7"});
    ASSERT_EQ(machine.dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(machine.dialogs.messageBoxes[0].request.text, kDefaultHotkeysNotRegisteredText);
    EXPECT_EQ(machine.dialogs.messageBoxes[0].request.icon, platform::MessageBoxIcon::Warning);
    EXPECT_TRUE(machine.hotkeys.programHolds(kCtrl, kBackspace)) << "the other key still works";
    EXPECT_EQ(closeProgram(), 0);

    // With custom keys of its own the default set is not used, so nothing is missing.
    sim::SimMachine customMode;
    customMode.hotkeys.holdInOtherProgram(kCtrl, kSpace);
    customMode.files.putFile(settingsPathIn(customMode),
                             "[StartUp]\r\nDefaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n");
    platform::Platform customPorts = customMode.platform();
    Application custom(customPorts, customMode.application);
    ASSERT_EQ(custom.start(), StartOutcome::Running);
    EXPECT_TRUE(customMode.dialogs.messageBoxes.empty());
    customMode.application.postClose();
    EXPECT_EQ(customMode.application.runMessageLoop(), 0);
}

TEST_F(Program, TheRouterHandsTheDefaultSetAndTheExitStealthKeyToTheirIntents) {
    start();
    RecordingIntents activation;
    program().connectIntents(activation);
    machine.hotkeys.press(kCtrl, kSpace);
    machine.hotkeys.press(kCtrl, kBackspace);
    machine.hotkeys.press(hotkeys::hotkeyModifiersOf(hotkeys::kExitStealthHotkey),
                          hotkeys::virtualKeyOf(hotkeys::kExitStealthHotkey));
    EXPECT_THAT(activation.intents, ::testing::ElementsAre("hide", "unhide", "exit stealth"));
    program().router().setActivation(nullptr);
}

TEST_F(Program, ARecreatedTaskbarGetsTheIconBack_ButNotInStealthMode) {
    start();
    machine.tray.recreateTaskbar();
    EXPECT_TRUE(machine.tray.shows(1));

    (void)program().trayIcon().remove();
    machine.tray.recreateTaskbar();
    EXPECT_FALSE(machine.tray.shows(1));
}

class ExitWithHiddenWindows : public Program {
protected:
    void SetUp() override {
        start();
        for (const char* title : {"Report.docx - Word", "Inbox - Mail"})
            windows.push_back(machine.windows.open({title, platform::ProcessId{77}}));
        program().engine().inventory().refreshInventory();
        program().engine().actions().hideAllWindows();
        ASSERT_TRUE(program().hasHiddenWindows());
        for (auto window : windows) ASSERT_FALSE(machine.windows.isWindowVisible(window));
    }
    std::vector<platform::WindowId> windows;
};

TEST_F(ExitWithHiddenWindows, CancelKeepsTheProgramAndTheWindowsHidden) {
    machine.dialogs.userAnswers(MessageBoxResult::Cancel);
    application.controller()->onCloseChosen();

    ASSERT_EQ(machine.dialogs.messageBoxes.size(), 1u);
    const auto& box = machine.dialogs.messageBoxes[0].request;
    EXPECT_EQ(box.text, kShowHiddenBeforeExitText);
    EXPECT_EQ(box.caption, "Umbrix");
    EXPECT_EQ(box.buttons, platform::MessageBoxButtons::OkCancel);
    EXPECT_EQ(box.icon, platform::MessageBoxIcon::Question);
    EXPECT_TRUE(box.taskModal);
    EXPECT_FALSE(application.terminated());
    for (auto window : windows) EXPECT_FALSE(machine.windows.isWindowVisible(window));
}

TEST_F(ExitWithHiddenWindows, OkShowsTheWindowsAndEndsTheProgram) {
    machine.dialogs.userAnswers(MessageBoxResult::Ok);
    application.controller()->onCloseChosen();
    EXPECT_TRUE(application.terminated());
    for (auto window : windows) EXPECT_TRUE(machine.windows.isWindowVisible(window));
}

// Ended from outside the tray menu, the program shows nothing: the windows stay hidden and
// recorded, for the next start to take back.
TEST_F(ExitWithHiddenWindows, AnEndFromOutsideTheMenuShowsNothingAndRecordsTheWindows) {
    EXPECT_TRUE(machine.application.endSession());
    EXPECT_TRUE(application.terminated());
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    for (auto window : windows) EXPECT_FALSE(machine.windows.isWindowVisible(window));
    EXPECT_TRUE(machine.files.fileExists(fileBesideExecutable(machine.system.exePath, "Hidden.dat")));
}

// Windows hidden while "UsePW" is on and a password is set come back only through the unlock
// prompt, or through a later start whose unhide hotkey asks for it again: no other way of
// ending or starting the program shows them.
class PasswordGuardedWindows : public ::testing::Test {
protected:
    void SetUp() override {
        password::PasswordStore store{machine.registry, machine.crypto, std::string(password::kPasswordBaseKey),
                                      /*iterations=*/5};
        ASSERT_EQ(store.writePassword("Secret", "").result, password::PasswordSaveResult::Saved);
        machine.files.putFile(settingsPath(), kUserSettings);
        const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
        for (const char* title : {"Inbox - Mail", "Draft - Mail", "Calendar - Mail"})
            windows.push_back(machine.windows.open({title, mail}));
        startUmbrix();
        machine.hotkeys.press(kCtrl, kSpace);
        ASSERT_TRUE(allHidden());
    }

    std::string settingsPath() const { return settings::settingsFilePathFor(machine.system.exePath); }
    std::string recordPath() const { return fileBesideExecutable(machine.system.exePath, "Hidden.dat"); }
    void startUmbrix() {
        umbrix = std::make_unique<Application>(ports, machine.application);
        ASSERT_EQ(umbrix->start(), StartOutcome::Running);
    }
    // The process is gone, as after its end or a kill; Umbrix is started again.
    void startAgain() {
        umbrix.reset();
        machine.instance.endProcess();
        startUmbrix();
    }
    bool allHidden() {
        for (auto window : windows)
            if (machine.windows.isWindowVisible(window)) return false;
        return true;
    }
    bool allShown() {
        for (auto window : windows)
            if (!machine.windows.isWindowVisible(window)) return false;
        return true;
    }
    void userAnswersThePrompt(const std::string& typed) {
        password::testing::userTypesIntoPrompt(machine.dialogs, typed);
    }
    void userCancelsThePrompt() { password::testing::userCancelsPrompt(machine.dialogs); }
    // The unhide hotkey of the running program: the prompt first, Cancel keeps them hidden, the
    // password brings them back.
    void expectTheUnhideHotkeyToAskThePassword() {
        userCancelsThePrompt();
        machine.hotkeys.press(kCtrl, kBackspace);
        EXPECT_TRUE(allHidden());
        userAnswersThePrompt("Secret");
        machine.hotkeys.press(kCtrl, kBackspace);
        EXPECT_TRUE(allShown());
    }

    inline static const std::string kUserSettings = "[StartUp]\r\nUsePW=1\r\nDoBin=1\r\n";
    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    std::vector<platform::WindowId> windows;
    std::unique_ptr<Application> umbrix;
};

TEST_F(PasswordGuardedWindows, AnEndFromAnotherProgramOrOfTheSessionLeavesThemHiddenForTheNextStart) {
    for (const char* end : {"WM_CLOSE", "end of session"}) {
        SCOPED_TRACE(end);
        if (std::string(end) == "WM_CLOSE") {
            ASSERT_TRUE(machine.application.postClose());
            EXPECT_EQ(machine.application.runMessageLoop(), 0);
        } else {
            EXPECT_TRUE(machine.application.endSession());
        }
        EXPECT_TRUE(umbrix->terminated());
        EXPECT_TRUE(allHidden());
        EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
        EXPECT_TRUE(machine.dialogs.modalsShown.empty());
        EXPECT_TRUE(machine.files.fileExists(recordPath()));

        startAgain();
        EXPECT_TRUE(allHidden()) << "starting shows nothing by itself";
        expectTheUnhideHotkeyToAskThePassword();
        machine.hotkeys.press(kCtrl, kSpace);  // hidden again for the next round
        ASSERT_TRUE(allHidden());
        machine.dialogs.modalsShown.clear();
    }
}

// "&Close Umbrix", OK to the question: the windows come back and the program ends only for the
// password. Cancel, or a wrong password and then Cancel, keeps both.
TEST_F(PasswordGuardedWindows, CloseUmbrixShowsThemOnlyForThePassword) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // passwords typed, in order; Cancel after the last
        bool unlocked;
    } cases[] = {{"Cancel", {}, false}, {"WrongThenCancel", {"secret"}, false}, {"Right", {"Secret"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.dialogs.userAnswers(platform::MessageBoxResult::Ok);
        for (const std::string& typed : c.typed) userAnswersThePrompt(typed);
        if (!c.unlocked) userCancelsThePrompt();
        umbrix->controller()->onCloseChosen();

        EXPECT_TRUE(machine.dialogs.scriptDone());
        EXPECT_EQ(machine.dialogs.modalsShown.back(), "Password required");
        EXPECT_EQ(umbrix->terminated(), c.unlocked);
        EXPECT_EQ(allShown(), c.unlocked);
        EXPECT_EQ(allHidden(), !c.unlocked);
        EXPECT_EQ(umbrix->program()->unlockPrompt().shownPrompt(), nullptr) << "no prompt is kept";
    }
    EXPECT_FALSE(machine.files.fileExists(recordPath())) << "nothing is left hidden";
}

// A start that cannot read its settings does not know whether the password guards what an
// earlier run left hidden: it leaves those windows hidden and in the record, and writes none of
// the defaults it had to use over the user's settings. The next start that can read them takes
// the windows back behind the password.
TEST_F(PasswordGuardedWindows, AStartThatCannotReadItsSettingsLeavesThemForOneThatCan) {
    // What the earlier run left (its hide closed the main window, which saved the settings).
    const auto userSettings = machine.files.readFile(settingsPath());
    machine.files.holdOpen(settingsPath());
    startAgain();  // the earlier run was killed
    EXPECT_FALSE(umbrix->program()->hasHiddenWindows());
    machine.hotkeys.press(kCtrl, kBackspace);
    EXPECT_TRUE(allHidden());
    EXPECT_TRUE(machine.dialogs.modalsShown.empty());

    // This run's own hides and restores keep the earlier run's windows in the record.
    const platform::WindowId chat = machine.windows.open({"Chat", machine.processes.start("C:\\Apps\\chat.exe")});
    machine.hotkeys.press(kCtrl, kSpace);
    ASSERT_FALSE(machine.windows.isWindowVisible(chat));
    machine.hotkeys.press(kCtrl, kBackspace);
    ASSERT_TRUE(machine.windows.isWindowVisible(chat));
    EXPECT_TRUE(machine.files.fileExists(recordPath()));

    // Let go of by the other program, the file is still the user's at this run's close.
    machine.files.holdOpen(settingsPath(), false);
    ASSERT_TRUE(machine.application.postClose());
    EXPECT_EQ(machine.application.runMessageLoop(), 0);
    EXPECT_EQ(machine.files.readFile(settingsPath()), userSettings);
    EXPECT_TRUE(allHidden());

    startAgain();
    EXPECT_TRUE(umbrix->program()->hasHiddenWindows());
    expectTheUnhideHotkeyToAskThePassword();
}

// One rule for the password, road by road: each leaves the windows hidden and the guard on.

// A start after a kill shows no main window while the windows it took back wait for the
// password, and the unhide key asks for it: also when "QZ.ini" is gone or says "UsePW=0" now,
// since the record says they were hidden under the password.
TEST_F(PasswordGuardedWindows, AStartAfterAKillOpensNoMainWindowAndTheUnhideKeyAsksThePassword) {
    struct Case {
        const char* settingsNow;
        std::optional<std::string> text;  // nullopt: deleted
    } cases[] = {{"as the run left it", std::string(kUserSettings)},
                 {"deleted", std::nullopt},
                 {"edited to UsePW=0", std::string("[StartUp]\r\nUsePW=0\r\nDoBin=1\r\n")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsNow);
        umbrix.reset();  // killed: nothing of its close runs
        machine.instance.endProcess();
        if (c.text)
            machine.files.putFile(settingsPath(), *c.text);
        else
            ASSERT_TRUE(machine.files.deleteFile(settingsPath()));
        machine.dialogs.modalsShown.clear();
        startUmbrix();
        ProgramRoot& program = *umbrix->program();
        ASSERT_EQ(program.engine().state().hiddenWindows.size(), windows.size());
        EXPECT_FALSE(program.mainWindow()->visible()) << "no main window while they wait for the password";
        EXPECT_TRUE(program.options().requirePassword) << "the box shows the guard";
        EXPECT_FALSE(program.mainWindowMayOpen());
        EXPECT_TRUE(allHidden());

        userCancelsThePrompt();
        machine.hotkeys.press(kCtrl, kBackspace);
        EXPECT_EQ(machine.dialogs.modalsShown, std::vector<std::string>{"Password required"});
        EXPECT_TRUE(allHidden());
        EXPECT_TRUE(machine.files.fileExists(recordPath()));
    }
    // The last start unlocks them: the guard was the password all along.
    expectTheUnhideHotkeyToAskThePassword();
}

class GuardedWindowsWithTheMainWindowOpen : public PasswordGuardedWindows {
protected:
    // Unlocked, the main window opened, and one window hidden with "Hide selected window": the
    // main window stays open beside it.
    void SetUp() override {
        PasswordGuardedWindows::SetUp();
        userAnswersThePrompt("Secret");
        machine.hotkeys.press(kCtrl, kBackspace);
        ASSERT_TRUE(allShown());
        program().openMainWindow();
        ASSERT_TRUE(mainWindow().visible());
        const auto& visible = program().engine().state().visibleWindows.entries();
        for (std::size_t i = 0; i < visible.size(); ++i)
            if (visible[i].window == windows[0]) mainWindow().exclusionPage().selectVisibleWindow(i);
        mainWindow().exclusionPage().hideSelectedWindow();
        ASSERT_FALSE(machine.windows.isWindowVisible(windows[0]));
        ASSERT_TRUE(program().hasHiddenWindows());
        ASSERT_TRUE(mainWindow().visible());
        machine.dialogs.modalsShown.clear();
    }
    ProgramRoot& program() { return *umbrix->program(); }
    ui::MainWindow& mainWindow() { return *program().mainWindow(); }
};

TEST_F(GuardedWindowsWithTheMainWindowOpen, UntickingRequirePasswordsAsksThePassword) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // Cancel after the last, unless unlocked
        bool unlocked;
    } cases[] = {{"Cancel", {}, false}, {"WrongThenCancel", {"secret"}, false}, {"Right", {"Secret"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& typed : c.typed) userAnswersThePrompt(typed);
        if (!c.unlocked) userCancelsThePrompt();
        mainWindow().setOption(&settings::Options::requirePassword, false);
        EXPECT_TRUE(machine.dialogs.scriptDone());
        ASSERT_FALSE(machine.dialogs.modalsShown.empty());
        EXPECT_EQ(machine.dialogs.modalsShown.back(), "Password required");
        EXPECT_EQ(program().options().requirePassword, !c.unlocked) << "wrong or Cancel: the box stays ticked";
        EXPECT_FALSE(machine.windows.isWindowVisible(windows[0])) << "unticking shows nothing by itself";
    }
}

TEST_F(GuardedWindowsWithTheMainWindowOpen, CloseWindowOnTheHiddenListAsksThePasswordFirst) {
    mainWindow().hiddenWindowsPage().selectHiddenWindow(0);
    for (bool wrongFirst : {false, true}) {
        if (wrongFirst) userAnswersThePrompt("secret");
        userCancelsThePrompt();
        mainWindow().runContextCommand(ui::ContextCommand::CloseHiddenWindow);
        EXPECT_TRUE(machine.dialogs.scriptDone());
        for (const auto& box : machine.dialogs.messageBoxes)
            EXPECT_NE(box.request.caption, "Confirm") << "not even the question without the password";
        EXPECT_EQ(machine.windows.find(windows[0])->closeRequests, 0);
        EXPECT_EQ(program().engine().state().hiddenWindows.size(), 1u);
    }

    userAnswersThePrompt("Secret");
    machine.dialogs.userAnswers(MessageBoxResult::Yes);
    mainWindow().runContextCommand(ui::ContextCommand::CloseHiddenWindow);
    EXPECT_TRUE(machine.dialogs.scriptDone());
    EXPECT_EQ(machine.windows.find(windows[0])->closeRequests, 1);
}

// The first password set ticks "Require passwords to unhide windows"; the user may untick it
// (with nothing hidden, nothing to ask), and a later change of the password leaves it alone.
TEST_F(Program, TheFirstPasswordSetTicksRequirePasswords) {
    start();
    ui::MainWindow& window = *program().mainWindow();
    ASSERT_FALSE(program().options().requirePassword);
    auto setPassword = [&](const std::string& old, const std::string& fresh) {
        machine.dialogs.userStep<password::SetPasswordDialog>([=](password::SetPasswordDialog& dialog) {
            dialog.oldPW = old;
            dialog.Password = fresh;
            dialog.ConfirmPassword = fresh;
            dialog.apply();
        });
        window.manageUnhidePassword();
        ASSERT_TRUE(machine.dialogs.scriptDone());
    };
    setPassword("", "Secret");
    EXPECT_TRUE(program().password().isSet());
    EXPECT_TRUE(program().options().requirePassword);

    window.setOption(&settings::Options::requirePassword, false);
    EXPECT_FALSE(program().options().requirePassword);
    EXPECT_EQ(machine.dialogs.modalsShown, std::vector<std::string>{"Set password"});

    password::testing::userTypesIntoPrompt(machine.dialogs, "Secret");  // the gate
    setPassword("Secret", "Other");
    EXPECT_FALSE(program().options().requirePassword) << "only the first password ticks it";
}

// The hidden-window list of a start keeps the time each window was hidden.
TEST(KilledRun, TheNextRunsListShowsWhenEachWindowWasHidden) {
    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
    const platform::WindowId inbox = machine.windows.open({"Inbox - Mail", mail});
    auto first = std::make_unique<Application>(ports, machine.application);
    ASSERT_EQ(first->start(), StartOutcome::Running);
    machine.hotkeys.press(kCtrl, kSpace);
    ASSERT_FALSE(machine.windows.isWindowVisible(inbox));
    const std::string hiddenAt = first->program()->mainWindow()->hiddenWindowsPage().rows().at(0).texts.at(2);
    first.reset();
    machine.instance.endProcess();

    machine.clock.now.hour += 3;
    Application next(ports, machine.application);
    ASSERT_EQ(next.start(), StartOutcome::Running);
    ASSERT_EQ(next.program()->engine().state().hiddenWindows.size(), 1u);
    EXPECT_EQ(next.program()->mainWindow()->hiddenWindowsPage().rows().at(0).texts.at(2), hiddenAt);
    EXPECT_EQ(hiddenAt, "09/03/2024 14:05:07");
}

// The rule the unhide key, the main window, the tray and the panic menu share, in the four
// states of "UsePW" and the password: hidden windows wait for the unlock prompt exactly while
// "UsePW" is on (with no password set, the prompt takes the empty text); then none of them
// opens the main window, and the unhide key asks first.
TEST(OneRuleForThePassword, TheUnhideKeyTheMainWindowTheTrayAndThePanicMenuGiveOneAnswer) {
    struct Case {
        bool usePassword;
        bool passwordSet;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("UsePW ") + (c.usePassword ? "on" : "off") + ", password " +
                     (c.passwordSet ? "set" : "not set"));
        const bool waits = c.usePassword;
        sim::SimMachine machine;
        platform::Platform ports = machine.platform();
        if (c.passwordSet) {
            password::PasswordStore store{machine.registry, machine.crypto, std::string(password::kPasswordBaseKey),
                                          /*iterations=*/5};
            ASSERT_EQ(store.writePassword("Secret", "").result, password::PasswordSaveResult::Saved);
        }
        machine.files.putFile(settingsPathIn(machine),
                              std::string("[StartUp]\r\nUsePW=") + (c.usePassword ? "1" : "0") + "\r\n");
        const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
        std::vector<platform::WindowId> opened;
        for (const char* title : {"Inbox - Mail", "Draft - Mail", "Calendar - Mail"})
            opened.push_back(machine.windows.open({title, mail}));
        auto first = std::make_unique<Application>(ports, machine.application);
        ASSERT_EQ(first->start(), StartOutcome::Running);
        machine.hotkeys.press(kCtrl, kSpace);
        first.reset();  // killed
        machine.instance.endProcess();

        Application umbrix(ports, machine.application);
        ASSERT_EQ(umbrix.start(), StartOutcome::Running);
        ProgramRoot& program = *umbrix.program();
        ui::MainWindow& window = *program.mainWindow();
        ASSERT_TRUE(program.hasHiddenWindows());
        EXPECT_EQ(window.visible(), !waits) << "the start";
        window.close();

        machine.tray.click(1, 0x0203);  // the tray icon's double-click
        EXPECT_EQ(window.visible(), !waits) << "the tray's double-click";
        window.close();
        machine.application.menuChoices.push_back(static_cast<std::uint32_t>(TrayCommand::OpenMainWindow));
        machine.tray.click(1, 0x0205);
        for (const auto& entry : machine.application.menusShown.back())
            if (entry.caption == "&Open main window") {
                EXPECT_EQ(entry.enabled, !waits) << "the tray menu";
            }
        EXPECT_EQ(window.visible(), !waits) << "the tray menu's entry";
        window.close();
        for (const auto& entry : program.panicWindow()->menuEntries())
            if (entry.caption == "Open main window") {
                EXPECT_EQ(entry.enabled, !waits) << "the panic menu";
            }

        password::testing::userCancelsPrompt(machine.dialogs);
        machine.hotkeys.press(kCtrl, kBackspace);
        EXPECT_EQ(!machine.dialogs.modalsShown.empty(), waits) << "the unhide key asks";
        for (auto shown : opened) EXPECT_EQ(machine.windows.isWindowVisible(shown), !waits);
        if (waits) {
            password::testing::userTypesIntoPrompt(machine.dialogs, c.passwordSet ? "Secret" : "");
            machine.hotkeys.press(kCtrl, kBackspace);
            for (auto shown : opened) EXPECT_TRUE(machine.windows.isWindowVisible(shown));
        }
        EXPECT_EQ(umbrix.errors().discardedCount(), 0) << umbrix.errors().lastDiscarded();
    }
}

TEST_F(Program, ExitWithoutHiddenWindowsAsksNothing) {
    start();
    application.controller()->onCloseChosen();
    EXPECT_TRUE(application.terminated());
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
}

}  // namespace
}  // namespace umbrix::app

namespace umbrix::app {
namespace {

class TrayMenuTest : public Program {
protected:
    void SetUp() override { start(); }
    // The user right-clicks the icon and picks `command` (0: dismisses the menu).
    void choose(TrayCommand command) {
        machine.application.menuChoices.push_back(static_cast<std::uint32_t>(command));
        machine.tray.click(1, 0x0205);
    }
    const platform::MenuEntry* entry(const std::string& caption) {
        for (const auto& item : machine.application.menusShown.back()) {
            if (item.caption == caption) return &item;
            for (const auto& sub : item.submenu)
                if (sub.caption == caption) return &sub;
        }
        return nullptr;
    }
    static constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    std::optional<platform::RegistryValue> runValue(RegistryRoot root) {
        return machine.registry.readValue(root, kRun, "Umbrix");
    }
    // The check mark of "Start with &Windows" in a freshly opened menu.
    bool markShown() {
        choose(TrayCommand{0});
        return entry("Start with &Windows")->checked;
    }
};

TEST_F(TrayMenuTest, ARightClickShowsTheEntriesInOrder) {
    machine.tray.click(1, 0x0203);  // a double click opens no menu
    EXPECT_TRUE(machine.application.menusShown.empty());
    choose(TrayCommand{0});
    ASSERT_EQ(machine.application.menusShown.size(), 1u);
    std::vector<std::string> captions;
    for (const auto& item : machine.application.menusShown[0]) captions.push_back(item.caption);
    EXPECT_THAT(captions,
                ::testing::ElementsAre("&About", "", "&Change Icon...", "&Open main window", "",
                                       "&Start silent (disables splash screen)", "Mode of operation",
                                       "Start with &Windows", "Show Panic Button on the desktop", "", "&Close Umbrix"));
    EXPECT_TRUE(entry("Normal operation")->checked && entry("Normal operation")->radio);
    EXPECT_TRUE(entry("Switch to stealth mode")->enabled);
}

TEST_F(TrayMenuTest, StealthModeTakesTheIconAway_TheExitStealthHotkeyBringsItBack) {
    machine.dialogs.userAnswers(MessageBoxResult::Yes);
    choose(TrayCommand::StealthMode);
    ASSERT_EQ(machine.dialogs.messageBoxes.size(), 1u);
    EXPECT_FALSE(machine.tray.shows(1));

    machine.hotkeys.press(hotkeys::hotkeyModifiersOf(hotkeys::kExitStealthHotkey),
                          hotkeys::virtualKeyOf(hotkeys::kExitStealthHotkey));
    EXPECT_TRUE(machine.tray.shows(1));
    EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
}

TEST_F(TrayMenuTest, StartSilentFollowsTheOptionAndIsSavedAsSilent) {
    choose(TrayCommand::StartSilent);
    choose(TrayCommand{0});
    EXPECT_TRUE(entry("&Start silent (disables splash screen)")->checked);
    EXPECT_TRUE(program().options().startSilent);
    EXPECT_EQ(closeProgram(), 0);
    settings::SettingsFile after(machine.files, machine.text, settingsPath());
    EXPECT_TRUE(after.readBool("StartUp", "Silent", false));
}

TEST_F(TrayMenuTest, StartWithWindowsWritesTheQuotedPathMachineWideForAnAdministratorAndRemovesIt) {
    machine.system.exePath = "C:\\Program Files\\Umbrix\\Umbrix.exe";
    machine.registry.administrator = true;
    machine.registry.createKey(RegistryRoot::LocalMachine, kRun);
    choose(TrayCommand::StartWithWindows);
    ASSERT_TRUE(runValue(RegistryRoot::LocalMachine));
    EXPECT_EQ(runValue(RegistryRoot::LocalMachine)->text, "\"C:\\Program Files\\Umbrix\\Umbrix.exe\"");
    EXPECT_FALSE(runValue(RegistryRoot::CurrentUser));
    EXPECT_TRUE(markShown());

    choose(TrayCommand::StartWithWindows);
    EXPECT_FALSE(runValue(RegistryRoot::LocalMachine));
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(program().options().startWithWindows);
    EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
}

TEST_F(TrayMenuTest, StartWithWindowsForAStandardUserGoesUnderTheUsersRunKey) {
    machine.system.exePath = "C:\\Program Files\\Umbrix\\Umbrix.exe";
    choose(TrayCommand::StartWithWindows);
    EXPECT_FALSE(runValue(RegistryRoot::LocalMachine));
    ASSERT_TRUE(runValue(RegistryRoot::CurrentUser));
    EXPECT_EQ(runValue(RegistryRoot::CurrentUser)->text, "\"C:\\Program Files\\Umbrix\\Umbrix.exe\"");
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(program().options().startWithWindows);

    choose(TrayCommand::StartWithWindows);
    EXPECT_FALSE(runValue(RegistryRoot::CurrentUser));
    EXPECT_FALSE(markShown());
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    EXPECT_EQ(application.errors().discardedCount(), 0) << application.errors().lastDiscarded();
}

TEST_F(TrayMenuTest, TheMarkShowsWhatTheRegistryHoldsNotWhatWasRemembered) {
    struct Case {
        const char* what;
        RegistryRoot root;
        const char* value;
        bool on;
    };
    const Case cases[] = {
        {"quoted, the user's key", RegistryRoot::CurrentUser, "\"C:\\Program Files\\Umbrix\\Umbrix.exe\"", true},
        {"unquoted, as older versions wrote it", RegistryRoot::LocalMachine, "C:\\Program Files\\Umbrix\\Umbrix.exe",
         true},
        {"other letter case, blanks around", RegistryRoot::CurrentUser, "  \"c:\\program files\\umbrix\\UMBRIX.EXE\" ",
         true},
        {"another executable", RegistryRoot::CurrentUser, "\"C:\\Program Files\\Other\\Umbrix.exe\"", false},
        {"only a prefix of the path", RegistryRoot::LocalMachine, "C:\\Program", false},
        {"empty", RegistryRoot::CurrentUser, "", false},
    };
    machine.system.exePath = "C:\\Program Files\\Umbrix\\Umbrix.exe";
    program().options().startWithWindows = true;  // "AutoStart=1" in QZ.ini tells nothing
    choose(TrayCommand{0});
    EXPECT_FALSE(markShown()) << "no Run value at all";
    for (const Case& c : cases) {
        machine.registry.administrator = true;
        machine.registry.writeValue(c.root, kRun, "Umbrix", platform::RegistryValue::ofString(c.value));
        machine.registry.administrator = false;
        EXPECT_EQ(markShown(), c.on) << c.what;
        machine.registry.administrator = true;
        (void)machine.registry.deleteValue(c.root, kRun, "Umbrix");
        machine.registry.administrator = false;
    }
}

TEST_F(TrayMenuTest, AMachineWideValueAStandardUserCannotRemoveKeepsTheMarkAndLeavesOneLogLine) {
    // An administrator turned it on earlier; the user's own stale value goes all the same.
    machine.registry.administrator = true;
    machine.registry.writeValue(RegistryRoot::LocalMachine, kRun, "Umbrix",
                                platform::RegistryValue::ofString(machine.system.exePath));
    machine.registry.administrator = false;
    machine.registry.writeValue(RegistryRoot::CurrentUser, kRun, "Umbrix",
                                platform::RegistryValue::ofString("\"" + machine.system.exePath + "\""));
    choose(TrayCommand::StartWithWindows);
    EXPECT_FALSE(runValue(RegistryRoot::CurrentUser));
    EXPECT_TRUE(runValue(RegistryRoot::LocalMachine));
    EXPECT_TRUE(markShown()) << "Windows will still start the program";
    EXPECT_TRUE(program().options().startWithWindows);
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    EXPECT_EQ(application.errors().discardedCount(), 1);
}

TEST_F(TrayMenuTest, WhereNeitherRunKeyTakesTheValueTheMarkStaysCleared) {
    machine.registry.lockKey(RegistryRoot::CurrentUser, kRun);
    choose(TrayCommand::StartWithWindows);
    EXPECT_FALSE(runValue(RegistryRoot::LocalMachine));
    EXPECT_FALSE(runValue(RegistryRoot::CurrentUser));
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(program().options().startWithWindows);
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    EXPECT_EQ(application.errors().discardedCount(), 1);
}

TEST_F(TrayMenuTest, CloseUmbrixEndsTheProgram) {
    choose(TrayCommand::Close);
    EXPECT_TRUE(application.terminated());
}

}  // namespace
}  // namespace umbrix::app

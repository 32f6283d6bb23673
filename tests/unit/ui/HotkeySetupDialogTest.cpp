// The hotkey setup dialog in the program as it runs: a tested key acts at once through the
// program's own activation, "Apply" checks, "Default" and "Close" end the dialog, and a key that
// cannot be registered leads back to the default keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTexts.hpp"
#include "app/Application.hpp"
#include "hotkeys/KeyCombination.hpp"
#include "settings/SettingsFile.hpp"
#include "sim/SimMachine.hpp"
#include "ui/HotkeySetupDialog.hpp"

namespace umbrix::ui {
namespace {

using hotkeys::KeyCombination;
using platform::MessageBoxIcon;
using platform::ModalResult;

constexpr KeyCombination kCtrlSpace = 0x4020;
constexpr KeyCombination kCtrlBackspace = 0x4008;
constexpr KeyCombination kCtrlH = 0x4048;
constexpr KeyCombination kCtrlU = 0x4055;
constexpr KeyCombination kCtrlJ = 0x404A;

using Step = std::function<void(HotkeySetupDialog&)>;

// One session: the simulated machine with an editor's window, and the program once started.
struct Session {
    Session() { letter = machine.windows.open({"Letter - Editor", machine.processes.start("C:\\Tools\\editor.exe")}); }
    sim::SimMachine machine;
    platform::Platform ports = machine.platform();
    platform::WindowId letter;
    std::unique_ptr<app::Application> application;  // goes before the machine it runs on
};

class HotkeySetupDialogTest : public ::testing::Test {
protected:
    // A new session, for each case of a table.
    void freshSession() { session = std::make_unique<Session>(); }

    void start(const std::string& settings = "") {
        machine().files.putFile(settings::settingsFilePathFor(machine().system.exePath), "[StartUp]\r\n" + settings);
        session->application = std::make_unique<app::Application>(session->ports, machine().application);
        ASSERT_EQ(session->application->start(), app::StartOutcome::Running);
    }
    // Umbrix closed from its tray menu and started again; QZ.ini is what the close wrote.
    void restart() {
        ASSERT_TRUE(machine().application.postClose());
        ASSERT_EQ(machine().application.runMessageLoop(), 0);
        session->application.reset();
        machine().instance.endProcess();
        session->application = std::make_unique<app::Application>(session->ports, machine().application);
        ASSERT_EQ(session->application->start(), app::StartOutcome::Running);
    }
    std::string stored(const char* key) {
        return settings::SettingsFile::besideExecutable(session->ports).readString("StartUp", key, "(none)");
    }
    sim::SimMachine& machine() { return session->machine; }
    const sim::SimMachine& machine() const { return session->machine; }
    app::ProgramRoot& program() { return *session->application->program(); }
    HotkeySetupDialog& dialog() { return *program().hotkeySetupDialog(); }
    settings::Options& options() { return program().options(); }

    // The dialog opened as "Change" opens it, with what the user does there, in order.
    ModalResult openDialog(std::vector<Step> steps) {
        for (Step& step : steps) machine().dialogs.userStep<HotkeySetupDialog>(std::move(step));
        program().showHotkeySetupDialog();
        EXPECT_TRUE(machine().dialogs.scriptDone());
        return dialog().modalResult();
    }

    void press(KeyCombination code) {
        machine().hotkeys.press(hotkeys::hotkeyModifiersOf(code), hotkeys::virtualKeyOf(code));
    }
    bool programHolds(KeyCombination code) const {
        return machine().hotkeys.programHolds(hotkeys::hotkeyModifiersOf(code), hotkeys::virtualKeyOf(code));
    }
    void holdElsewhere(KeyCombination code) {
        machine().hotkeys.holdInOtherProgram(hotkeys::hotkeyModifiersOf(code), hotkeys::virtualKeyOf(code));
    }
    bool letterVisible() { return machine().windows.isWindowVisible(session->letter); }
    // The keys in force: their stored texts, the hide key hides and the unhide key brings back.
    void expectKeysInForce(const std::string& hideText, KeyCombination hideKey, const std::string& unhideText,
                           KeyCombination unhideKey) {
        EXPECT_EQ(options().hideHotkeyText, hideText);
        EXPECT_EQ(options().unhideHotkeyText, unhideText);
        press(hideKey);
        EXPECT_FALSE(letterVisible());
        press(unhideKey);
        EXPECT_TRUE(letterVisible());
    }

    struct Box {
        std::string text;
        MessageBoxIcon icon;
        std::string owner;
        friend bool operator==(const Box&, const Box&) = default;
    };
    std::vector<Box> boxes() const {
        std::vector<Box> seen;
        for (const auto& box : machine().dialogs.messageBoxes)
            seen.push_back({box.request.text, box.request.icon, box.ownerCaption});
        return seen;
    }

    std::unique_ptr<Session> session = std::make_unique<Session>();
};

TEST_F(HotkeySetupDialogTest, ATestedHideKeyHidesAtOnceAndTheDefaultHideKeyStops) {
    start();
    EXPECT_EQ(openDialog({[](HotkeySetupDialog& d) {
                              EXPECT_EQ(d.hideKeys(), kCtrlSpace) << "the fields open on the keys in force";
                              EXPECT_EQ(d.unhideKeys(), kCtrlBackspace);
                              EXPECT_EQ(d.exitStealthKeys(), hotkeys::kExitStealthHotkey);
                              d.hideKeys() = kCtrlH;
                              d.testHideKey();
                          },
                          [](HotkeySetupDialog& d) { d.closeChosen(); }}),
              ModalResult::Cancel);
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{"Successfully assigned \"Ctrl+H\"", MessageBoxIcon::Information, "Umbrix 7"}}));
    EXPECT_FALSE(options().useDefaultHotkeys);
    EXPECT_EQ(options().hideHotkeyText, "Ctrl+H");
    EXPECT_EQ(options().unhideHotkeyText, "CTRL+BACKSPACE");

    press(kCtrlSpace);
    EXPECT_TRUE(letterVisible()) << "the default hide key is still held by the program but does nothing";
    press(kCtrlH);
    EXPECT_FALSE(letterVisible());

    openDialog({[](HotkeySetupDialog& d) {
                    EXPECT_FALSE(d.hideTested()) << "each opening asks for the tests again";
                    d.unhideKeys() = kCtrlJ;
                    d.testUnhideKey();
                },
                [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_EQ(options().unhideHotkeyText, "Ctrl+J");
    press(kCtrlBackspace);
    EXPECT_FALSE(letterVisible()) << "Ctrl+J took over from Ctrl+Backspace";
    press(kCtrlJ);
    EXPECT_TRUE(letterVisible());
}

// Trying out one key never leaves the user without the other: the key not tested keeps acting,
// in this run and after a restart, and the dialog opens on the keys in force.
TEST_F(HotkeySetupDialogTest, AKeyTestedAloneLeavesTheOtherDefaultKeyActingAlsoAfterARestart) {
    constexpr KeyCombination kCtrlShiftK = 0x604B;
    struct Case {
        const char* name;
        void (HotkeySetupDialog::*test)();
        KeyCombination hideKey, unhideKey;  // the keys in force afterwards
        const char* hideText;
        const char* unhideText;
    };
    const std::vector<Case> cases = {
        {"hide key", &HotkeySetupDialog::testHideKey, kCtrlShiftK, kCtrlBackspace, "Shift+Ctrl+K", "CTRL+BACKSPACE"},
        {"unhide key", &HotkeySetupDialog::testUnhideKey, kCtrlSpace, kCtrlShiftK, "CTRL+SPACE", "Shift+Ctrl+K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession();
        start();
        openDialog({[&](HotkeySetupDialog& d) {
                        (c.test == &HotkeySetupDialog::testHideKey ? d.hideKeys() : d.unhideKeys()) = kCtrlShiftK;
                        (d.*c.test)();
                    },
                    [](HotkeySetupDialog& d) { d.closeChosen(); }});
        EXPECT_FALSE(options().useDefaultHotkeys);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "before the restart" : "after the restart");
            expectKeysInForce(c.hideText, c.hideKey, c.unhideText, c.unhideKey);
            if (run == 0) {
                machine().dialogs.messageBoxes.clear();
                restart();
            }
        }
        EXPECT_EQ(stored("Defaults"), "0");
        EXPECT_EQ(stored("HkHide"), c.hideText);
        EXPECT_EQ(stored("hkUnHide"), c.unhideText);
        EXPECT_TRUE(boxes().empty()) << "the start binds the stored keys without a complaint";
        openDialog({[&](HotkeySetupDialog& d) {
            EXPECT_EQ(d.hideKeys(), c.hideKey);
            EXPECT_EQ(d.unhideKeys(), c.unhideKey);
            d.closeChosen();
        }});
    }
}

TEST_F(HotkeySetupDialogTest, StoredKeysOfEitherModeAct) {
    struct Case {
        const char* settings;
        KeyCombination hideKey, unhideKey;
        std::vector<KeyCombination> idle;  // held by the program, acting for nothing
        const char* hideText;  // as written back
    };
    const std::vector<Case> cases = {
        {"", kCtrlSpace, kCtrlBackspace, {}, "CTRL+SPACE"},
        {"Defaults=1\r\nHkHide=CTRL+SPACE\r\nhkUnHide=CTRL+BACKSPACE\r\n",
         kCtrlSpace,
         kCtrlBackspace,
         {},
         "CTRL+SPACE"},
        {"Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n", kCtrlH, kCtrlU, {kCtrlSpace, kCtrlBackspace}, "Ctrl+H"},
        {"Defaults=0\r\nHkHide=ctrl+h\r\nhkUnHide=CTRL+BACKSPACE\r\n", kCtrlH, kCtrlBackspace, {kCtrlSpace}, "Ctrl+H"},
        {"Defaults=0\r\nHkHide=Ctrl+Space\r\nhkUnHide=Ctrl+U\r\n", kCtrlSpace, kCtrlU, {kCtrlBackspace}, "CTRL+SPACE"},
        {"Defaults=0\r\nHkHide=ctrl+space\r\nhkUnHide=ctrl+backspace\r\n",
         kCtrlSpace,
         kCtrlBackspace,
         {},
         "CTRL+SPACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        freshSession();
        start(c.settings);
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(options().hideHotkeyText, c.hideText);
        for (KeyCombination key : c.idle) {
            EXPECT_TRUE(programHolds(key));
            press(key);
            EXPECT_TRUE(letterVisible());
        }
        press(c.hideKey);
        EXPECT_FALSE(letterVisible());
        for (KeyCombination key : c.idle) press(key);
        EXPECT_FALSE(letterVisible());
        press(c.unhideKey);
        EXPECT_TRUE(letterVisible());
        openDialog({[&](HotkeySetupDialog& d) {
            EXPECT_EQ(d.hideKeys(), c.hideKey) << "the dialog opens on the keys in force";
            EXPECT_EQ(d.unhideKeys(), c.unhideKey);
            d.closeChosen();
        }});
    }
}

TEST_F(HotkeySetupDialogTest, ADefaultKeyTypedIntoItsFieldIsTheDefaultSets) {
    start("Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n");
    openDialog({[](HotkeySetupDialog& d) {
                    d.hideKeys() = kCtrlSpace;
                    d.testHideKey();
                },
                [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{"Successfully assigned \"Ctrl+Space\"", MessageBoxIcon::Information, "Umbrix 7"}}));
    EXPECT_EQ(options().hideHotkeyText, "CTRL+SPACE");
    EXPECT_FALSE(programHolds(kCtrlH)) << "the custom hide key is released";
    press(kCtrlSpace);
    EXPECT_FALSE(letterVisible());
    press(kCtrlU);
    EXPECT_TRUE(letterVisible());
}

TEST_F(HotkeySetupDialogTest, KeysTypedAndLeftWithCloseStayInTheFieldsButChangeNothing) {
    start();
    openDialog({[](HotkeySetupDialog& d) {
        d.unhideKeys() = kCtrlJ;
        d.closeChosen();
    }});
    openDialog({[](HotkeySetupDialog& d) {
        EXPECT_EQ(d.unhideKeys(), kCtrlJ);
        EXPECT_EQ(d.hideKeys(), kCtrlSpace);
        d.closeChosen();
    }});
    EXPECT_TRUE(options().useDefaultHotkeys);
    EXPECT_FALSE(programHolds(kCtrlJ));
}

// While a key field has the focus a combination the program holds must reach the field: the
// program holds none of its keys, and holds them all again once the focus leaves or the dialog goes.
TEST_F(HotkeySetupDialogTest, WhileAKeyFieldHasTheFocusNoHotkeyOfTheProgramActs) {
    start("Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=CTRL+BACKSPACE\r\n");
    const std::vector<KeyCombination> held = {kCtrlH, kCtrlSpace, kCtrlBackspace, hotkeys::kExitStealthHotkey};
    auto holdsAll = [&](bool expected) {
        for (KeyCombination key : held) EXPECT_EQ(programHolds(key), expected) << std::hex << key;
    };
    openDialog({[&](HotkeySetupDialog& d) {
        d.keyFieldFocused(true);
        holdsAll(false);
        press(kCtrlH);
        EXPECT_TRUE(letterVisible()) << "the key goes into the field";
        EXPECT_FALSE(d.isClosed());
        d.keyFieldFocused(false);
        holdsAll(true);
        d.keyFieldFocused(true);
        d.closeChosen();  // the close box, with the focus still in a field
    }});
    holdsAll(true);
    press(kCtrlH);
    EXPECT_FALSE(letterVisible());
    press(kCtrlBackspace);
    EXPECT_TRUE(letterVisible());
}

TEST_F(HotkeySetupDialogTest, AHideWhileTheDialogIsOpenClosesIt) {
    start();
    EXPECT_EQ(openDialog({[&](HotkeySetupDialog&) { press(kCtrlSpace); }}), ModalResult::Cancel);
    EXPECT_FALSE(letterVisible());
    EXPECT_FALSE(dialog().isShowing());
    press(kCtrlBackspace);
    EXPECT_TRUE(letterVisible());
}

TEST_F(HotkeySetupDialogTest, ApplyClosesOnlyWithTwoDifferentKeysAllTested) {
    constexpr KeyCombination kAltH = 0x8048;
    struct Case {
        const char* name;
        KeyCombination hide, unhide;
        bool testExitStealth;
        std::vector<Box> refusal;  // empty: Apply closes
    };
    const std::vector<Case> cases = {
        {"same key twice",
         kCtrlH,
         kCtrlH,
         true,
         {{"Cannot assign same hotkeys for both events.", MessageBoxIcon::Error, "Umbrix 7"}}},
        {"same key, other modifiers", kCtrlH, kAltH, true, {}},
        {"exit-stealth key never tested",
         kCtrlH,
         kCtrlU,
         false,
         {{"Please test the assigned Hotkeys before continuing", MessageBoxIcon::Warning, "Umbrix 7"}}},
        {"all tested", kCtrlH, kCtrlU, true, {}},
        {"the default keys", kCtrlSpace, kCtrlBackspace, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession();
        start();
        std::vector<Step> steps = {[&](HotkeySetupDialog& d) {
            d.hideKeys() = c.hide;
            d.unhideKeys() = c.unhide;
            d.testHideKey();
            d.testUnhideKey();
            if (c.testExitStealth) d.testExitStealthKey();
            machine().dialogs.messageBoxes.clear();  // the tests' own reports
            d.apply();
        }};
        if (!c.refusal.empty())
            steps.push_back([](HotkeySetupDialog& d) {
                EXPECT_FALSE(d.isClosed()) << "refused: the dialog stays with everything as it was";
                EXPECT_TRUE(d.hideTested() && d.unhideTested());
                d.closeChosen();
            });
        const ModalResult result = openDialog(std::move(steps));
        EXPECT_EQ(boxes(), c.refusal);
        EXPECT_EQ(result, c.refusal.empty() ? ModalResult::Ok : ModalResult::Cancel);
        if (c.name == std::string("same key twice")) {
            EXPECT_TRUE(machine().dialogs.messageBoxes[0].request.taskModal);
            EXPECT_EQ(machine().dialogs.messageBoxes[0].request.caption, "Umbrix");
        }
    }
}

TEST_F(HotkeySetupDialogTest, TheExitStealthTestCountsForTheWholeRun) {
    start();
    openDialog({[](HotkeySetupDialog& d) { d.testExitStealthKey(); }, [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_EQ(openDialog({[](HotkeySetupDialog& d) {
                  d.hideKeys() = kCtrlH;
                  d.unhideKeys() = kCtrlU;
                  d.testHideKey();
                  d.testUnhideKey();
                  d.apply();
              }}),
              ModalResult::Ok);
}

TEST_F(HotkeySetupDialogTest, DefaultRestoresTheDefaultKeysAndClosesWithoutTheChecks) {
    start("Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n");
    ASSERT_TRUE(programHolds(kCtrlH));
    EXPECT_EQ(openDialog({[](HotkeySetupDialog& d) {
                  d.unhideKeys() = d.hideKeys();  // Apply would refuse this
                  d.restoreDefaultKeys();
              }}),
              ModalResult::Cancel);
    EXPECT_TRUE(machine().dialogs.messageBoxes.empty());
    EXPECT_TRUE(options().useDefaultHotkeys);
    EXPECT_EQ(options().hideHotkeyText, "CTRL+SPACE");
    EXPECT_EQ(options().unhideHotkeyText, "CTRL+BACKSPACE");
    EXPECT_FALSE(programHolds(kCtrlH));
    EXPECT_FALSE(programHolds(kCtrlU));
    EXPECT_TRUE(program().customHotkeys()->exitStealth().active()) << "the exit-stealth key is not touched";
    EXPECT_EQ(dialog().hideKeys(), kCtrlSpace) << "the fields show the default keys";
    EXPECT_EQ(dialog().unhideKeys(), kCtrlBackspace);

    press(kCtrlSpace);
    EXPECT_FALSE(letterVisible());
    press(kCtrlBackspace);
    EXPECT_TRUE(letterVisible());
}

// A failed test puts only its own key back on the default key; the other keeps acting.
TEST_F(HotkeySetupDialogTest, AKeyAnotherProgramHoldsShowsTwoBoxesAndLeadsBackToItsDefaultKey) {
    struct Case {
        const char* name;
        void (HotkeySetupDialog::*test)();
        std::string warning;
        KeyCombination hideKey, unhideKey;  // in force afterwards
        const char* hideText;
        const char* unhideText;
    };
    const std::vector<Case> cases = {
        {"hide", &HotkeySetupDialog::testHideKey,
         "Newly assigned Hotkey \"Ctrl+J\" is not available. Try a different combination. If you are having "
         "problems use the \"Default\" option instead.",
         kCtrlSpace, kCtrlU, "CTRL+SPACE", "Ctrl+U"},
        {"unhide", &HotkeySetupDialog::testUnhideKey,
         "Newly assigned Hotkey \"Ctrl+J\" is not available. Try a different combination. Umbrix is using "
         "\"Default\" option instead.",
         kCtrlH, kCtrlBackspace, "Ctrl+H", "CTRL+BACKSPACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession();
        holdElsewhere(kCtrlJ);
        start("Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n");
        openDialog({[&](HotkeySetupDialog& d) {
                        (c.test == &HotkeySetupDialog::testHideKey ? d.hideKeys() : d.unhideKeys()) = kCtrlJ;
                        (d.*c.test)();
                        EXPECT_EQ(c.test == &HotkeySetupDialog::testHideKey ? d.hideKeys() : d.unhideKeys(), kCtrlJ)
                            << "the field keeps what the user typed";
                    },
                    [](HotkeySetupDialog& d) { d.closeChosen(); }});
        EXPECT_EQ(boxes(), (std::vector<Box>{
                               {"Failed to register selected hotkeys Ctrl+J Select different combination",
                                MessageBoxIcon::Error, "Umbrix 7"},
                               {c.warning, MessageBoxIcon::Warning, "Umbrix 7"},
                           }));
        EXPECT_FALSE(options().useDefaultHotkeys) << "the other key is still the user's own";
        expectKeysInForce(c.hideText, c.hideKey, c.unhideText, c.unhideKey);
    }

    // In default mode a failed test leaves both keys on the defaults: the default mode again.
    freshSession();
    holdElsewhere(kCtrlJ);
    start();
    openDialog({[&](HotkeySetupDialog& d) {
                    d.hideKeys() = kCtrlJ;
                    d.testHideKey();
                    EXPECT_TRUE(d.hideTested()) << "the default key needs no test";
                },
                [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_TRUE(options().useDefaultHotkeys);
    EXPECT_EQ(options().hideHotkeyText, "CTRL+SPACE");
    EXPECT_EQ(options().unhideHotkeyText, "CTRL+BACKSPACE");
}

TEST_F(HotkeySetupDialogTest, TheExitStealthTestReportsTheUnchangedKeyOrItsFailure) {
    start();
    openDialog({[](HotkeySetupDialog& d) {
                    d.exitStealthKeys() = kCtrlJ;  // typed into the field, never applied
                    d.testExitStealthKey();
                },
                [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_EQ(
        boxes(),
        (std::vector<Box>{{"Successfully assigned \"Shift+Alt+BkSp\"", MessageBoxIcon::Information, "Umbrix 7"}}));
    EXPECT_FALSE(programHolds(kCtrlJ));
    EXPECT_TRUE(options().useDefaultHotkeys) << "the mode does not change";

    // Taken by another program before the start: silently inactive, then reported by the test.
    freshSession();
    holdElsewhere(hotkeys::kExitStealthHotkey);
    start();
    openDialog({[](HotkeySetupDialog& d) {
                    d.testExitStealthKey();
                    EXPECT_TRUE(d.exitStealthTested());
                    EXPECT_TRUE(d.unhideTested());
                    EXPECT_FALSE(d.hideTested());
                },
                [](HotkeySetupDialog& d) { d.closeChosen(); }});
    EXPECT_EQ(boxes(), (std::vector<Box>{{"Newly assigned Hotkey \"Shift+Alt+BkSp\" is not available. Try a different "
                                          "combination. Umbrix is using \"Default\" option instead.",
                                          MessageBoxIcon::Warning, "Umbrix 7"}}));
    EXPECT_TRUE(options().useDefaultHotkeys);
}

TEST_F(HotkeySetupDialogTest, ApplyAsksForBothTestsAndCloseUndoesNothing) {
    start();
    openDialog({[](HotkeySetupDialog& d) {
                    d.unhideKeys() = kCtrlU;
                    d.testUnhideKey();
                },
                [](HotkeySetupDialog& d) {
                    d.apply();
                    EXPECT_FALSE(d.isClosed());
                    d.closeChosen();
                }});
    EXPECT_FALSE(options().useDefaultHotkeys);
    EXPECT_TRUE(programHolds(kCtrlU)) << "Close undoes nothing";
}

// Only a default key that acts for its role is missed: in custom mode one role may still use it.
TEST_F(HotkeySetupDialogTest, ADefaultKeyAnotherProgramHoldsIsReportedWhenItsRoleUsesIt) {
    for (const char* settings : {"Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=CTRL+BACKSPACE\r\n",
                                 "Defaults=0\r\nHkHide=Ctrl+H\r\nhkUnHide=Ctrl+U\r\n"}) {
        SCOPED_TRACE(settings);
        freshSession();
        holdElsewhere(kCtrlBackspace);
        const bool usesIt = std::string(settings).find("CTRL+BACKSPACE") != std::string::npos;
        if (usesIt) machine().dialogs.userStep<HotkeySetupDialog>([](HotkeySetupDialog& d) { d.closeChosen(); });
        start(settings);
        EXPECT_TRUE(machine().dialogs.scriptDone());
        EXPECT_EQ(machine().dialogs.modalsShown.size(), usesIt ? 1u : 0u);
        ASSERT_EQ(machine().dialogs.messageBoxes.size(), usesIt ? 1u : 0u);
        if (usesIt) {
            EXPECT_EQ(machine().dialogs.messageBoxes[0].request.text, app::kDefaultHotkeysNotRegisteredText);
        }
    }
}

TEST_F(HotkeySetupDialogTest, ADefaultKeyAnotherProgramHoldsIsReportedThenTheDialogOpens) {
    holdElsewhere(kCtrlSpace);
    machine().dialogs.userStep<HotkeySetupDialog>([](HotkeySetupDialog& d) {
        d.hideKeys() = kCtrlH;
        d.unhideKeys() = kCtrlU;
        d.testHideKey();
        d.testUnhideKey();
        d.testExitStealthKey();
        d.apply();
    });
    start();
    EXPECT_TRUE(machine().dialogs.scriptDone());
    EXPECT_EQ(machine().dialogs.modalsShown, std::vector<std::string>{"Umbrix 7"});
    ASSERT_EQ(machine().dialogs.messageBoxes.size(), 4u);
    EXPECT_EQ(machine().dialogs.messageBoxes[0].request.text, app::kDefaultHotkeysNotRegisteredText);
    EXPECT_EQ(machine().dialogs.messageBoxes[0].ownerCaption, "") << "before the dialog";
    EXPECT_EQ(dialog().modalResult(), ModalResult::Ok);

    press(kCtrlH);
    EXPECT_FALSE(letterVisible());
    press(kCtrlU);
    EXPECT_TRUE(letterVisible());

    // The keys chosen there are the ones the close writes.
    machine().application.postClose();
    EXPECT_EQ(machine().application.runMessageLoop(), 0);
    settings::SettingsFile file = settings::SettingsFile::besideExecutable(session->ports);
    EXPECT_EQ(file.readString("StartUp", "Defaults", ""), "0");
    EXPECT_EQ(file.readString("StartUp", "HkHide", ""), "Ctrl+H");
    EXPECT_EQ(file.readString("StartUp", "hkUnHide", ""), "Ctrl+U");
}

}  // namespace
}  // namespace umbrix::ui

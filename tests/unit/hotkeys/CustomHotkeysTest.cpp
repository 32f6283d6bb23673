#include <gtest/gtest.h>

#include "HotkeyFixture.hpp"
#include "hotkeys/CustomHotkeys.hpp"

namespace umbrix::hotkeys {
namespace {

using Calls = std::vector<std::string>;
using platform::MessageBoxIcon;

constexpr KeyCombination kCtrlH = 0x4048;
constexpr KeyCombination kCtrlU = 0x4055;

class CustomHotkeysTest : public ::testing::Test, protected HotkeyFixture {
protected:
    // Custom mode with these stored texts, in the options the router reads too.
    settings::Options& custom(std::string hide, std::string unhide) {
        options.useDefaultHotkeys = false;
        options.hideHotkeyText = std::move(hide);
        options.unhideHotkeyText = std::move(unhide);
        return options;
    }

    // The program's creation of its custom keys, with the session as the test has set it up.
    CustomHotkeys& create() {
        made.emplace_back(std::make_unique<CustomHotkeys>(machine.hotkeys, machine.dialogs, identifiers, router, text));
        return *made.back();
    }
    // The creation binding at start-up, when no window of the program owns an error box.
    BoundKeys bind(CustomHotkeys& keys, settings::Options& fields) { return keys.bindAtCreation(fields, nullptr); }
    std::vector<std::unique_ptr<CustomHotkeys>> made;
};

TEST_F(CustomHotkeysTest, InDefaultModeOnlyTheExitStealthHotkeyIsLive) {
    CustomHotkeys& keys = create();
    settings::Options& fields = options;
    const BoundKeys shown = bind(keys, fields);
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Hide).active());
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Unhide).active());
    EXPECT_TRUE(keys.exitStealth().active());
    EXPECT_EQ(shown.exitStealth, kExitStealthHotkey);
    EXPECT_EQ(shown.hide, kDefaultHideKeys);  // the dialog's key fields show the keys in force
    EXPECT_EQ(shown.unhide, kDefaultUnhideKeys);
    EXPECT_EQ(fields.hideHotkeyText, "CTRL+SPACE");
    EXPECT_EQ(fields.unhideHotkeyText, "CTRL+BACKSPACE");

    EXPECT_EQ(press(kCtrlH), sim::SimHotkeys::PressOutcome::Nobody);
    press(kExitStealthHotkey);
    EXPECT_EQ(activation.calls, (Calls{"exit stealth"}));
}

TEST_F(CustomHotkeysTest, InCustomModeTheStoredTextsBecomeLiveHotkeysWrittenBackCanonically) {
    CustomHotkeys& keys = create();
    settings::Options& fields = custom("ctrl+h", "^u");
    const BoundKeys shown = bind(keys, fields);
    EXPECT_EQ(shown.hide, kCtrlH);
    EXPECT_EQ(shown.unhide, kCtrlU);
    EXPECT_TRUE(keys.componentOf(HotkeyRole::Hide).active());
    EXPECT_TRUE(keys.componentOf(HotkeyRole::Unhide).active());
    EXPECT_EQ(fields.hideHotkeyText, "Ctrl+H");
    EXPECT_EQ(fields.unhideHotkeyText, "Ctrl+U");

    press(kCtrlH);
    press(kCtrlU);
    press(kExitStealthHotkey);
    EXPECT_EQ(activation.calls, (Calls{"hide", "unhide", "exit stealth"}));
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
}

TEST_F(CustomHotkeysTest, AStoredTextThatDoesNotParseBecomesEmptyAndRegistersNothing) {
    CustomHotkeys& keys = create();
    settings::Options& fields = custom("Ctrl+H", "Hyper+BkSp");
    const BoundKeys shown = bind(keys, fields);
    EXPECT_EQ(shown.unhide, 0);
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Unhide).active());
    EXPECT_EQ(fields.unhideHotkeyText, "");
    EXPECT_EQ(fields.hideHotkeyText, "Ctrl+H");
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    EXPECT_EQ(machine.hotkeys.registrations().size(), 2u);  // Ctrl+H and the exit-stealth key
}

// The default set holds the default keys for the whole run: in custom mode a role stored with its
// default key's display text (or the key's text form) is left to it, and no component tries to
// register the key a second time.
TEST_F(CustomHotkeysTest, InCustomModeADefaultKeyIsLeftToTheDefaultSet) {
    CustomHotkeys& keys = create();
    settings::Options& fields = custom("Ctrl+Space", "ctrl+backspace");
    const BoundKeys shown = bind(keys, fields);
    EXPECT_EQ(shown.hide, kDefaultHideKeys);
    EXPECT_EQ(shown.unhide, kDefaultUnhideKeys);
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Hide).active());
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Unhide).active());
    EXPECT_EQ(fields.hideHotkeyText, "CTRL+SPACE");
    EXPECT_EQ(fields.unhideHotkeyText, "CTRL+BACKSPACE");
    EXPECT_TRUE(usesDefaultKey(fields, HotkeyRole::Hide));
    EXPECT_TRUE(usesDefaultKey(fields, HotkeyRole::Unhide));
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
    EXPECT_EQ(machine.hotkeys.registrations().size(), 1u);  // the exit-stealth key
}

TEST_F(CustomHotkeysTest, ACustomKeyAnotherProgramHoldsIsReportedAndStaysInactive) {
    holdElsewhere(kCtrlH);
    settings::Options& fields = custom("Ctrl+H", "Ctrl+U");
    CustomHotkeys& keys = create();
    bind(keys, fields);
    ASSERT_EQ(machine.dialogs.messageBoxes.size(), 1u);
    const auto& box = machine.dialogs.messageBoxes[0].request;
    EXPECT_EQ(box.text, "Failed to register selected hotkeys Ctrl+H Select different combination");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, MessageBoxIcon::Error);
    EXPECT_EQ(box.buttons, platform::MessageBoxButtons::Ok);
    EXPECT_TRUE(box.taskModal);
    EXPECT_EQ(machine.dialogs.messageBoxes[0].ownerCaption, "") << "no window of the program is up at the start";
    EXPECT_FALSE(keys.componentOf(HotkeyRole::Hide).active());
    EXPECT_EQ(keys.componentOf(HotkeyRole::Hide).hotkey(), kCtrlH);
    EXPECT_EQ(fields.hideHotkeyText, "Ctrl+H");
    EXPECT_TRUE(keys.componentOf(HotkeyRole::Unhide).active());
}

TEST_F(CustomHotkeysTest, TheExitStealthHotkeyTakenElsewhereIsSilentlyInactive) {
    holdElsewhere(kExitStealthHotkey);
    CustomHotkeys& taken = create();
    settings::Options& fields = custom("Ctrl+J", "Ctrl+K");
    const BoundKeys shown = bind(taken, fields);
    EXPECT_FALSE(taken.exitStealth().active());
    EXPECT_EQ(shown.exitStealth, kExitStealthHotkey);
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty());
}

TEST_F(CustomHotkeysTest, HotkeysKeepWorkingWhileTheFailureBoxIsOpen) {
    holdElsewhere(kCtrlU);
    // The unhide key fails after the hide key is live; the user presses it before acknowledging.
    machine.dialogs.userAnswers(platform::MessageBoxResult::Ok, [&] { press(kCtrlH); });
    settings::Options& fields = custom("Ctrl+H", "Ctrl+U");
    CustomHotkeys& keys = create();
    bind(keys, fields);
    EXPECT_EQ(activation.calls, (Calls{"hide"}));
}

TEST_F(CustomHotkeysTest, TheComponentsGoWithTheirWindow) {
    CustomHotkeys& keys = create();
    const platform::HotkeyWindow window = keys.window();
    settings::Options& fields = custom("Ctrl+J", "Ctrl+K");
    bind(keys, fields);
    made.clear();
    EXPECT_FALSE(machine.hotkeys.windowExists(window));
    EXPECT_TRUE(machine.hotkeys.registrations().empty());
}

}  // namespace
}  // namespace umbrix::hotkeys

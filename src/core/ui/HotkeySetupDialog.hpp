#pragma once
// HotkeySetupDialog, "Umbrix 7": the user chooses the hide and unhide hotkeys, tries each one with
// its "Test it!!" link, or goes back to the default keys. A key takes effect the moment its test
// succeeds; "Apply" only checks the choices and closes. The dialog exists from start-up to the
// end of the program; it edits its key fields and works on the program's custom hotkeys, which
// act whether it is shown or not.
//
// A hide or unhide test changes only the key it tests: the other role keeps the key that acts for
// it (HotkeyRoles). A test switches "Defaults" off, pinning the untested role to its default key;
// a failed test puts only its own role back on the default key; "Default" puts both back and
// closes. The main window's hotkey texts ("HkHide", "hkUnHide") follow, written with the other
// settings.
#include <string>

#include "hotkeys/CustomHotkeys.hpp"
#include "hotkeys/DefaultHotkeys.hpp"
#include "hotkeys/HotkeyRoles.hpp"
#include "platform/DialogPort.hpp"
#include "settings/Options.hpp"

namespace umbrix::ui {

class HotkeySetupDialog final : public platform::ModalWindow {
public:
    // Over the program's custom hotkeys; the creation binding of the stored keys is
    // bindAtCreation, once the activation exists. `defaultKeys` is the default set (none when it
    // could not be made): a role's default key tested here is its.
    HotkeySetupDialog(platform::DialogPort& dialogs, const hotkeys::HotkeyText& text, settings::Options& options,
                      hotkeys::CustomHotkeys& customKeys, hotkeys::DefaultHotkeys* defaultKeys);

    std::string caption() const override { return "Umbrix 7"; }
    // Opened from the start when no other window of the program is there yet.
    bool ownedByController() const override { return true; }

    // The stored custom keys become live (custom mode) and the exit-stealth key is bound; every
    // live component stands in the hotkey router's table with its intent. The key fields show
    // the keys in force.
    void bindAtCreation();

    // The key fields: the keys in force, or what the user typed there; they keep their keys from
    // one opening to the next, however the dialog was left. The exit-stealth field is shown but
    // never applied: that key is always Shift+Alt+Backspace.
    hotkeys::KeyCombination& hideKeys() { return hideKeys_; }
    hotkeys::KeyCombination& unhideKeys() { return unhideKeys_; }
    hotkeys::KeyCombination& exitStealthKeys() { return exitStealthKeys_; }

    // The three "Test it!!" links.
    void testHideKey();
    void testUnhideKey();
    void testExitStealthKey();
    // "Apply": closes once the hide and unhide keys differ and every key has been tested.
    void apply() { requestClose(platform::ModalResult::Ok); }
    // "Default": back to Ctrl+Space and Ctrl+Backspace (texts and fields), and closes without the
    // checks of "Apply".
    void restoreDefaultKeys();
    // "Close" (and the close box): closes without checks; keys tested so far stay live.
    void closeChosen() { close(); }

    // A key field has taken the keyboard focus, or given it up. While one has it the program
    // holds none of its hotkeys, so a combination the program holds goes into the field instead
    // of starting an action; the keys are held again once the focus leaves or the dialog closes.
    void keyFieldFocused(bool focused);
    bool hotkeysSuspended() const { return suspended_; }

    // Which keys were tested: hide and unhide since the dialog was last shown, the exit-stealth
    // key at any time in this run.
    bool hideTested() const { return testedHide_; }
    bool unhideTested() const { return testedUnhide_; }
    bool exitStealthTested() const { return testedExitStealth_; }

protected:
    void onShow() override;
    bool onCloseQuery(platform::ModalResult result) override;
    void onClosed(platform::ModalResult result) override;

private:
    enum class Advice { UseDefault, UsingDefault };
    // The hide or unhide test of the field's key.
    void testKey(hotkeys::HotkeyRole role, Advice advice);
    // The role's default key, held by the default set (registered again if it was not); true
    // when it is held.
    bool assignDefaultKey(hotkeys::HotkeyRole role);
    // Custom mode from here on, each role keeping the key that acts for it now.
    void leaveDefaultMode();
    // The role back on its default key (component released, text reset); the field keeps what
    // the user typed.
    void useDefaultKeyFor(hotkeys::HotkeyRole role);
    void suspendHotkeys();
    void resumeHotkeys();
    hotkeys::KeyCombination& keysOf(hotkeys::HotkeyRole role) {
        return role == hotkeys::HotkeyRole::Hide ? hideKeys_ : unhideKeys_;
    }
    bool& testedFlagOf(hotkeys::HotkeyRole role) {
        return role == hotkeys::HotkeyRole::Hide ? testedHide_ : testedUnhide_;
    }
    // The owner of the boxes the dialog's work shows: the dialog while it is up, else none.
    const platform::ModalWindow* boxOwner() const { return isShowing() ? this : nullptr; }
    void reportSuccess(hotkeys::KeyCombination keys);
    void reportUnavailable(hotkeys::KeyCombination keys, Advice advice);
    void message(std::string text, platform::MessageBoxIcon icon);

    platform::DialogPort& dialogs_;
    const hotkeys::HotkeyText& text_;
    settings::Options& options_;
    hotkeys::CustomHotkeys& customKeys_;
    hotkeys::DefaultHotkeys* defaultKeys_;
    // The key fields (hotkey controls).
    hotkeys::KeyCombination hideKeys_ = hotkeys::kCustomHideInitial;
    hotkeys::KeyCombination unhideKeys_ = hotkeys::kCustomUnhideInitial;
    hotkeys::KeyCombination exitStealthKeys_ = hotkeys::kExitStealthHotkey;
    bool testedHide_ = false;
    bool testedUnhide_ = false;
    bool testedExitStealth_ = false;
    bool suspended_ = false;
};

}  // namespace umbrix::ui

#pragma once
// The three hotkey components of the hotkey setup dialog HotkeySetupDialog, registered on the dialog's
// own hotkey window, and the binding its creation makes: in custom mode the stored hide and
// unhide texts become live hotkeys, and in both modes the exit-stealth hotkey is live. The
// dialog's own controls and buttons build on this.
#include <string>

#include "hotkeys/GlobalHotkey.hpp"
#include "hotkeys/HotkeyRoles.hpp"
#include "hotkeys/HotkeyText.hpp"
#include "hotkeys/OwnedHotkeyWindow.hpp"
#include "platform/DialogPort.hpp"
#include "settings/Options.hpp"

namespace umbrix::hotkeys {

class HotkeyComponents {
    // Declared first: the window exists before the components and goes after them.
    OwnedHotkeyWindow window_;

public:
    // Creates the components; the exit-stealth one is active from here on.
    HotkeyComponents(platform::HotkeyPort& port, platform::DialogPort& dialogs, HotkeyIdentifiers& identifiers,
                     HotkeyRouter& router, const HotkeyText& text);
    HotkeyComponents(const HotkeyComponents&) = delete;
    HotkeyComponents& operator=(const HotkeyComponents&) = delete;

    // The creation binding. The hide and unhide key fields show the keys in force. Custom mode:
    // each stored text is read into its key field; a key other than the role's default key goes
    // to its component, which is activated (a failure shows the component's error box), while
    // the role's default key is left to the default set, which holds it already. The texts are
    // written back in canonical form, so one that names no key becomes empty. Both modes: the
    // exit-stealth key field shows its component's code, and the component is activated. Each
    // component stands in the router's table with its intent while it is active.
    void bindAtCreation(settings::Options& options);

    // The key field and the component of the hide or unhide role.
    KeyCombination& keysOf(HotkeyRole role) { return role == HotkeyRole::Hide ? customHideKeys : customUnhideKeys; }
    GlobalHotkey& componentOf(HotkeyRole role) { return role == HotkeyRole::Hide ? customHide : customUnhide; }
    platform::HotkeyWindow window() const { return window_.get(); }

    // The dialog's key fields (hotkey controls).
    KeyCombination customHideKeys = kCustomHideInitial;
    KeyCombination customUnhideKeys = kCustomUnhideInitial;
    KeyCombination htStealth = kExitStealthHotkey;

    GlobalHotkey customHide;
    GlobalHotkey customUnhide;
    GlobalHotkey exitStealth;

    // The owner of the components' error boxes: the dialog while it is shown, else none.
    const platform::ModalWindow* messageOwner = nullptr;

private:
    void bindStoredKey(settings::Options& options, HotkeyRole role);

    platform::DialogPort& dialogs_;
    const HotkeyText& text_;
};

}  // namespace umbrix::hotkeys

#pragma once
// The program's own hotkeys besides the default set: the custom hide and unhide keys the user
// chose, and the exit-stealth key, each a component registered on a hotkey window of its own.
// They live for the whole run, whether the hotkey setup dialog is shown or not. A custom key that
// cannot be registered shows the error box; its owner is the window the caller names (the dialog
// while it is up), or none.
#include <vector>

#include "hotkeys/GlobalHotkey.hpp"
#include "hotkeys/HotkeyRoles.hpp"
#include "hotkeys/HotkeyText.hpp"
#include "hotkeys/OwnedHotkeyWindow.hpp"
#include "platform/DialogPort.hpp"
#include "settings/Options.hpp"

namespace umbrix::hotkeys {

// The keys the creation binding read for each role: what the dialog's key fields show.
struct BoundKeys {
    KeyCombination hide = 0;
    KeyCombination unhide = 0;
    KeyCombination exitStealth = 0;
};

class CustomHotkeys {
    // Declared first: the window exists before the components and goes after them.
    OwnedHotkeyWindow window_;

public:
    // Creates the components; the exit-stealth one is active from here on.
    CustomHotkeys(platform::HotkeyPort& port, platform::DialogPort& dialogs, HotkeyIdentifiers& identifiers,
                  HotkeyRouter& router, const HotkeyText& text);
    CustomHotkeys(const CustomHotkeys&) = delete;
    CustomHotkeys& operator=(const CustomHotkeys&) = delete;

    // The creation binding. Custom mode: each stored text is read; a key other than the role's
    // default key goes to its component, which is activated (a failure shows the error box),
    // while the role's default key is left to the default set, which holds it already. The texts
    // are written back in canonical form, so one that names no key becomes empty. Default mode:
    // the keys read are the default keys. Both modes: the exit-stealth component is activated.
    // Each component stands in the router's table with its intent while it is active.
    BoundKeys bindAtCreation(settings::Options& options, const platform::ModalWindow* errorOwner);

    // The role's component takes the key and is activated; true when it is live. A key that
    // cannot be registered is tried (and its error box shown) once.
    bool assign(HotkeyRole role, KeyCombination keys, const platform::ModalWindow* errorOwner);
    // The role's component released: its key is left to the default set.
    void release(HotkeyRole role) { roleComponent(role).setActive(false); }

    // While the user types a key: every active component released, and activated again by
    // resume (a custom key that cannot be registered again shows the error box).
    void suspend();
    void resume(const platform::ModalWindow* errorOwner);

    const GlobalHotkey& componentOf(HotkeyRole role) const { return role == HotkeyRole::Hide ? hide_ : unhide_; }
    // No error box: taken by another program, the exit-stealth key is simply inactive.
    GlobalHotkey& exitStealth() { return exitStealth_; }
    const GlobalHotkey& exitStealth() const { return exitStealth_; }
    platform::HotkeyWindow window() const { return window_.get(); }

private:
    GlobalHotkey& roleComponent(HotkeyRole role) { return role == HotkeyRole::Hide ? hide_ : unhide_; }
    KeyCombination bindStoredKey(settings::Options& options, HotkeyRole role);

    GlobalHotkey hide_;
    GlobalHotkey unhide_;
    GlobalHotkey exitStealth_;
    platform::DialogPort& dialogs_;
    const HotkeyText& text_;
    // The owner of the error box, only for the length of a call that activates a custom key.
    const platform::ModalWindow* errorOwner_ = nullptr;
    std::vector<GlobalHotkey*> suspended_;
};

}  // namespace umbrix::hotkeys

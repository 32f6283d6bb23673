#include "hotkeys/DefaultHotkeys.hpp"

#include "hotkeys/KeyCombination.hpp"

namespace umbrix::hotkeys {

DefaultHotkeys::DefaultHotkeys(platform::HotkeyPort& port, HotkeyRouter& router,
                               platform::HotkeyWindow applicationWindow)
    : port_(port), router_(router), window_(applicationWindow) {}

DefaultHotkeys::~DefaultHotkeys() { deleteAtoms(); }

bool DefaultHotkeys::registerOne(std::size_t slot, const char* atomName, std::uint32_t virtualKey, Intent intent) {
    if (atoms_[slot] == 0) atoms_[slot] = port_.globalAddAtom(atomName);
    // Without an atom there is no identifier to register under: registering under 0 would take
    // the identifier the first hotkey component uses.
    if (atoms_[slot] == 0) return false;
    if (!port_.registerHotkey(window_, atoms_[slot], platform::hotkey_modifiers::kControl, virtualKey)) return false;
    router_.bind({window_, atoms_[slot], intent, KeySet::Default});
    return true;
}

void DefaultHotkeys::releaseOne(std::size_t slot) {
    // A failed release leaves nothing to undo: the window goes away with the program.
    (void)port_.unregisterHotkey(window_, atoms_[slot]);
    router_.unbind(window_, atoms_[slot]);
}

DefaultHotkeyRegistration DefaultHotkeys::registerHotkeys() {
    if (!registered_.hide) registered_.hide = registerOne(0, kHideAtomName, kDefaultHideVirtualKey, Intent::Hide);
    if (!registered_.unhide)
        registered_.unhide = registerOne(1, kUnhideAtomName, kDefaultUnhideVirtualKey, Intent::Unhide);
    return registered_;
}

void DefaultHotkeys::releaseRegistrations() {
    if (registered_.hide) releaseOne(0);
    if (registered_.unhide) releaseOne(1);
    registered_ = {};
}

void DefaultHotkeys::deleteAtoms() {
    releaseRegistrations();  // a registration must not outlive the atom that identifies it
    for (auto& atom : atoms_) {
        if (atom != 0) (void)port_.globalDeleteAtom(atom);
        atom = 0;
    }
}

void DefaultHotkeys::unregisterHotkeys() { deleteAtoms(); }

}  // namespace umbrix::hotkeys

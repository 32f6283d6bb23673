#include "hotkeys/HotkeyComponents.hpp"

#include "hotkeys/RegistrationFailure.hpp"

namespace umbrix::hotkeys {

HotkeyComponents::HotkeyComponents(platform::HotkeyPort& port, platform::DialogPort& dialogs,
                                   HotkeyIdentifiers& identifiers, HotkeyRouter& router, const HotkeyText& text)
    : window_(port),
      customHide(port, identifiers, router, window_.get(), kCustomHideInitial, Intent::Hide),
      customUnhide(port, identifiers, router, window_.get(), kCustomUnhideInitial, Intent::Unhide),
      exitStealth(port, identifiers, router, window_.get(), kExitStealthHotkey, Intent::ExitStealth),
      dialogs_(dialogs),
      text_(text) {
    auto reportFailure = [this](GlobalHotkey&, KeyCombination& hotkey) {
        showRegistrationFailure(dialogs_, text_, hotkey, messageOwner);
    };
    customHide.OnHotkeyRegisterFailed = reportFailure;
    customUnhide.OnHotkeyRegisterFailed = reportFailure;
    // The exit-stealth hotkey has no failure report: taken by another program, it is simply inactive.
    exitStealth.setActive(true);
}

void HotkeyComponents::bindAtCreation(settings::Options& options) {
    if (options.useDefaultHotkeys) {
        customHideKeys = kDefaultHideKeys;
        customUnhideKeys = kDefaultUnhideKeys;
    } else {
        bindStoredKey(options, HotkeyRole::Hide);
        bindStoredKey(options, HotkeyRole::Unhide);
    }
    htStealth = exitStealth.hotkey();
    exitStealth.setActive(true);
}

void HotkeyComponents::bindStoredKey(settings::Options& options, HotkeyRole role) {
    KeyCombination& field = keysOf(role);
    std::string& stored = storedTextOf(options, role);
    field = readStoredKeys(text_, stored);
    if (field == defaultKeysOf(role)) {
        // Registering it again would fail: the default set holds it for the whole run.
        stored = storedTextFor(text_, role, field);
        return;
    }
    GlobalHotkey& component = componentOf(role);
    component.setHotkey(field);
    component.setActive(true);
    stored = storedTextFor(text_, role, component.hotkey());
}

}  // namespace umbrix::hotkeys

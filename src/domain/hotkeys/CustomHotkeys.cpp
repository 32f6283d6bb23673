#include "hotkeys/CustomHotkeys.hpp"

#include <string>

#include "hotkeys/RegistrationFailure.hpp"

namespace umbrix::hotkeys {

namespace {

// The error box's owner for the length of one call, put back however the call ends.
class ErrorOwnerScope {
public:
    ErrorOwnerScope(const platform::ModalWindow*& slot, const platform::ModalWindow* owner)
        : slot_(slot), saved_(slot) {
        slot_ = owner;
    }
    ErrorOwnerScope(const ErrorOwnerScope&) = delete;
    ErrorOwnerScope& operator=(const ErrorOwnerScope&) = delete;
    ~ErrorOwnerScope() { slot_ = saved_; }

private:
    const platform::ModalWindow*& slot_;
    const platform::ModalWindow* saved_;
};

}  // namespace

CustomHotkeys::CustomHotkeys(platform::HotkeyPort& port, platform::DialogPort& dialogs, HotkeyIdentifiers& identifiers,
                             HotkeyRouter& router, const HotkeyText& text)
    : window_(port),
      hide_(port, identifiers, router, window_.get(), kCustomHideInitial, Intent::Hide),
      unhide_(port, identifiers, router, window_.get(), kCustomUnhideInitial, Intent::Unhide),
      exitStealth_(port, identifiers, router, window_.get(), kExitStealthHotkey, Intent::ExitStealth),
      dialogs_(dialogs),
      text_(text) {
    auto reportFailure = [this](GlobalHotkey&, KeyCombination& hotkey) {
        showRegistrationFailure(dialogs_, text_, hotkey, errorOwner_);
    };
    hide_.OnHotkeyRegisterFailed = reportFailure;
    unhide_.OnHotkeyRegisterFailed = reportFailure;
    // The exit-stealth hotkey has no failure report: taken by another program, it is simply inactive.
    exitStealth_.setActive(true);
}

BoundKeys CustomHotkeys::bindAtCreation(settings::Options& options, const platform::ModalWindow* errorOwner) {
    const ErrorOwnerScope scope(errorOwner_, errorOwner);
    BoundKeys bound;
    if (options.useDefaultHotkeys) {
        bound.hide = kDefaultHideKeys;
        bound.unhide = kDefaultUnhideKeys;
    } else {
        bound.hide = bindStoredKey(options, HotkeyRole::Hide);
        bound.unhide = bindStoredKey(options, HotkeyRole::Unhide);
    }
    bound.exitStealth = exitStealth_.hotkey();
    exitStealth_.setActive(true);
    return bound;
}

KeyCombination CustomHotkeys::bindStoredKey(settings::Options& options, HotkeyRole role) {
    std::string& stored = storedTextOf(options, role);
    const KeyCombination keys = readStoredKeys(text_, stored);
    if (keys == defaultKeysOf(role)) {
        // Registering it again would fail: the default set holds it for the whole run.
        stored = storedTextFor(text_, role, keys);
        return keys;
    }
    GlobalHotkey& component = roleComponent(role);
    component.setHotkey(keys);
    component.setActive(true);
    stored = storedTextFor(text_, role, component.hotkey());
    return keys;
}

bool CustomHotkeys::assign(HotkeyRole role, KeyCombination keys, const platform::ModalWindow* errorOwner) {
    const ErrorOwnerScope scope(errorOwner_, errorOwner);
    GlobalHotkey& component = roleComponent(role);
    // Released before the new key is stored, so a key that cannot be registered is tried (and
    // its error box shown) once, not once by the change and again by the activation.
    if (component.hotkey() != keys) {
        component.setActive(false);
        component.setHotkey(keys);
    }
    component.setActive(true);
    return component.active();
}

void CustomHotkeys::suspend() {
    for (GlobalHotkey* component : {&hide_, &unhide_, &exitStealth_}) {
        if (!component->active()) continue;
        component->setActive(false);
        suspended_.push_back(component);
    }
}

void CustomHotkeys::resume(const platform::ModalWindow* errorOwner) {
    const ErrorOwnerScope scope(errorOwner_, errorOwner);
    for (GlobalHotkey* component : suspended_) component->setActive(true);
    suspended_.clear();
}

}  // namespace umbrix::hotkeys

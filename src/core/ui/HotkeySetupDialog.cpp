#include "ui/HotkeySetupDialog.hpp"

#include "hotkeys/RegistrationFailure.hpp"

namespace umbrix::ui {

using hotkeys::GlobalHotkey;
using hotkeys::HotkeyRole;
using hotkeys::KeyCombination;
using platform::MessageBoxIcon;
using platform::ModalResult;

HotkeySetupDialog::HotkeySetupDialog(platform::DialogPort& dialogs, const hotkeys::HotkeyText& text,
                                     settings::Options& options, hotkeys::CustomHotkeys& customKeys,
                                     hotkeys::DefaultHotkeys* defaultKeys)
    : dialogs_(dialogs), text_(text), options_(options), customKeys_(customKeys), defaultKeys_(defaultKeys) {}

void HotkeySetupDialog::bindAtCreation() {
    const hotkeys::BoundKeys bound = customKeys_.bindAtCreation(options_, boxOwner());
    hideKeys_ = bound.hide;
    unhideKeys_ = bound.unhide;
    exitStealthKeys_ = bound.exitStealth;
}

bool HotkeySetupDialog::assignDefaultKey(HotkeyRole role) {
    // The default set holds this key for the whole run; a component could not register it too.
    customKeys_.release(role);
    bool held = false;
    if (defaultKeys_) {
        const hotkeys::DefaultHotkeyRegistration registration = defaultKeys_->registerHotkeys();
        held = role == HotkeyRole::Hide ? registration.hide : registration.unhide;
    }
    if (!held) hotkeys::showRegistrationFailure(dialogs_, text_, hotkeys::defaultKeysOf(role), boxOwner());
    return held;
}

void HotkeySetupDialog::testKey(HotkeyRole role, Advice advice) {
    leaveDefaultMode();
    const KeyCombination keys = keysOf(role);
    const bool live =
        keys == hotkeys::defaultKeysOf(role) ? assignDefaultKey(role) : customKeys_.assign(role, keys, boxOwner());
    if (live) {
        hotkeys::storedTextOf(options_, role) = hotkeys::storedTextFor(text_, role, keys);
        reportSuccess(keys);
    } else {
        reportUnavailable(keys, advice);
        useDefaultKeyFor(role);
    }
    testedFlagOf(role) = true;
}

void HotkeySetupDialog::testHideKey() { testKey(HotkeyRole::Hide, Advice::UseDefault); }

void HotkeySetupDialog::testUnhideKey() { testKey(HotkeyRole::Unhide, Advice::UsingDefault); }

void HotkeySetupDialog::testExitStealthKey() {
    // The field is not applied: the exit-stealth key stays what it is. An active component stays
    // as it is; an inactive one tries its registration again.
    GlobalHotkey& exitStealth = customKeys_.exitStealth();
    exitStealth.setActive(true);
    if (exitStealth.active()) {
        reportSuccess(exitStealth.hotkey());
    } else {
        reportUnavailable(exitStealth.hotkey(), Advice::UsingDefault);
        testedUnhide_ = true;
        exitStealth.setActive(false);
    }
    testedExitStealth_ = true;
}

void HotkeySetupDialog::leaveDefaultMode() {
    if (!options_.useDefaultHotkeys) return;
    // Both roles act on their default keys; from now on their texts are what says so.
    for (HotkeyRole role : {HotkeyRole::Hide, HotkeyRole::Unhide})
        hotkeys::storedTextOf(options_, role) = std::string(hotkeys::defaultDisplayTextOf(role));
    options_.useDefaultHotkeys = false;
}

void HotkeySetupDialog::useDefaultKeyFor(HotkeyRole role) {
    // The default set was never released, so the key acts again at once; it needs no test.
    customKeys_.release(role);
    hotkeys::storedTextOf(options_, role) = std::string(hotkeys::defaultDisplayTextOf(role));
    testedFlagOf(role) = true;
    if (hotkeys::usesDefaultKey(options_, HotkeyRole::Hide) && hotkeys::usesDefaultKey(options_, HotkeyRole::Unhide))
        options_.useDefaultHotkeys = true;
}

void HotkeySetupDialog::restoreDefaultKeys() {
    for (HotkeyRole role : {HotkeyRole::Hide, HotkeyRole::Unhide}) {
        useDefaultKeyFor(role);
        keysOf(role) = hotkeys::defaultKeysOf(role);
    }
    close();
}

void HotkeySetupDialog::keyFieldFocused(bool focused) {
    if (focused)
        suspendHotkeys();
    else
        resumeHotkeys();
}

void HotkeySetupDialog::suspendHotkeys() {
    if (suspended_ || !isShowing() || isClosed()) return;
    suspended_ = true;
    if (defaultKeys_) defaultKeys_->releaseRegistrations();
    customKeys_.suspend();
}

void HotkeySetupDialog::resumeHotkeys() {
    if (!suspended_) return;
    suspended_ = false;
    // The atoms were kept: the default set registers under the same identifiers again.
    if (defaultKeys_) (void)defaultKeys_->registerHotkeys();
    customKeys_.resume(boxOwner());
}

void HotkeySetupDialog::reportSuccess(KeyCombination keys) {
    message("Successfully assigned \"" + text_.formatHotkeyText(keys) + "\"", MessageBoxIcon::Information);
}

void HotkeySetupDialog::reportUnavailable(KeyCombination keys, Advice advice) {
    std::string text = "Newly assigned Hotkey \"" + text_.formatHotkeyText(keys) +
                       "\" is not available. Try a different combination. ";
    text += advice == Advice::UseDefault ? "If you are having problems use the \"Default\" option instead."
                                         : "Umbrix is using \"Default\" option instead.";
    message(std::move(text), MessageBoxIcon::Warning);
}

void HotkeySetupDialog::message(std::string text, MessageBoxIcon icon) {
    platform::MessageBoxRequest box;
    box.text = std::move(text);
    box.caption = "Umbrix";
    box.icon = icon;
    // Owned by the dialog while it is up, so the user answers the box before the dialog again.
    box.owner = boxOwner();
    dialogs_.messageBox(box);
}

void HotkeySetupDialog::onShow() {
    testedHide_ = false;
    testedUnhide_ = false;
}

bool HotkeySetupDialog::onCloseQuery(ModalResult result) {
    if (result != ModalResult::Ok) return true;
    if (hideKeys() == unhideKeys()) {
        platform::MessageBoxRequest box;
        box.text = "Cannot assign same hotkeys for both events.";
        box.caption = "Umbrix";
        box.icon = MessageBoxIcon::Error;
        box.taskModal = true;
        box.owner = this;
        dialogs_.messageBox(box);
        return false;
    }
    if (testedHide_ && testedUnhide_ && testedExitStealth_) return true;
    message("Please test the assigned Hotkeys before continuing", MessageBoxIcon::Warning);
    return false;
}

void HotkeySetupDialog::onClosed(ModalResult) { resumeHotkeys(); }

}  // namespace umbrix::ui

#include "hotkeys/HotkeyRoles.hpp"

namespace umbrix::hotkeys {

namespace {

// The display texts are plain ASCII, compared without the locale.
bool sameAsciiText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

}  // namespace

KeyCombination defaultKeysOf(HotkeyRole role) {
    return role == HotkeyRole::Hide ? kDefaultHideKeys : kDefaultUnhideKeys;
}

std::string_view defaultDisplayTextOf(HotkeyRole role) {
    return role == HotkeyRole::Hide ? kDefaultHideDisplayText : kDefaultUnhideDisplayText;
}

std::string& storedTextOf(settings::Options& options, HotkeyRole role) {
    return role == HotkeyRole::Hide ? options.hideHotkeyText : options.unhideHotkeyText;
}

const std::string& storedTextOf(const settings::Options& options, HotkeyRole role) {
    return role == HotkeyRole::Hide ? options.hideHotkeyText : options.unhideHotkeyText;
}

bool usesDefaultKey(const settings::Options& options, HotkeyRole role) {
    return options.useDefaultHotkeys || sameAsciiText(storedTextOf(options, role), defaultDisplayTextOf(role));
}

bool keyActs(const settings::Options& options, KeySet keys, Intent intent) {
    if (intent == Intent::ExitStealth) return true;
    const HotkeyRole role = intent == Intent::Hide ? HotkeyRole::Hide : HotkeyRole::Unhide;
    if (keys == KeySet::Default) return usesDefaultKey(options, role);
    return role == HotkeyRole::Unhide || !options.useDefaultHotkeys;
}

KeyCombination readStoredKeys(const HotkeyText& text, std::string_view stored) {
    for (HotkeyRole role : {HotkeyRole::Hide, HotkeyRole::Unhide})
        if (sameAsciiText(stored, defaultDisplayTextOf(role))) return defaultKeysOf(role);
    return text.parseHotkeyText(stored);
}

std::string storedTextFor(const HotkeyText& text, HotkeyRole role, KeyCombination keys) {
    if (keys == defaultKeysOf(role)) return std::string(defaultDisplayTextOf(role));
    return text.formatHotkeyText(keys);
}

}  // namespace umbrix::hotkeys

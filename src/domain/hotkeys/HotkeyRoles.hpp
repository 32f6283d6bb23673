#pragma once
// Which key hides and which key unhides. Each of the two roles is served either by its default
// key (Ctrl+Space, Ctrl+Backspace), which the default set holds for the whole run, or by a key of
// the user's, which its component holds. With "Defaults" on both roles use their default keys;
// with it off, a role uses its default key exactly when its stored text is that key's display
// text ("CTRL+SPACE", "CTRL+BACKSPACE"). So trying out one key never takes the other away: the
// role that was not tested keeps its text and with it the key that acts, across restarts too.
#include <string>
#include <string_view>

#include "hotkeys/ActivationIntents.hpp"
#include "hotkeys/HotkeyText.hpp"
#include "hotkeys/KeyCombination.hpp"
#include "settings/Options.hpp"

namespace umbrix::hotkeys {

enum class HotkeyRole { Hide, Unhide };

// Which set a registered key belongs to: the default set, or the program's custom keys
// (CustomHotkeys: the custom hide and unhide keys and the exit-stealth key).
enum class KeySet { Default, Custom };

KeyCombination defaultKeysOf(HotkeyRole role);
std::string_view defaultDisplayTextOf(HotkeyRole role);

// The role's stored text in the settings ("HkHide", "hkUnHide").
std::string& storedTextOf(settings::Options& options, HotkeyRole role);
const std::string& storedTextOf(const settings::Options& options, HotkeyRole role);

// The role is served by the default set.
bool usesDefaultKey(const settings::Options& options, HotkeyRole role);

// Whether a registered key acts now. A default key acts while its role uses it. A custom hide key
// acts in custom mode only; a custom unhide key always (a live unhide key always gives the windows
// back), and so does the exit-stealth key.
bool keyActs(const settings::Options& options, KeySet keys, Intent intent);

// The key a stored text names, in either mode: the two display texts (in any letter case) name
// the default keys, any other text is read as a key's text form (0 when it names none).
KeyCombination readStoredKeys(const HotkeyText& text, std::string_view stored);

// The text stored for a role's key: the display text for the role's default key, else the key's
// text form.
std::string storedTextFor(const HotkeyText& text, HotkeyRole role, KeyCombination keys);

}  // namespace umbrix::hotkeys

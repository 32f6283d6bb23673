#pragma once
// What a hide does: the setup page's action group. The settings file stores the item's place in
// the group ("Action" 0..4, or -1 with none selected); the rest of the program reads the enum,
// converted here and nowhere else.
#include <cstdint>

namespace umbrix::settings {

// The action group's items; a loaded "Action" of -1 leaves none selected.
inline constexpr std::int32_t kNoActionSelected = -1;

enum class Action {
    HideAll,  // 0
    HideActive,  // 1
    CloseAll,  // 2
    CloseActive,  // 3
    DoNothing,  // 4
    NoneSelected,  // -1: acts on no window, yet the extras still run
};

// The stored value as the action it names; a value outside the group selects none.
constexpr Action actionOf(std::int32_t stored) {
    switch (stored) {
        case 0: return Action::HideAll;
        case 1: return Action::HideActive;
        case 2: return Action::CloseAll;
        case 3: return Action::CloseActive;
        case 4: return Action::DoNothing;
        default: return Action::NoneSelected;
    }
}

constexpr std::int32_t storedValueOf(Action action) {
    return action == Action::NoneSelected ? kNoActionSelected : static_cast<std::int32_t>(action);
}

// The actions that take the window the user worked in, not every window.
constexpr bool actsOnActiveWindow(Action action) {
    return action == Action::HideActive || action == Action::CloseActive;
}

}  // namespace umbrix::settings

#pragma once
// Who starts a hide. Only the panic button makes a difference: its click has made the button the
// foreground window, so the active-window actions take the window the user worked in before it.
namespace umbrix {

enum class ActivationSource {
    Hotkey,  // a hide key: the user's window is still in front
    PanicButton,
};

}  // namespace umbrix

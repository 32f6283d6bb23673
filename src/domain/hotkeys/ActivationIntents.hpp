#pragma once
// The activation's whole entry, by what the user means: hide the windows, give them back, or
// bring the tray icon back out of stealth mode. The hotkey router calls it for every key it
// routes, the panic button for its click.
#include "common/ActivationSource.hpp"

namespace umbrix::hotkeys {

enum class Intent { Hide, Unhide, ExitStealth };

class ActivationIntents {
public:
    virtual void hide(ActivationSource source) = 0;
    virtual void unhide() = 0;
    virtual void exitStealth() = 0;

protected:
    ~ActivationIntents() = default;
};

}  // namespace umbrix::hotkeys

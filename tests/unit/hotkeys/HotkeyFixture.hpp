#pragma once
// The hotkey machinery of one program against the simulated session.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "hotkeys/GlobalHotkey.hpp"
#include "hotkeys/HotkeyRouter.hpp"
#include "hotkeys/HotkeyText.hpp"
#include "hotkeys/OwnedHotkeyWindow.hpp"
#include "settings/Options.hpp"
#include "sim/SimMachine.hpp"

namespace umbrix::hotkeys {

// Records every intent the router delivers, in order: "hide", "hide from the panic button",
// "unhide", "exit stealth".
class RecordingActivation : public ActivationIntents {
public:
    void hide(ActivationSource source) override {
        note(source == ActivationSource::PanicButton ? "hide from the panic button" : "hide");
    }
    void unhide() override { note("unhide"); }
    void exitStealth() override { note("exit stealth"); }

    std::vector<std::string> calls;
    // Runs with each intent as it arrives, as the activation's modal windows would.
    std::function<void(const std::string&)> onIntent;

private:
    void note(const std::string& intent) {
        calls.push_back(intent);
        if (onIntent) onIntent(intent);
    }
};

class HotkeyFixture {
protected:
    HotkeyFixture() { router.setActivation(&activation); }

    // A combination as the user presses it.
    sim::SimHotkeys::PressOutcome press(KeyCombination code) {
        return machine.hotkeys.press(hotkeyModifiersOf(code), virtualKeyOf(code));
    }
    bool programHolds(KeyCombination code) const {
        return machine.hotkeys.programHolds(hotkeyModifiersOf(code), virtualKeyOf(code));
    }
    void holdElsewhere(KeyCombination code) {
        machine.hotkeys.holdInOtherProgram(hotkeyModifiersOf(code), virtualKeyOf(code));
    }
    void releaseElsewhere(KeyCombination code) {
        machine.hotkeys.releaseInOtherProgram(hotkeyModifiersOf(code), virtualKeyOf(code));
    }

    sim::SimMachine machine;
    std::vector<std::exception_ptr> errors;
    // The user's choices the router reads at each press: default mode unless a test says.
    settings::Options options;
    HotkeyRouter router{machine.hotkeys, options, [this](std::exception_ptr error) { errors.push_back(error); }};
    HotkeyIdentifiers identifiers;
    HotkeyText text{machine.hotkeys, machine.text};
    RecordingActivation activation;
};

}  // namespace umbrix::hotkeys

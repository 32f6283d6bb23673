#pragma once
// What a hide and an unhide do, in order: the program's own windows closed, the configured
// action, the focus and decoy steps, the unhide with its password, and the extras after both.
// Every way in (a hide or unhide key, default or custom, the exit-stealth key, the panic button)
// arrives here as one of three intents.
//
// Re-entry: the unlock prompt runs a nested message loop in which hotkeys keep arriving. An
// unhide that finds the prompt already open is ignored whole: it restores nothing, runs no
// extras and leaves the open prompt to the unhide that showed it. A hide is never held back:
// it closes the prompt first, and the unhide waiting on it restores nothing.
#include <cstddef>

#include "activation/ActivationLinks.hpp"
#include "common/ActivationSource.hpp"
#include "hotkeys/ActivationIntents.hpp"
#include "platform/WindowPort.hpp"
#include "settings/Action.hpp"

namespace umbrix::activation {

class ActivationSequence final : public hotkeys::ActivationIntents {
public:
    explicit ActivationSequence(ActivationLinks links);
    ActivationSequence(const ActivationSequence&) = delete;
    ActivationSequence& operator=(const ActivationSequence&) = delete;

    // The configured action, then the extras. An error that ends the action gives back the
    // windows it had taken, and the windows hidden earlier too unless the password guards them.
    void hide(ActivationSource source) override;
    // Every hidden window back, through the unlock prompt while the password guards them, then
    // the extras; nothing at all while a prompt is open already.
    void unhide() override;
    // The tray icon back.
    void exitStealth() override;

    // isWindowMinimized: the window's placement says minimized. A window that is gone is not
    // a candidate for the focus either, so it answers true for it.
    bool isWindowMinimized(platform::WindowId window);

private:
    enum class Request { Hide, Unhide };
    // How an unhide ended for the rest of its steps.
    enum class UnhideEnd {
        Finished,  // the remaining steps follow
        Mismatch,  // the prompt accepted a password that is no longer the current one: stop
        Reentered,  // a prompt is open in an outer unhide: this one does nothing at all
    };
    class IdleSuspension;

    // Runs an intent, then brings the record of the hidden windows up to date, however it ended.
    template <class Intent>
    void recordingAfter(Intent&& intent);
    void recordHiddenWindows();
    void hideSequence(ActivationSource source, settings::Action action);
    // Gives back what a failed hide took (from `takenFrom` on in the list), and what was hidden
    // before unless the password guards it.
    void undoFailedHide(std::size_t takenFrom);
    UnhideEnd guardedUnhide();
    void focusStep();
    void launchDecoy();
    // After an unhide the audio is muted and Ctrl+Alt+Del restricted again only while windows
    // are still hidden: the user who just got the desktop back must not lose the sound and the
    // Task Manager with it.
    void runExtras(Request request);

    ActivationLinks links_;
    int idleSuspensions_ = 0;  // nested intents share one suspension
};

}  // namespace umbrix::activation

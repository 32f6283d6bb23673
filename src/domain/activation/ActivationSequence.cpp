#include "activation/ActivationSequence.hpp"

#include <stdexcept>

namespace umbrix::activation {

using password::UnlockAnswer;
using platform::WindowId;
using settings::Action;

namespace {

// Records the decoy's current window (or none) where the inventory looks for it, so that the
// next refresh, and the hide or close action built on it, leaves the decoy on screen. Asked
// afresh each time: a window handle outlives nothing, and a stale one could name a window the
// user opened later.
void markDecoyWindow(extras::Decoy& decoy, engine::EngineState& state) {
    state.decoyAppHandle = platform::WindowId{decoy.decoyWindow().value_or(0)};
}

}  // namespace

// Detaches the idle handler for the outermost intent and attaches it again however that intent
// ends; an intent nested in a modal loop leaves it detached for the outer one.
class ActivationSequence::IdleSuspension {
public:
    explicit IdleSuspension(ActivationSequence& sequence) : sequence_(sequence) {
        if (sequence_.idleSuspensions_++ == 0) sequence_.links_.idleTracking.detachIdleHandler();
    }
    ~IdleSuspension() {
        if (--sequence_.idleSuspensions_ == 0) sequence_.links_.idleTracking.attachIdleHandler();
    }
    IdleSuspension(const IdleSuspension&) = delete;
    IdleSuspension& operator=(const IdleSuspension&) = delete;

private:
    ActivationSequence& sequence_;
};

ActivationSequence::ActivationSequence(ActivationLinks links) : links_(std::move(links)) {
    if (!links_.absorbedError) throw std::invalid_argument("the activation needs the program's error handler");
}

void ActivationSequence::hide(ActivationSource source) {
    recordingAfter([&] {
        {
            IdleSuspension suspended(*this);
            // A hide appends the windows it takes to the end of the list.
            const std::size_t takenFrom = links_.engine.state().hiddenWindows.size();
            try {
                hideSequence(source, links_.options.chosenAction());
            } catch (const std::exception&) {
                links_.absorbedError(std::current_exception());
                undoFailedHide(takenFrom);
            }
        }
        runExtras(Request::Hide);
    });
}

void ActivationSequence::unhide() {
    recordingAfter([&] {
        UnhideEnd end = UnhideEnd::Finished;
        {
            IdleSuspension suspended(*this);
            end = guardedUnhide();
        }
        if (end == UnhideEnd::Finished) runExtras(Request::Unhide);
    });
}

void ActivationSequence::exitStealth() {
    recordingAfter([&] {
        IdleSuspension suspended(*this);
        links_.trayIcon.showTrayIcon();
    });
}

template <class Intent>
void ActivationSequence::recordingAfter(Intent&& intent) {
    // Recorded when the intent returns and when an error leaves it. What is not an error (the
    // program's death) leaves at once, as a crash does, with nothing written after.
    try {
        intent();
    } catch (const std::exception&) {
        recordHiddenWindows();
        throw;
    }
    recordHiddenWindows();
}

void ActivationSequence::recordHiddenWindows() {
    try {
        links_.journal.record(links_.engine.state().hiddenWindows);
    } catch (const std::exception&) {
        links_.absorbedError(std::current_exception());
    }
}

void ActivationSequence::hideSequence(ActivationSource source, Action action) {
    if (action == Action::DoNothing || action == Action::NoneSelected) return;
    engine::WindowEngine& engine = links_.engine;
    engine::WindowActions& actions = engine.actions();
    markDecoyWindow(links_.decoy, engine.state());
    actions.closeOwnWindowsForHide();
    // The actions answer whether they ran to their end; what they did stays either way.
    switch (action) {
        case Action::HideAll: actions.hideAllWindows(); break;
        case Action::HideActive: actions.hideActiveApplication(source); break;
        case Action::CloseAll: actions.closeAllWindows(); break;
        case Action::CloseActive: actions.closeActiveWindow(source); break;
        case Action::DoNothing:
        case Action::NoneSelected: break;
    }
    engine.state().visibleWindows.clear();
    if (settings::actsOnActiveWindow(action)) {
        engine.inventory().refreshInventory();
        focusStep();
    }
    launchDecoy();
}

void ActivationSequence::undoFailedHide(std::size_t takenFrom) {
    // Whatever went wrong, the user gets back what this hide took. An error is no way around
    // the unlock prompt: what the password guards from before stays hidden.
    if (links_.password.guardsHiddenWindows(links_.options.requirePassword))
        links_.engine.hiddenWindows().restoreWindowsFrom(takenFrom);
    else
        links_.engine.hiddenWindows().restoreWindows();
}

ActivationSequence::UnhideEnd ActivationSequence::guardedUnhide() {
    engine::WindowEngine& engine = links_.engine;
    // Only a restore the password allowed may be repeated after an error.
    bool restoreAllowed = false;
    try {
        if (engine.state().hiddenWindows.empty()) return UnhideEnd::Finished;
        if (!password::hiddenWindowsWaitForUnlock(/*windowsHidden=*/true, links_.options.requirePassword)) {
            restoreAllowed = true;
            engine.hiddenWindows().restoreWindows();
            return UnhideEnd::Finished;
        }
        switch (links_.unlockPrompt.askToUnlock()) {
            case UnlockAnswer::Unlocked:
                restoreAllowed = true;
                engine.hiddenWindows().restoreWindows();
                return UnhideEnd::Finished;
            case UnlockAnswer::Mismatch: return UnhideEnd::Mismatch;
            case UnlockAnswer::Cancelled: return UnhideEnd::Finished;
            case UnlockAnswer::PromptOpen: return UnhideEnd::Reentered;
        }
        return UnhideEnd::Finished;
    } catch (const std::exception&) {
        links_.absorbedError(std::current_exception());
        if (restoreAllowed) engine.hiddenWindows().restoreWindows();
        return UnhideEnd::Finished;
    }
}

void ActivationSequence::focusStep() {
    platform::WindowPort& windows = links_.windows;
    for (const engine::WindowEntry& entry : links_.engine.state().visibleWindows.entries()) {
        const WindowId window = entry.window;
        if (isWindowMinimized(window)) continue;
        windows.setForegroundWindow(window);
        return;
    }
}

bool ActivationSequence::isWindowMinimized(WindowId window) {
    const auto state = links_.windows.showState(window);
    return !state || *state == platform::ShowState::Minimized;
}

void ActivationSequence::launchDecoy() {
    links_.decoy.launchDecoy(extras::DecoyOptions{links_.options.useDecoy, links_.options.decoyProgram});
    markDecoyWindow(links_.decoy, links_.engine.state());
}

void ActivationSequence::runExtras(Request request) {
    if (links_.options.chosenAction() == Action::DoNothing) return;
    const bool nothingHidden = request == Request::Unhide && links_.engine.state().hiddenWindows.empty();
    links_.extras.runExtras(links_.options,
                            nothingHidden ? extras::ExtrasScope::CleanupOnly : extras::ExtrasScope::Everything);
}

}  // namespace umbrix::activation

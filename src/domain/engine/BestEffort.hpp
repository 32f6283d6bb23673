#pragma once
// The window actions are best effort: an unexpected failure ends an action where it was, keeps
// what it had done and recorded, and is answered with false. Its line goes to the program's log
// of dropped errors through the engine's FailureLog: this is the one place where the engine
// absorbs such a failure.
#include <exception>
#include <string_view>
#include <utility>

#include "engine/EngineLinks.hpp"

namespace umbrix::engine {

// Runs `body`; true when it ran to its end. `step` names it in the log.
template <class Body>
bool runBestEffort(FailureLog& log, std::string_view step, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        log.bestEffortFailed(step, error);
        return false;
    }
}

// Runs `body` for its answer; on a failure logs it, runs `recover` and answers false.
template <class Body, class Recover>
bool runBestEffort(FailureLog& log, std::string_view step, Body&& body, Recover&& recover) {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        log.bestEffortFailed(step, error);
        std::forward<Recover>(recover)();
        return false;
    }
}

}  // namespace umbrix::engine

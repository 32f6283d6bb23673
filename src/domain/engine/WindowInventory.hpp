#pragma once
// The inventory of the user's windows: every top-level window that passes the filter chain,
// with its title and executable, top of the Z order first. Rebuilt from nothing on every
// refresh; one process snapshot serves a whole refresh.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineLinks.hpp"
#include "engine/EngineState.hpp"
#include "engine/ProcessTable.hpp"
#include "platform/Platform.hpp"

namespace umbrix::engine {

class WindowInventory {
public:
    WindowInventory(platform::Platform ports, EngineLinks links, EngineState& state);

    // Empties the handle array and rebuilds the visible-window list.
    void refreshInventory();

    // "Refresh..." of the visible-window list: refreshInventory under the hourglass.
    void refreshWindowList();

    // True for the program's own window title as it is now and "Program Manager", in any letter
    // case.
    bool excludeWindow(std::string_view title);

    // True when a window exclusion has this title (any letter case); the first such exclusion
    // takes the window's handle text.
    bool excludeListWindows(platform::WindowId aHWND, std::string_view S);

    // True only when the compositor answers and reports the window cloaked.
    bool isCloaked(platform::WindowId handle);

    // The executable of the window's process, from a snapshot of its own.
    std::string windowProcessPath(platform::WindowId handle);

    // The enumeration callback: collects the handle and asks for more.
    bool collectWindow(platform::WindowId handle);

    // THandleArray: the handles of the last enumeration, in Z order.
    const std::vector<platform::WindowId>& handles() const { return handles_; }

    // How many times the visible-window list has been rebuilt: the main window's icons follow it.
    std::uint64_t refreshes() const { return refreshes_; }

private:
    std::string windowProcessPath(platform::WindowId handle, ProcessTable& processes);
    bool isBdsExecutable(std::string_view path);

    platform::Platform ports_;
    EngineLinks links_;
    EngineState& state_;
    std::vector<platform::WindowId> handles_;
    std::uint64_t refreshes_ = 0;
};

}  // namespace umbrix::engine

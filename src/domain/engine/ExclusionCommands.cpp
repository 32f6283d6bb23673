#include "engine/ExclusionCommands.hpp"

#include "engine/ExclusionRules.hpp"
#include "engine/HandleText.hpp"

namespace umbrix::engine {

ExclusionCommands::ExclusionCommands(platform::TextPort& text, EngineState& state) : text_(text), state_(state) {}

void ExclusionCommands::excludeWindow(platform::WindowId window) {
    const auto& visible = state_.visibleWindows.entries();
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if (visible[i].window != window) continue;
        const WindowEntry entry = visible[i];
        const std::string handle = handleText(entry.window);
        auto& exclusions = state_.exclusions;
        if (!findApplicationExclusion(text_, exclusions, entry.processPath))
            exclusions.applications.append(ApplicationExclusion{entry.processPath, handle});
        if (hasWindowExclusionWithHandle(exclusions, handle)) return;
        exclusions.windows.append(WindowExclusion{handle, entry.title, entry.processPath});
        state_.visibleWindows.removeAt(i);
        return;
    }
}

void ExclusionCommands::removeWindowExclusion(std::size_t index) {
    auto& windows = state_.exclusions.windows;
    if (index >= windows.size()) return;
    const WindowExclusion exclusion = windows[index];
    state_.visibleWindows.append(
        WindowEntry{windowFromHandleText(exclusion.handleText), exclusion.title, exclusion.processPath});
    windows.removeAt(index);
    if (auto application = findApplicationExclusion(text_, state_.exclusions, exclusion.processPath))
        state_.exclusions.applications.removeAt(*application);
}

void ExclusionCommands::clearWindowExclusions() { state_.exclusions.windows.clear(); }

void ExclusionCommands::addApplicationExclusion(const std::string& applicationPath) {
    if (findApplicationExclusion(text_, state_.exclusions, applicationPath)) return;
    state_.exclusions.applications.append(ApplicationExclusion{applicationPath, kBrowsedApplication});
}

void ExclusionCommands::removeApplicationExclusion(std::size_t index) {
    state_.exclusions.applications.removeAt(index);
}

}  // namespace umbrix::engine

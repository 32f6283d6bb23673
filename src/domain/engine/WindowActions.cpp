#include "engine/WindowActions.hpp"

#include <algorithm>
#include <vector>

#include "common/TextCompare.hpp"
#include "engine/BestEffort.hpp"
#include "engine/ExclusionRules.hpp"
#include "engine/HiddenStacking.hpp"
#include "engine/HideTime.hpp"
#include "engine/KnownTexts.hpp"

namespace umbrix::engine {

using platform::ShowCommand;
using platform::WindowId;

WindowActions::WindowActions(platform::Platform ports, EngineLinks links, EngineState& state,
                             WindowInventory& inventory, HiddenWindowGuard& guard)
    : ports_(ports), links_(links), state_(state), inventory_(inventory), guard_(guard) {}

void WindowActions::closeOwnWindowsForHide() {
    if (state_.options.alwaysHideTrayIcon) links_.trayIcon.removeTrayIcon();
    if (links_.lockdown.hasAdministratorRights())
        links_.lockdown.setTaskManagerDisabled(state_.options.disableTaskManager);
    links_.programWindows.closeForHide();
}

bool WindowActions::isOwnTitleOrDesktop(std::string_view title) {
    return sameText(ports_.text, title, links_.programWindows.ownWindowTitle()) ||
           sameText(ports_.text, title, kProgramManager);
}

bool WindowActions::isNeverHidden(std::string_view title) {
    return isOwnTitleOrDesktop(title) || sameText(ports_.text, title, kCacheManager);
}

// A click on the panic button has made the button the foreground window, so the window the
// user worked in is the one recorded before the click. Any other start (a hotkey above all)
// leaves the user's window in the foreground, whether or not a panic window exists.
WindowId WindowActions::activeTarget(ActivationSource source) {
    if (source == ActivationSource::PanicButton) return links_.foregroundHistory.lastActiveHandle();
    return ports_.windows.foregroundWindow();
}

// The record comes first: if the hide then fails half-way, the list still leads back to the
// window; a record of a window that was not hidden after all only costs a harmless show later.
void WindowActions::hideAndRecord(HiddenWindowEntry entry) {
    const WindowId window = entry.window;
    state_.hiddenWindows.append(std::move(entry));
    showHideWindow(ShowFlag::Hide, window);
}

void WindowActions::prepareHide(std::vector<HiddenWindowEntry>& toHide, WindowId active) {
    noteStackingOrder(ports_.windows, state_.hiddenWindows, toHide, active);
    links_.hideJournal.aboutToHide(state_.hiddenWindows, toHide);
}

bool WindowActions::hideAllWindows() {
    return runBestEffort(links_.failures, "hide all windows", [&] {
        links_.programWindows.closeBeforeAction();
        inventory_.refreshInventory();
        std::vector<HiddenWindowEntry> toHide;
        for (const WindowEntry& entry : state_.visibleWindows.entries()) {
            if (isNeverHidden(entry.title)) continue;
            if (skippedByExclusionMode(ports_.text, state_.exclusions, exclusionMode(), entry)) continue;
            toHide.push_back(HiddenWindowEntry{.window = entry.window, .title = entry.title});
        }
        if (toHide.empty()) return;
        // The hide's time, taken once for all its windows.
        const HideTime time = dateAndTimeNow(ports_.clock);
        for (HiddenWindowEntry& entry : toHide) entry.time = time;
        // A click on the program's own window has made it the active window; the user's is the
        // one before it.
        WindowId active = ports_.windows.foregroundWindow();
        if (active && links_.programWindows.isOwnWindow(active)) active = links_.foregroundHistory.lastActiveHandle();
        prepareHide(toHide, active);
        hideAndRecordTogether(std::move(toHide));
    });
}

// The windows of one hide go together, so that each program hides its windows as fast as it
// can instead of one round trip after another. Should that fail, each window goes on its own
// with its own recovery; hiding a window that is hidden already changes nothing.
void WindowActions::hideAndRecordTogether(std::vector<HiddenWindowEntry> toHide) {
    std::vector<WindowId> handles;
    for (HiddenWindowEntry& entry : toHide) {
        handles.push_back(entry.window);
        state_.hiddenWindows.append(std::move(entry));
    }
    const bool hidden = runBestEffort(links_.failures, "hide windows together", [&] {
        if (state_.options.alwaysHidePanicButton) links_.programWindows.hideOwnWindowsFromDesktop();
        std::vector<WindowId> windows;
        for (const WindowId window : handles) {
            if (!links_.programWindows.isOwnWindow(window)) windows.push_back(window);
        }
        ports_.windows.showWindows(windows, ShowCommand::Hide);
    });
    if (hidden) return;
    for (const WindowId window : handles) showHideWindow(ShowFlag::Hide, window);
}

bool WindowActions::hideActiveApplication(ActivationSource source) {
    return runBestEffort(links_.failures, "hide the active application", [&] {
        links_.programWindows.closeBeforeAction();
        const WindowId target = activeTarget(source);
        const std::string title = ports_.windows.windowText(target);
        if (title.empty() || isNeverHidden(title) || !ports_.windows.isWindowVisible(target)) return;
        const auto process = ports_.windows.windowProcessId(target);
        // The other windows of the same application, from the end of the list as last refreshed.
        std::vector<WindowId> siblings;
        if (state_.options.hideParentWindows && process) {
            const std::vector<WindowEntry> entries = state_.visibleWindows.entries();
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
                if (entry->window != target && isSameProcess(entry->window, *process))
                    siblings.push_back(entry->window);
            }
        }
        const HideTime time = dateAndTimeNow(ports_.clock);
        std::vector<HiddenWindowEntry> toHide{HiddenWindowEntry{.window = target, .title = title, .time = time}};
        for (const WindowId sibling : siblings) toHide.push_back(HiddenWindowEntry{.window = sibling, .time = time});
        prepareHide(toHide, target);

        hideAndRecord(std::move(toHide.front()));
        for (std::size_t i = 1; i < toHide.size(); ++i) {
            const WindowId window = toHide[i].window;
            if (!ports_.windows.isWindowVisible(window)) continue;
            toHide[i].title = ports_.windows.windowText(window);
            if (toHide[i].title.empty() || isNeverHidden(toHide[i].title)) continue;
            hideAndRecord(std::move(toHide[i]));
        }
    });
}

bool WindowActions::closeAllWindows() {
    return runBestEffort(links_.failures, "close all windows", [&] {
        links_.programWindows.closeBeforeAction();
        inventory_.refreshInventory();
        const std::vector<WindowEntry> entries = state_.visibleWindows.entries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (isOwnTitleOrDesktop(entry->title)) continue;
            if (skippedByExclusionMode(ports_.text, state_.exclusions, exclusionMode(), *entry)) continue;
            // The request goes to the listed window itself: a look-up by title could reach a
            // window of the same title that is excluded or hidden instead.
            ports_.windows.postCloseRequest(entry->window);
        }
    });
}

bool WindowActions::closeActiveWindow(ActivationSource source) {
    return runBestEffort(links_.failures, "close the active window", [&] {
        links_.programWindows.closeBeforeAction();
        const WindowId target = activeTarget(source);
        const std::string title = ports_.windows.windowText(target);
        const auto process = ports_.windows.windowProcessId(target);
        if (title.empty() || sameText(ports_.text, title, kProgramManager) || !ports_.windows.isWindowVisible(target))
            return;
        ports_.windows.postCloseRequest(target);
        if (!state_.options.closeParentWindows || !process) return;

        // The target has its request already; a second one would make an application that asks
        // "save changes?" ask twice.
        const std::vector<WindowEntry> entries = state_.visibleWindows.entries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            const WindowId window = entry->window;
            if (window == target || !ports_.windows.isWindowVisible(window)) continue;
            if (ports_.windows.windowText(window).empty() || !isSameProcess(window, *process)) continue;
            ports_.windows.postCloseRequest(window);
        }
    });
}

bool WindowActions::showHideWindow(ShowFlag flag, WindowId handle) {
    return runBestEffort(
        links_.failures, flag == ShowFlag::Hide ? "hide a window" : "show a window",
        [&] {
            if (state_.options.alwaysHidePanicButton) links_.programWindows.hideOwnWindowsFromDesktop();
            if (flag == ShowFlag::Hide) {
                if (links_.programWindows.isOwnWindow(handle)) return false;
                return ports_.windows.showWindow(handle, ShowCommand::Hide);
            }
            guard_.release(handle);
            ports_.windows.showWindow(handle, ShowCommand::Show);
            if (state_.options.muteAudio) links_.audioMute.switchMuteOff();
            if (state_.options.disableCtrlAltDel) links_.lockdown.liftCtrlAltDelRestrictions();
            return true;
        },
        [&] {
            guard_.release(handle);
            ports_.windows.showWindow(handle, ShowCommand::Show);
            links_.trayIcon.showTrayIcon();
        });
}

void WindowActions::showWindowsTogether(const std::vector<WindowId>& handles) {
    if (handles.empty()) return;
    const bool shown = runBestEffort(links_.failures, "show windows together", [&] {
        if (state_.options.alwaysHidePanicButton) links_.programWindows.hideOwnWindowsFromDesktop();
        for (const WindowId handle : handles) guard_.release(handle);
        ports_.windows.showWindows(handles, ShowCommand::Show);
        if (state_.options.muteAudio) links_.audioMute.switchMuteOff();
        if (state_.options.disableCtrlAltDel) links_.lockdown.liftCtrlAltDelRestrictions();
    });
    if (shown) return;
    for (const WindowId handle : handles) showHideWindow(ShowFlag::Show, handle);
}

bool WindowActions::isSameProcess(WindowId handle, platform::ProcessId pid) {
    auto process = ports_.windows.windowProcessId(handle);
    return process.has_value() && *process == pid;
}

void WindowActions::hideListedWindow(WindowId window) {
    const auto& listed = state_.visibleWindows.entries();
    const auto found =
        std::find_if(listed.begin(), listed.end(), [&](const WindowEntry& entry) { return entry.window == window; });
    if (found == listed.end()) return;
    const WindowEntry entry = *found;
    if (isNeverHidden(entry.title)) return;
    std::vector<HiddenWindowEntry> toHide{
        HiddenWindowEntry{.window = entry.window, .title = entry.title, .time = timeNow(ports_.clock)}};
    noteStackingOrder(ports_.windows, state_.hiddenWindows, toHide, ports_.windows.foregroundWindow());
    hideAndRecord(std::move(toHide.front()));
    // Looked up again: the list is the same unless a collaborator refreshed it meanwhile.
    const auto& entries = state_.visibleWindows.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].window == entry.window) {
            state_.visibleWindows.removeAt(i);
            break;
        }
    }
}

}  // namespace umbrix::engine

#include "ui/main/ExclusionPageModel.hpp"

#include "engine/HandleText.hpp"
#include "ui/main/MainWindowTexts.hpp"

namespace umbrix::ui {

ExclusionPageModel::ExclusionPageModel(engine::WindowEngine& engine, engine::EngineDialogs& dialogs,
                                       SharedContextMenu& menu, platform::IconPort& icons, platform::TextPort& text)
    : engine_(engine), dialogs_(dialogs), menu_(menu), icons_(icons, text) {}

std::vector<ListRow> ExclusionPageModel::visibleWindowRows() {
    icons_.followInventory(engine_.inventory().refreshes());
    std::vector<ListRow> rows;
    for (const engine::WindowEntry& entry : engine_.state().visibleWindows.entries())
        rows.push_back(ListRow{icons_.visibleWindowIcon(entry),
                               {engine::handleText(entry.window), entry.title, entry.processPath}});
    return rows;
}

std::vector<ListRow> ExclusionPageModel::windowExclusionRows() {
    std::vector<ListRow> rows;
    for (const engine::WindowExclusion& entry : engine_.state().exclusions.windows.entries())
        rows.push_back(ListRow{icons_.windowExclusionIcon(entry), {entry.handleText, entry.title, entry.processPath}});
    return rows;
}

std::vector<ListRow> ExclusionPageModel::applicationExclusionRows() {
    std::vector<ListRow> rows;
    for (const engine::ApplicationExclusion& entry : engine_.state().exclusions.applications.entries())
        rows.push_back(ListRow{icons_.applicationExclusionIcon(entry), {entry.applicationPath, entry.secondText}});
    return rows;
}

void ExclusionPageModel::selectVisibleWindow(std::size_t index) {
    visibleSelection_.select(engine_.state().visibleWindows.entries(), index);
}

void ExclusionPageModel::selectWindowExclusion(std::size_t index) {
    windowExclusionSelection_.select(engine_.state().exclusions.windows.entries(), index);
}

void ExclusionPageModel::selectApplicationExclusion(std::size_t index) {
    applicationSelection_.select(engine_.state().exclusions.applications.entries(), index);
}

std::optional<std::size_t> ExclusionPageModel::selectedVisibleWindow() const {
    return visibleSelection_.indexIn(engine_.state().visibleWindows.entries());
}

std::optional<std::size_t> ExclusionPageModel::selectedWindowExclusion() const {
    return windowExclusionSelection_.indexIn(engine_.state().exclusions.windows.entries());
}

std::optional<std::size_t> ExclusionPageModel::selectedApplicationExclusion() const {
    return applicationSelection_.indexIn(engine_.state().exclusions.applications.entries());
}

void ExclusionPageModel::excludeSelectedWindow() {
    const auto index = selectedVisibleWindow();
    if (!index) return;
    const engine::WindowEntry entry = engine_.state().visibleWindows[*index];
    icons_.followInventory(engine_.inventory().refreshes());
    icons_.windowExcluded(entry, engine::handleText(entry.window));
    engine_.exclusionCommands().excludeWindow(entry.window);
}

void ExclusionPageModel::removeSelectedWindowExclusion() {
    const auto& exclusions = engine_.state().exclusions.windows;
    const auto index = windowExclusionSelection_.indexIn(exclusions.entries());
    if (!index) return;
    icons_.followInventory(engine_.inventory().refreshes());
    icons_.exclusionGivenBack(exclusions[*index], engine::windowFromHandleText(exclusions[*index].handleText));
    engine_.exclusionCommands().removeWindowExclusion(*index);
}

void ExclusionPageModel::clearWindowExclusions() { engine_.exclusionCommands().clearWindowExclusions(); }

void ExclusionPageModel::addApplicationExclusionFromFile() {
    const auto file = dialogs_.browseForFile(
        engine::FileDialogRequest{kBrowseDialogTitle, kBrowseDialogFilter, kBrowseDialogDefaultExtension});
    if (file) engine_.exclusionCommands().addApplicationExclusion(*file);
}

void ExclusionPageModel::removeSelectedApplicationExclusion() {
    if (auto index = applicationSelection_.indexIn(engine_.state().exclusions.applications.entries()))
        engine_.exclusionCommands().removeApplicationExclusion(*index);
}

void ExclusionPageModel::hideSelectedWindow() {
    if (auto index = selectedVisibleWindow())
        engine_.actions().hideListedWindow(engine_.state().visibleWindows[*index].window);
}

void ExclusionPageModel::enableApplicationCommands() {
    menu_ = SharedContextMenu{.showSelectedWindow = false,
                              .showAllWindows = false,
                              .closeWindow = false,
                              .removeSelected = true,
                              .addApplication = true};
}

void ExclusionPageModel::onApplicationListMouseDown(MouseButton button) {
    if (button == MouseButton::Right) enableApplicationCommands();
}

void ExclusionPageModel::onApplicationListMouseEnter() { enableApplicationCommands(); }

void ExclusionPageModel::onExclusionModeChanged() { activePage_ = engine_.state().options.exclusionMode; }

}  // namespace umbrix::ui

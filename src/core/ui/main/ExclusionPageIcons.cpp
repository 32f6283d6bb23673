#include "ui/main/ExclusionPageIcons.hpp"

namespace umbrix::ui {

ExclusionPageIcons::ExclusionPageIcons(platform::IconPort& icons, platform::TextPort& text)
    : icons_(icons), text_(text) {}

int ExclusionPageIcons::fileIcon(std::string_view path) {
    if (path.empty()) return 0;
    const std::string key = text_.upperCase(path);
    if (auto known = iconByPath_.find(key); known != iconByPath_.end()) return known->second;
    if (iconlessThisRefresh_.count(key) != 0) return 0;
    if (imageList_ == platform::ImageListId{}) imageList_ = icons_.createImageList();
    auto index = icons_.addSmallFileIcon(imageList_, path);
    if (!index) {
        iconlessThisRefresh_.insert(key);
        return 0;
    }
    iconByPath_.emplace(key, *index);
    return *index;
}

void ExclusionPageIcons::followInventory(std::uint64_t refreshes) {
    if (refreshes == refreshes_) return;
    refreshes_ = refreshes;
    iconlessThisRefresh_.clear();
    givenBackIcons_.clear();
}

int ExclusionPageIcons::visibleWindowIcon(const engine::WindowEntry& entry) {
    if (auto givenBack = givenBackIcons_.find(entry.window); givenBack != givenBackIcons_.end())
        return givenBack->second;
    return fileIcon(entry.processPath);
}

int ExclusionPageIcons::windowExclusionIcon(const engine::WindowExclusion& exclusion) const {
    auto known = windowExclusionIcons_.find(Key{exclusion.title, exclusion.processPath});
    return known == windowExclusionIcons_.end() ? 0 : known->second;
}

int ExclusionPageIcons::applicationExclusionIcon(const engine::ApplicationExclusion& exclusion) const {
    auto known = applicationExclusionIcons_.find(Key{exclusion.applicationPath, exclusion.secondText});
    return known == applicationExclusionIcons_.end() ? 0 : known->second;
}

void ExclusionPageIcons::windowExcluded(const engine::WindowEntry& entry, const std::string& handleText) {
    const int icon = visibleWindowIcon(entry);
    windowExclusionIcons_[Key{entry.title, entry.processPath}] = icon;
    applicationExclusionIcons_.try_emplace(Key{entry.processPath, handleText}, icon);
}

void ExclusionPageIcons::exclusionGivenBack(const engine::WindowExclusion& exclusion, platform::WindowId window) {
    givenBackIcons_[window] = windowExclusionIcon(exclusion);
}

}  // namespace umbrix::ui

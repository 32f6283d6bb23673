#pragma once
// The small icons of the exclusion page's lists, in one image list whose index 0 is the neutral
// icon. A visible window shows its executable's icon, looked up as the list is filled; windows of
// one executable share it. An exclusion shows the icon its window had when the user excluded it;
// one read from the exclusion file or browsed for shows the neutral icon, and so does a window
// given back from such an exclusion until the inventory is next rebuilt.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/ExclusionList.hpp"
#include "engine/WindowEntry.hpp"
#include "platform/IconPort.hpp"
#include "platform/TextPort.hpp"
#include "platform/WindowId.hpp"

namespace umbrix::ui {

class ExclusionPageIcons {
public:
    ExclusionPageIcons(platform::IconPort& icons, platform::TextPort& text);

    // The image list the lists show; none until the first icon was looked up.
    platform::ImageListId imageList() const { return imageList_; }

    // The index of the file's small icon; 0 (the neutral icon) on any failure. A file asked in
    // vain is asked again once the inventory has been rebuilt: it may have its icon by then.
    int fileIcon(std::string_view path);

    // The inventory has been rebuilt `refreshes` times: a count that has moved on starts a new
    // round of look-ups and ends the neutral icons of windows given back.
    void followInventory(std::uint64_t refreshes);

    int visibleWindowIcon(const engine::WindowEntry& entry);
    int windowExclusionIcon(const engine::WindowExclusion& exclusion) const;
    int applicationExclusionIcon(const engine::ApplicationExclusion& exclusion) const;

    // The user excludes this visible window, whose application exclusion takes its handle text.
    void windowExcluded(const engine::WindowEntry& entry, const std::string& handleText);
    // The user gives this exclusion back to the visible windows as this window.
    void exclusionGivenBack(const engine::WindowExclusion& exclusion, platform::WindowId window);

private:
    using Key = std::pair<std::string, std::string>;

    platform::IconPort& icons_;
    platform::TextPort& text_;
    platform::ImageListId imageList_;
    std::map<std::string, int> iconByPath_;  // upper-cased path -> index in the image list
    std::unordered_set<std::string> iconlessThisRefresh_;  // asked in vain since the last rebuild
    std::uint64_t refreshes_ = 0;
    std::map<Key, int> windowExclusionIcons_;  // by title and executable
    std::map<Key, int> applicationExclusionIcons_;  // by executable and second text
    std::map<platform::WindowId, int> givenBackIcons_;  // until the next rebuild
};

}  // namespace umbrix::ui

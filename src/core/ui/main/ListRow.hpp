#pragma once
// A row of one of the main window's lists as it is shown: its icon and its column texts.
#include <string>
#include <vector>

namespace umbrix::ui {

struct ListRow {
    int image = -1;  // the icon's index in the page's image list; -1: the list shows no icons
    std::vector<std::string> texts;  // the columns, left to right

    friend bool operator==(const ListRow&, const ListRow&) = default;
};

}  // namespace umbrix::ui

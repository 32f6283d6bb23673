#pragma once
// "Visible windows": the windows anyone can see on the left, the exclusions on the right with
// ">>" and "<<" between; of the two exclusion lists, the exclusion mode's shows.
#include <functional>

#include "platform/IconPort.hpp"
#include "views/main/MainPageView.hpp"

namespace umbrix::win32 {

class VisibleWindowsPageView final : public MainPageView {
public:
    // `icons`: the image list of the windows' small icons.
    VisibleWindowsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi,
                           std::function<HIMAGELIST()> icons);

    void fillLists() override;
    void show(bool shown) override;
    void onDpiChanged(int dpi, int previousDpi) override;
    bool onNotify(const NMHDR& header) override;
    bool onContextMenu(HWND control, LPARAM where) override;

private:
    int place(const ui::layout::Rect& area) override;

    std::function<HIMAGELIST()> icons_;
    HWND visibleHeading_;
    HWND visibleList_;
    HWND exclusionHeading_;
    HWND excludeButton_;
    HWND includeButton_;
    HWND windowExclusionList_;
    HWND applicationExclusionList_;
};

}  // namespace umbrix::win32

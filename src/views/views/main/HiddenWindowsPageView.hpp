#pragma once
// "Hidden windows": the windows the program has hidden, over "Show selected window" and "Show
// all windows".
#include "views/main/MainPageView.hpp"

namespace umbrix::win32 {

class HiddenWindowsPageView final : public MainPageView {
public:
    HiddenWindowsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi);

    void fillLists() override;
    void onDpiChanged(int dpi, int previousDpi) override;
    bool onNotify(const NMHDR& header) override;
    bool onContextMenu(HWND control, LPARAM where) override;

private:
    int place(const ui::layout::Rect& area) override;

    HWND hiddenList_;
    HWND showSelectedButton_;
    HWND showAllButton_;
};

}  // namespace umbrix::win32

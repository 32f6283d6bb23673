#include "views/main/HiddenWindowsPageView.hpp"

#include "views/main/ListViews.hpp"

namespace umbrix::win32 {

HiddenWindowsPageView::HiddenWindowsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi)
    : MainPageView(ui::MainPage::HiddenWindows, host, instance, area, nextId) {
    hiddenList_ = addListView(controls_, {{L"Handle", 90}, {L"Title", 250}, {L"Date and Time", 160}}, dpi);
    showSelectedButton_ = controls_.addButton(L"Show &selected window", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
        host.model().showSelectedHiddenWindow();
        host.refresh();
    });
    showAllButton_ = controls_.addButton(L"Show &all windows", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
        host.model().showAllHiddenWindows();
        host.refresh();
    });
}

void HiddenWindowsPageView::fillLists() {
    beginFill(hiddenList_);
    for (const auto& row : model().hiddenWindowsPage().rows()) addRow(hiddenList_, row.image, row.texts);
    endFill(hiddenList_, model().hiddenWindowsPage().selectedHiddenWindow());
}

int HiddenWindowsPageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    // The list over its two buttons, which stand at the page's bottom.
    const Size showSelected = sizer().button(showSelectedButton_);
    const Size showAll = sizer().button(showAllButton_);
    const int buttonHeight = largest({showSelected.height, showAll.height});
    const int gap = scaled(spacing::kMargin);
    put(hiddenList_, inset(area, 0, 0, 0, buttonHeight + gap));
    Row buttons({area.x, area.bottom() - buttonHeight, area.width, buttonHeight}, scaled(spacing::kMargin));
    put(showSelectedButton_, buttons.add(showSelected, Align::Start));
    put(showAllButton_, buttons.add(showAll, Align::Start));
    fillLastColumn(hiddenList_);
    return area.bottom() - gap;  // the list takes the height there is
}

void HiddenWindowsPageView::onDpiChanged(int dpi, int previousDpi) { scaleColumns(hiddenList_, dpi, previousDpi); }

bool HiddenWindowsPageView::onNotify(const NMHDR& header) {
    if (header.code != LVN_ITEMCHANGED || header.hwndFrom != hiddenList_ || host_.filling()) return false;
    if (const auto row = userSelection(reinterpret_cast<const NMLISTVIEW&>(header)))
        model().hiddenWindowsPage().selectHiddenWindow(*row);
    return true;
}

bool HiddenWindowsPageView::onContextMenu(HWND control, LPARAM where) {
    if (control != hiddenList_) return false;
    showListMenu(model(), ui::MainList::HiddenWindows, host_.frame(), control, where);
    return true;
}

}  // namespace umbrix::win32

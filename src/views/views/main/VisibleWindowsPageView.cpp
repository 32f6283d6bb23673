#include "views/main/VisibleWindowsPageView.hpp"

#include "views/main/ListViews.hpp"

namespace umbrix::win32 {

namespace {
// The visible-window list's share of the page's width.
constexpr int kVisibleListPercent = 55;
}  // namespace

VisibleWindowsPageView::VisibleWindowsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi,
                                               std::function<HIMAGELIST()> icons)
    : MainPageView(ui::MainPage::VisibleWindows, host, instance, area, nextId), icons_(std::move(icons)) {
    visibleHeading_ =
        controls_.add(WC_STATICW, L"These windows will be hidden or closed", SS_LEFT, 0, FontRole::Heading);
    visibleList_ = addListView(controls_, {{L"Window ID", 80}, {L"Window title", 220}, {L"Owner process", 240}}, dpi);
    exclusionHeading_ = controls_.add(WC_STATICW, L"Exclusion list (these windows will not be affected)", SS_LEFT, 0,
                                      FontRole::Heading);
    auto& exclusions = host.model().exclusionPage();
    excludeButton_ = controls_.addButton(L">>", WS_TABSTOP | BS_PUSHBUTTON, [&host, &exclusions] {
        exclusions.excludeSelectedWindow();
        host.refresh();
    });
    includeButton_ = controls_.addButton(L"<<", WS_TABSTOP | BS_PUSHBUTTON, [&host, &exclusions] {
        exclusions.removeSelectedWindowExclusion();
        host.refresh();
    });
    windowExclusionList_ = addListView(controls_, {{L"Process Id", 80}, {L"Window", 160}, {L"Process", 200}}, dpi);
    applicationExclusionList_ = addListView(controls_, {{L"Application", 260}, {L"Process ID", 90}}, dpi);
}

void VisibleWindowsPageView::fillLists() {
    auto& exclusions = model().exclusionPage();
    // The rows first: their icons go into the image list as they are looked up.
    const std::vector<ui::ListRow> visible = exclusions.visibleWindowRows();
    const std::vector<ui::ListRow> windows = exclusions.windowExclusionRows();
    const std::vector<ui::ListRow> applications = exclusions.applicationExclusionRows();
    const HIMAGELIST icons = icons_ ? icons_() : nullptr;
    for (HWND list : {visibleList_, windowExclusionList_, applicationExclusionList_}) {
        ListView_SetImageList(list, icons, LVSIL_SMALL);
        beginFill(list);
    }
    for (const auto& row : visible) addRow(visibleList_, row.image, row.texts);
    for (const auto& row : windows) addRow(windowExclusionList_, row.image, row.texts);
    for (const auto& row : applications) addRow(applicationExclusionList_, row.image, row.texts);
    endFill(visibleList_, exclusions.selectedVisibleWindow());
    endFill(windowExclusionList_, exclusions.selectedWindowExclusion());
    endFill(applicationExclusionList_, exclusions.selectedApplicationExclusion());
}

void VisibleWindowsPageView::show(bool shown) {
    controls_.show(shown);
    // Of the two exclusion lists, the exclusion mode's.
    const int exclusionPage = model().exclusionPage().activePage();
    ShowWindow(windowExclusionList_, shown && exclusionPage == 0 ? SW_SHOWNA : SW_HIDE);
    ShowWindow(applicationExclusionList_, shown && exclusionPage == 1 ? SW_SHOWNA : SW_HIDE);
}

int VisibleWindowsPageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const Columns columns = splitColumns(area, kVisibleListPercent, scaled(spacing::kMargin));
    // The headings wrap as their columns narrow; both columns start below the taller one.
    const int headingHeight =
        largest({sizer().label(visibleHeading_).height, sizer().wrappedHeight(visibleHeading_, columns.first.width),
                 sizer().wrappedHeight(exclusionHeading_, columns.second.width)});
    Column left(columns.first, scaled(spacing::kRelated));
    put(visibleHeading_, left.add(headingHeight));
    put(visibleList_, left.rest());

    Column right(columns.second, scaled(spacing::kRelated));
    put(exclusionHeading_, right.add(headingHeight));
    const Size exclude = sizer().compactButton(excludeButton_);
    const Size include = sizer().compactButton(includeButton_);
    const Size arrow{largest({exclude.width, include.width}), largest({exclude.height, include.height})};
    Row buttons(right.add(arrow.height), scaled(spacing::kRelated) * 2);
    put(excludeButton_, buttons.add(arrow, Align::Start));
    put(includeButton_, buttons.add(arrow, Align::Start));
    right.skip(scaled(spacing::kRowGap) - scaled(spacing::kRelated));
    for (HWND list : {windowExclusionList_, applicationExclusionList_}) put(list, right.rest());

    for (HWND list : {visibleList_, windowExclusionList_, applicationExclusionList_}) fillLastColumn(list);
    return area.bottom() - scaled(spacing::kMargin);  // the lists take the height there is
}

void VisibleWindowsPageView::onDpiChanged(int dpi, int previousDpi) {
    for (HWND list : {visibleList_, windowExclusionList_, applicationExclusionList_})
        scaleColumns(list, dpi, previousDpi);
}

bool VisibleWindowsPageView::onNotify(const NMHDR& header) {
    if (header.code != LVN_ITEMCHANGED || host_.filling()) return false;
    const auto row = userSelection(reinterpret_cast<const NMLISTVIEW&>(header));
    auto& exclusions = model().exclusionPage();
    if (header.hwndFrom == visibleList_) {
        if (row) exclusions.selectVisibleWindow(*row);
    } else if (header.hwndFrom == windowExclusionList_) {
        if (row) exclusions.selectWindowExclusion(*row);
    } else if (header.hwndFrom == applicationExclusionList_) {
        if (row) exclusions.selectApplicationExclusion(*row);
    } else {
        return false;
    }
    return true;
}

bool VisibleWindowsPageView::onContextMenu(HWND control, LPARAM where) {
    ui::MainList which{};
    if (control == visibleList_)
        which = ui::MainList::VisibleWindows;
    else if (control == windowExclusionList_)
        which = ui::MainList::WindowExclusions;
    else if (control == applicationExclusionList_)
        which = ui::MainList::ApplicationExclusions;
    else
        return false;
    showListMenu(model(), which, host_.frame(), control, where);
    return true;
}

}  // namespace umbrix::win32

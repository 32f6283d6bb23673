#include "views/main/AboutPageView.hpp"

#include "ResourceIds.h"

namespace umbrix::win32 {

namespace {
constexpr int kLogoSize = 48;  // at 96 dots per inch
}  // namespace

AboutPageView::AboutPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId)
    : MainPageView(ui::MainPage::About, host, instance, area, nextId), instance_(instance) {
    title_ = controls_.add(WC_STATICW, L"Umbrix 7.1", SS_LEFT | SS_NOPREFIX, 0, FontRole::Title);
    logo_ = controls_.add(WC_STATICW, L"", SS_ICON | SS_REALSIZECONTROL);
    // The update check comes with its own window; until then the button does nothing.
    checkForUpdatesButton_ = controls_.addButton(L"Check for &updates...", WS_TABSTOP | BS_PUSHBUTTON, [] {});
    loadLogo();
}

AboutPageView::~AboutPageView() {
    if (logoIcon_) DestroyIcon(logoIcon_);
}

void AboutPageView::loadLogo() {
    const int size = scaled(kLogoSize);
    HICON logo = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_UMBRIX), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!logo) return;  // the title goes on alone
    if (logoIcon_) DestroyIcon(logoIcon_);
    logoIcon_ = logo;
    SendMessageW(logo_, STM_SETICON, reinterpret_cast<WPARAM>(logoIcon_), 0);
}

void AboutPageView::onDpiChanged(int, int) { loadLogo(); }

int AboutPageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const int gap = scaled(spacing::kMargin);
    const int logoSize = scaled(kLogoSize);
    Column column(area, gap);
    Row top(column.add(logoSize), gap);
    put(logo_, top.add(logoSize));
    put(title_, top.add({top.rest().width, sizer().label(title_).height}, Align::Centre));
    put(checkForUpdatesButton_, column.add(sizer().button(checkForUpdatesButton_), Align::Start));
    return column.bottom();
}

}  // namespace umbrix::win32

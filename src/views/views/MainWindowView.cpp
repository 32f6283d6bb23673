#include "views/MainWindowView.hpp"

#include <algorithm>
#include <string>

#include "views/main/AboutPageView.hpp"
#include "views/main/HiddenWindowsPageView.hpp"
#include "views/main/OptionsPageView.hpp"
#include "views/main/SetupPageView.hpp"
#include "views/main/VisibleWindowsPageView.hpp"
#include "views/main/WelcomePageView.hpp"
#include "win32/ScreenPixels.hpp"
#include "win32/Utf16.hpp"

namespace umbrix::win32 {

namespace {
// The end-to-end tests find the window by its class.
constexpr wchar_t kMainWindowClass[] = L"UmbrixMainWindow";

// The window's first size and the least the user may size it to, at 96 dots per inch.
constexpr int kWidth = 860;
constexpr int kHeight = 560;
constexpr int kMinWidth = 560;
constexpr int kMinHeight = 380;
// The language list is at least this wide, at 96 dots per inch.
constexpr int kLanguageListMinWidth = 140;

// What a navigation entry shows while the pane is closed to its narrow width.
const wchar_t* shortCaption(ui::MainPage page) {
    switch (page) {
        case ui::MainPage::VisibleWindows: return L"Vis";
        case ui::MainPage::HiddenWindows: return L"Hid";
        case ui::MainPage::Setup: return L"Set";
        case ui::MainPage::Options: return L"Opt";
        case ui::MainPage::About: return L"Abt";
        case ui::MainPage::Welcome: return L"Wel";
    }
    return L"";
}

void put(HWND control, const ui::layout::Rect& bounds) {
    MoveWindow(control, bounds.x, bounds.y, std::max(bounds.width, 0), std::max(bounds.height, 0), TRUE);
}
}  // namespace

MainWindowView::MainWindowView(ui::MainWindow& window, ImageListLookup imageListOf)
    : ModelessWindowView(window), window_(window), imageListOf_(std::move(imageListOf)) {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
}

MainWindowView::~MainWindowView() {
    window_.setChangeListener(nullptr);
    close();  // the browser control, then the window, go before the fonts its controls draw with
}

void MainWindowView::create(HINSTANCE instance, HWND owner) {
    // Owned by the hidden application window and without WS_EX_APPWINDOW: like every window of
    // the program it has no task bar button and no place in the Alt+Tab list, so nothing on the
    // task bar tells that the program runs.
    const std::wstring caption = widen(window_.caption());
    WindowBase::create(instance, kMainWindowClass, WS_EX_CONTROLPARENT, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                       caption.c_str(), owner, "main window");
    sizer_ = ControlSizer(hwnd());
    dpi_ = static_cast<int>(GetDpiForWindow(hwnd()));
    fonts_.create(dpi_);
    createControls(instance);
    // On a small screen at a large scale the design is larger than the screen: the window takes
    // the work area, and the layout follows its size.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    centreOnScreen(hwnd(), std::min<int>(scaled(kWidth), work.right - work.left),
                   std::min<int>(scaled(kHeight), work.bottom - work.top));
    window_.setChangeListener([this] { refresh(); });
    refresh();
}

void MainWindowView::createControls(HINSTANCE instance) {
    // Made in the order Tab visits them: the pane, the page, then the bottom bar.
    frameControls_ = std::make_unique<ControlSet>(instance, hwnd(), nextId_);
    menuButton_ = frameControls_->addButton(L"", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                            [this] { window_.toggleNavigationPane(); });
    for (const auto& entry : ui::navigationEntries())
        navigationButtons_.push_back(frameControls_->addButton(L"",
                                                               WS_VISIBLE | WS_TABSTOP | BS_PUSHLIKE | BS_RADIOBUTTON,
                                                               [this, page = entry.page] { window_.navigate(page); }));
    banner_ = frameControls_->add(WC_STATICW, L"", WS_VISIBLE | SS_RIGHT | SS_NOPREFIX | SS_ENDELLIPSIS);

    page_.create(instance, hwnd());
    page_.setScrolledHandler([this] { layout(); });
    const HWND area = page_.hwnd();
    MainPageHost& host = *this;
    pages_.push_back(std::make_unique<VisibleWindowsPageView>(host, instance, area, nextId_, dpi_, [this] {
        return imageListOf_ ? imageListOf_(window_.exclusionPage().imageList()) : nullptr;
    }));
    pages_.push_back(std::make_unique<HiddenWindowsPageView>(host, instance, area, nextId_, dpi_));
    pages_.push_back(std::make_unique<SetupPageView>(host, instance, area, nextId_));
    pages_.push_back(std::make_unique<OptionsPageView>(host, instance, area, nextId_));
    pages_.push_back(std::make_unique<AboutPageView>(host, instance, area, nextId_));
    pages_.push_back(std::make_unique<WelcomePageView>(host, instance, area, nextId_, dpi_));

    languageLabel_ = frameControls_->add(WC_STATICW, L"Language", WS_VISIBLE | SS_LEFT);
    languageList_ = frameControls_->add(WC_COMBOBOXW, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                        FontRole::Normal, [this](int code) {
                                            if (code != CBN_SELCHANGE || filling_) return;
                                            const LRESULT index = SendMessageW(languageList_, CB_GETCURSEL, 0, 0);
                                            if (index >= 0) window_.chooseLanguage(static_cast<std::size_t>(index));
                                            refreshSettings();
                                        });
    for (const auto language : ui::languageNames())
        SendMessageW(languageList_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(std::string(language)).c_str()));
    closeButton_ =
        frameControls_->addButton(L"&Close", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, [this] { window_.close(); });
    applyFonts();
}

void MainWindowView::applyFonts() {
    frameControls_->applyFonts(fonts_);
    for (const auto& page : pages_) page->applyFonts(fonts_);
}

MainPageView* MainWindowView::activePage() const {
    for (const auto& page : pages_)
        if (page->page() == window_.activePage()) return page.get();
    return nullptr;
}

std::pair<int, int> MainWindowView::layoutFrame(const RECT& client, int navigationWidth) {
    using namespace ui::layout;
    // The pane: the menu button, then one entry per page.
    SetWindowTextW(menuButton_, window_.navigationOpen() ? L"\u00AB  Menu" : L"\u00BB");
    const int line = sizer_.lineHeight(fonts_.of(FontRole::Normal));
    Column pane({0, 0, navigationWidth, client.bottom}, 0);
    put(menuButton_, pane.add(line + 2 * scaled(spacing::kMenuButtonTextAbove)));
    const auto& entries = ui::navigationEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::wstring caption =
            window_.navigationOpen() ? widen(entries[i].caption) : shortCaption(entries[i].page);
        SetWindowTextW(navigationButtons_[i], caption.c_str());
        SendMessageW(navigationButtons_[i], BM_SETCHECK,
                     window_.activePage() == entries[i].page ? BST_CHECKED : BST_UNCHECKED, 0);
        put(navigationButtons_[i], pane.add(line + 2 * scaled(spacing::kNavigationTextAbove)));
    }

    const int margin = scaled(spacing::kMargin);
    const Rect right = inset({navigationWidth, 0, client.right - navigationWidth, client.bottom}, margin, 0, margin, 0);
    // The banner at the top; the bar at the bottom: "Language" beside the language list on the
    // left, "Close" on the right.
    const Rect banner{right.x, scaled(2 * spacing::kRelated), right.width, sizer_.label(banner_).height};
    put(banner_, banner);
    const Size close = sizer_.button(closeButton_);
    const int barHeight = close.height + 2 * scaled(spacing::kRowGap);
    Row bar(inset({right.x, client.bottom - barHeight, right.width, barHeight}, 0, scaled(spacing::kRowGap), 0,
                  scaled(spacing::kRowGap)),
            scaled(spacing::kRelated));
    put(languageLabel_, bar.add(sizer_.label(languageLabel_), Align::Centre));
    const Size language = sizer_.dropDown(languageList_, scaled(kLanguageListMinWidth));
    const Rect list = bar.add(language, Align::Centre);
    put(languageList_, {list.x, list.y, list.width, sizer_.openDropDownHeight()});
    put(closeButton_, bar.addEnd(close, Align::Centre));
    return {banner.bottom() + scaled(spacing::kRelated), client.bottom - barHeight - scaled(spacing::kRelated)};
}

void MainWindowView::layout() {
    if (!exists()) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int navigationWidth = scaled(window_.navigationWidth());
    const auto [areaTop, areaBottom] = layoutFrame(client, navigationWidth);

    // The page area between the banner and the bar. A page taller than the area scrolls: the
    // scroll bar takes its width from the page, which is laid out again for what is left.
    MoveWindow(page_.hwnd(), navigationWidth, areaTop, std::max<int>(client.right - navigationWidth, 0),
               std::max(areaBottom - areaTop, 0), TRUE);
    MainPageView* active = activePage();
    const int margin = scaled(spacing::kMargin);
    for (int pass = 0; active && pass < 3; ++pass) {
        RECT area{};
        GetClientRect(page_.hwnd(), &area);
        const ui::layout::Rect content =
            ui::layout::inset({0, 0, area.right, area.bottom}, margin, scaled(spacing::kRelated), margin, 0);
        const int contentBottom = active->layout(content, page_.offset());
        if (!page_.setContentHeight(contentBottom + margin)) break;
    }
    for (const auto& page : pages_) page->show(page.get() == active);
    InvalidateRect(hwnd(), nullptr, TRUE);
    RedrawWindow(page_.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindowView::fillSettings() {
    filling_ = true;
    SendMessageW(languageList_, CB_SETCURSEL, window_.selectedLanguage(), 0);
    for (const auto& page : pages_) page->fill();
    filling_ = false;
}

void MainWindowView::refresh() {
    if (!exists()) return;
    SetWindowTextW(banner_, widen(window_.processorBanner()).c_str());
    filling_ = true;
    for (const auto& page : pages_) page->fillLists();
    filling_ = false;
    fillSettings();
    layout();
}

void MainWindowView::refreshSettings() {
    // The lists stay as they are while the user types.
    fillSettings();
}

bool MainWindowView::onControlCommand(HWND control, int code) {
    if (frameControls_->command(control, code)) return true;
    for (const auto& page : pages_)
        if (page->onCommand(control, code)) return true;
    return false;
}

void MainWindowView::beforeClose() {
    for (const auto& page : pages_) page->beforeClose();
}

void MainWindowView::onDpiChanged(int dpi) {
    fonts_.create(dpi);
    applyFonts();
    for (const auto& page : pages_) page->onDpiChanged(dpi, dpi_);
    dpi_ = dpi;
    layout();
}

bool MainWindowView::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_SIZE: layout(); return true;
        case WM_DESTROY:
            // Destroyed other than by close() (its owner went first): the browser control still
            // goes before its window.
            beforeClose();
            return false;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(hwnd(), &client);
            // The system's colours, so that a high-contrast scheme shows as the user chose it.
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            result = 1;
            return true;
        }
        case WM_CTLCOLORSTATIC: {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            return true;
        }
        case WM_COMMAND: {
            if (LOWORD(wParam) == IDCANCEL && !lParam) {  // Escape, through the dialog keys
                window_.close();
                return true;
            }
            const auto control = reinterpret_cast<HWND>(lParam);
            return control && onControlCommand(control, HIWORD(wParam));
        }
        case WM_HSCROLL: return activePage() && activePage()->onScroll(reinterpret_cast<HWND>(lParam));
        case WM_NOTIFY: return activePage() && activePage()->onNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CONTEXTMENU:
            if (activePage()) (void)activePage()->onContextMenu(reinterpret_cast<HWND>(wParam), lParam);
            return true;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {scaled(kMinWidth), scaled(kMinHeight)};
            return true;
        }
        default: return false;
    }
}

}  // namespace umbrix::win32

#include "views/main/WelcomePageView.hpp"

#include <string>

#include "views/BrowserEngine.hpp"
#include "win32/Utf16.hpp"

namespace umbrix::win32 {

WelcomePageView::WelcomePageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi)
    : MainPageView(ui::MainPage::Welcome, host, instance, area, nextId), area_(area), dpi_(dpi) {
    title_ = controls_.add(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, 0, FontRole::Title);
    text_ = controls_.add(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX);
}

void WelcomePageView::fill() {
    const ui::WelcomeDocument& document = model().welcomeDocument();
    std::string text;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        // The page's first heading repeats its title, which shows above the text already.
        if (i == 0 && document.paragraphs[0] == document.title) continue;
        text += (text.empty() ? "" : "\r\n\r\n") + document.paragraphs[i];
    }
    SetWindowTextW(title_, widen(document.title).c_str());
    SetWindowTextW(text_, widen(text).c_str());
    showInBrowser();
}

void WelcomePageView::showInBrowser() {
    if (model().activePage() != ui::MainPage::Welcome) return;
    if (!browserDecided_) {
        browserDecided_ = true;
        if (!canHostBrowser(probeBrowserEngine())) return;
        try {
            browser_ = std::make_unique<WebBrowserHost>(area_);
            browser_->setDpi(dpi_);
        } catch (const std::exception&) {
            host_.reportError(std::current_exception());
            return;
        }
    }
    if (!browser_ || browserOpenings_ == model().welcomeOpenings()) return;
    browserOpenings_ = model().welcomeOpenings();
    try {
        browser_->navigate(fileUrl(widen(model().welcomeDocument().path)));
    } catch (const std::exception&) {
        browser_.reset();
        host_.reportError(std::current_exception());
    }
}

void WelcomePageView::show(bool shown) {
    // The fallback only where there is no browser control.
    controls_.show(shown && !browser_);
    if (browser_) browser_->show(shown);
}

void WelcomePageView::onDpiChanged(int dpi, int) {
    dpi_ = dpi;
    if (browser_) browser_->setDpi(dpi);
}

int WelcomePageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    // The browser control takes the page; the fallback is the title over the text, as long as
    // the text runs.
    if (browser_) {
        browser_->place(RECT{area.x, area.y - offset(), area.right(), area.bottom() - offset()});
        return area.bottom() - scaled(spacing::kMargin);
    }
    Column column(area, scaled(2 * spacing::kRelated));
    put(title_, column.add(largest({sizer().label(title_).height, sizer().wrappedHeight(title_, area.width)})));
    put(text_, column.add(sizer().wrappedHeight(text_, area.width)));
    return column.bottom();
}

}  // namespace umbrix::win32

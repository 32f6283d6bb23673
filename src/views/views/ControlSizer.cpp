#include "views/ControlSizer.hpp"

#include <algorithm>
#include <string>

#include "win32/ScreenPixels.hpp"

namespace umbrix::win32 {

std::wstring controlText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

namespace {

// The text as the control shows it: "&&" is an ampersand, a single "&" underlines the next letter.
std::wstring withoutAccessKey(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// A device context of `control` with `font` selected, for as long as it lives.
class MeasuringContext {
public:
    MeasuringContext(HWND control, HFONT font) : control_(control), dc_(GetDC(control)) {
        if (dc_) previous_ = SelectObject(dc_, font);
    }
    ~MeasuringContext() {
        if (!dc_) return;
        SelectObject(dc_, previous_);
        ReleaseDC(control_, dc_);
    }
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};
}  // namespace

int ControlSizer::scaled(int pixels) const { return scaledPixels(window_, pixels); }

HFONT ControlSizer::fontOf(HWND control) const {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int ControlSizer::lineHeight(HFONT font) const {
    MeasuringContext measuring(window_, font);
    TEXTMETRICW metrics{};
    if (!measuring.dc() || !GetTextMetricsW(measuring.dc(), &metrics)) return scaled(16);
    return metrics.tmHeight;
}

int ControlSizer::textWidth(HWND control) const {
    const std::wstring text = withoutAccessKey(controlText(control));
    MeasuringContext measuring(control, fontOf(control));
    SIZE size{};
    if (!measuring.dc() || !GetTextExtentPoint32W(measuring.dc(), text.c_str(), static_cast<int>(text.size()), &size))
        return 0;
    return size.cx;
}

int ControlSizer::wrappedHeight(HWND control, int width) const {
    const std::wstring text = controlText(control);
    RECT bounds{0, 0, std::max(width, 1), 0};
    MeasuringContext measuring(control, fontOf(control));
    if (!measuring.dc()) return 0;
    DrawTextW(measuring.dc(), text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return bounds.bottom;
}

ui::layout::Size ControlSizer::compactButton(HWND control) const {
    return {textWidth(control) + 2 * scaled(spacing::kButtonTextSide),
            lineHeight(fontOf(control)) + 2 * scaled(spacing::kButtonTextAbove)};
}

ui::layout::Size ControlSizer::button(HWND control) const {
    const ui::layout::Size compact = compactButton(control);
    return {std::max(compact.width, scaled(spacing::kButtonMinWidth)), compact.height};
}

ui::layout::Size ControlSizer::label(HWND control) const {
    return {textWidth(control), lineHeight(fontOf(control)) + 2 * scaled(spacing::kLabelTextAbove)};
}

ui::layout::Size ControlSizer::field(HWND control) const {
    const int border = 2 * scaled(spacing::kFieldBorder);
    return {std::max(textWidth(control) + border + 2 * scaled(spacing::kRelated), scaled(spacing::kFieldMinWidth)),
            lineHeight(fontOf(control)) + 2 * scaled(spacing::kFieldTextAbove) + border};
}

int ControlSizer::markHeight(HWND control, int width) const {
    return std::max(scaled(spacing::kMarkMinHeight),
                    wrappedHeight(control, width - scaled(spacing::kMarkWidth)) + 2 * scaled(spacing::kMarkTextAbove));
}

ui::layout::Size ControlSizer::dropDown(HWND control, int minWidth) const {
    const HFONT font = fontOf(control);
    MeasuringContext measuring(control, font);
    int widest = 0;
    const auto count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count && measuring.dc(); ++i) {
        const auto length = static_cast<int>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0));
        if (length <= 0) continue;
        std::wstring entry(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
        SIZE size{};
        if (GetTextExtentPoint32W(measuring.dc(), entry.c_str(), length, &size))
            widest = std::max<int>(widest, size.cx);
    }
    // The arrow button is as wide as a scroll bar.
    const int arrow = GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(window_));
    return {std::max(minWidth, widest + arrow + 2 * scaled(spacing::kButtonTextAbove)), field(control).height};
}

}  // namespace umbrix::win32

#include "views/main/ControlSet.hpp"

#include <commctrl.h>

#include <stdexcept>

namespace umbrix::win32 {

namespace {
constexpr int kFontPoints = 9;
constexpr int kTitlePoints = 16;

HFONT makeFont(int points, int dpi, int weight, bool underlined) {
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, underlined ? TRUE : FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg 2");
}
}  // namespace

void MainWindowFonts::create(int dpi) {
    release();
    normal_ = makeFont(kFontPoints, dpi, FW_NORMAL, false);
    heading_ = makeFont(kFontPoints, dpi, FW_BOLD, false);
    underlinedHeading_ = makeFont(kFontPoints, dpi, FW_BOLD, true);
    title_ = makeFont(kTitlePoints, dpi, FW_BOLD, false);
}

void MainWindowFonts::release() {
    for (HFONT* font : {&normal_, &heading_, &underlinedHeading_, &title_}) {
        if (*font) DeleteObject(*font);
        *font = nullptr;
    }
}

HFONT MainWindowFonts::of(FontRole role) const {
    switch (role) {
        case FontRole::Normal: break;
        case FontRole::Heading: return heading_;
        case FontRole::UnderlinedHeading: return underlinedHeading_;
        case FontRole::Title: return title_;
    }
    return normal_;
}

HWND ControlSet::add(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, FontRole font,
                     Handler handler) {
    HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | style, 0, 0, 0, 0, parent_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId_++)), instance_, nullptr);
    if (!control) throw std::runtime_error("cannot create a control of the main window");
    controls_.push_back({control, font, std::move(handler)});
    return control;
}

HWND ControlSet::addButton(const wchar_t* text, DWORD style, std::function<void()> clicked) {
    return add(WC_BUTTONW, text, style, 0, FontRole::Normal, [clicked = std::move(clicked)](int code) {
        if (code == BN_CLICKED) clicked();
    });
}

bool ControlSet::command(HWND control, int code) const {
    for (const Control& each : controls_) {
        if (each.handle != control) continue;
        if (each.handler) each.handler(code);
        return true;
    }
    return false;
}

bool ControlSet::owns(HWND control) const {
    for (const Control& each : controls_)
        if (each.handle == control) return true;
    return false;
}

void ControlSet::applyFonts(const MainWindowFonts& fonts) const {
    for (const Control& each : controls_)
        SendMessageW(each.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.of(each.font)), FALSE);
}

void ControlSet::show(bool shown) const {
    for (const Control& each : controls_) ShowWindow(each.handle, shown ? SW_SHOWNA : SW_HIDE);
}

}  // namespace umbrix::win32

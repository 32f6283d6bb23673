#pragma once
// The controls of one part of the main window (its frame or one of its pages): made in the
// order Tab visits them, each with what it does when the user uses it, each drawn in the font
// of its role, and shown or hidden together.
#include <windows.h>

#include <functional>
#include <vector>

namespace umbrix::win32 {

// What a control's text is in the window.
enum class FontRole { Normal, Heading, UnderlinedHeading, Title };

// The main window's fonts at its scale; made again when the scale changes.
class MainWindowFonts {
public:
    MainWindowFonts() = default;
    ~MainWindowFonts() { release(); }
    MainWindowFonts(const MainWindowFonts&) = delete;
    MainWindowFonts& operator=(const MainWindowFonts&) = delete;

    void create(int dpi);
    HFONT of(FontRole role) const;

private:
    void release();
    HFONT normal_ = nullptr;
    HFONT heading_ = nullptr;
    HFONT underlinedHeading_ = nullptr;
    HFONT title_ = nullptr;
};

class ControlSet {
public:
    // What a control does with a notification code of its WM_COMMAND (BN_CLICKED, CBN_SELCHANGE,
    // EN_CHANGE); it looks at the code itself.
    using Handler = std::function<void(int code)>;

    // The controls are children of `parent`; `nextId` numbers them across the window's sets.
    ControlSet(HINSTANCE instance, HWND parent, int& nextId) : instance_(instance), parent_(parent), nextId_(nextId) {}

    // WS_CHILD and `style`; throws when the control cannot be created.
    HWND add(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle = 0,
             FontRole font = FontRole::Normal, Handler handler = {});
    // A push button that runs `clicked`.
    HWND addButton(const wchar_t* text, DWORD style, std::function<void()> clicked);

    // A control's WM_COMMAND: true when the control is one of these (its handler has run).
    bool command(HWND control, int code) const;
    bool owns(HWND control) const;
    void applyFonts(const MainWindowFonts& fonts) const;
    // Every control of the set, shown (without activating) or hidden.
    void show(bool shown) const;
    HWND parent() const { return parent_; }

private:
    struct Control {
        HWND handle;
        FontRole font;
        Handler handler;
    };
    HINSTANCE instance_;
    HWND parent_;
    int& nextId_;
    std::vector<Control> controls_;
};

}  // namespace umbrix::win32

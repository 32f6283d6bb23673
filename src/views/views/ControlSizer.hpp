#pragma once
// The size a control needs for its text: measured in the font it draws with, at its window's
// scale, plus the spacing its kind of control puts around the text. A longer translation or a
// larger font grows the control instead of clipping its text. The spacing is named here, in
// pixels at 96 dots per inch, and scaled to the window's monitor.
#include <windows.h>

#include <string>

#include "ui/layout/Layout.hpp"

namespace umbrix::win32 {

namespace spacing {
inline constexpr int kMargin = 12;  // around a page, between columns and between groups of controls
inline constexpr int kRelated = 4;  // between a label and what it names, between rows of one group
inline constexpr int kRowGap = 6;  // between rows of controls
inline constexpr int kButtonTextSide = 14;  // each side of a button's text
inline constexpr int kButtonTextAbove = 7;  // above and below a button's text
inline constexpr int kButtonMinWidth = 90;  // a short caption still makes a button of the usual width
inline constexpr int kLabelTextAbove = 3;  // above and below a label's line
inline constexpr int kFieldTextAbove = 3;  // above and below an edit field's text, inside its border
inline constexpr int kFieldBorder = 2;  // the sunken edge, each side
inline constexpr int kFieldMinWidth = 180;  // a field holds a hotkey's text without scrolling
inline constexpr int kMarkWidth = 20;  // a check box's or radio button's mark and its gap to the text
inline constexpr int kMarkTextAbove = 3;  // above and below a check box's or radio button's lines
inline constexpr int kMarkMinHeight = 22;  // a check box's row however small its font
inline constexpr int kGroupTop = 22;  // a group box's caption, above its first control
inline constexpr int kGroupInside = 12;  // a group box's border to its controls, each side
inline constexpr int kGroupBottom = 8;  // below a group box's last control
inline constexpr int kListDropDown = 240;  // a drop-down list's height when open
inline constexpr int kSliderHeight = 30;  // a track bar with its ticks
inline constexpr int kNavigationTextAbove = 15;  // above and below a navigation entry's caption
inline constexpr int kMenuButtonTextAbove = 11;  // above and below the navigation menu button's caption
}  // namespace spacing

// A control's text as it is now.
std::wstring controlText(HWND control);

class ControlSizer {
public:
    // Measures in the fonts of `window`'s controls, at its scale.
    explicit ControlSizer(HWND window) : window_(window) {}

    // `pixels` at 96 dots per inch on the window's monitor.
    int scaled(int pixels) const;
    // The height of a line of text in `font`.
    int lineHeight(HFONT font) const;
    // The width of `control`'s text on one line, in its font, without the "&" of its access key.
    int textWidth(HWND control) const;
    // The height of `control`'s text wrapped to `width`, in its font.
    int wrappedHeight(HWND control, int width) const;

    // A push button: its caption with room around it, at least the usual width.
    ui::layout::Size button(HWND control) const;
    // A push button as narrow as its caption allows (">>").
    ui::layout::Size compactButton(HWND control) const;
    // A label on one line.
    ui::layout::Size label(HWND control) const;
    // An edit field for one line, at least the usual width.
    ui::layout::Size field(HWND control) const;
    // A check box or radio button `width` wide: its caption wraps and its row grows to its lines.
    int markHeight(HWND control, int width) const;
    // A drop-down list closed: as wide as its longest entry or `minWidth`, as tall as a field.
    ui::layout::Size dropDown(HWND control, int minWidth) const;
    // The height to give a drop-down list so that it opens to show its entries.
    int openDropDownHeight() const { return scaled(spacing::kListDropDown); }

private:
    HFONT fontOf(HWND control) const;
    HWND window_;
};

}  // namespace umbrix::win32

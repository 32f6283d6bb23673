#pragma once
// Rows and columns for a window's controls: each control asks for its size (measured from its
// text by the platform's side), and these place it in a column from the top or a row from either
// end, with the gap between neighbours and the alignment across. Pixels in, rectangles out:
// nothing here knows a window, so the arithmetic is tested on its own.
#include <algorithm>
#include <initializer_list>

namespace umbrix::ui::layout {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a control sits across a row (vertically) or a column (horizontally).
enum class Align { Start, Centre, End, Fill };

// The offset and extent of a control of `size` in `space` along one axis.
struct Span {
    int offset = 0;
    int extent = 0;
};
inline Span align(int space, int size, Align how) {
    switch (how) {
        case Align::Start: return {0, size};
        case Align::Centre: return {(space - size) / 2, size};
        case Align::End: return {space - size, size};
        case Align::Fill: break;
    }
    return {0, space};
}

// `area` less `left`, `top`, `right` and `bottom`; never less than empty.
inline Rect inset(const Rect& area, int left, int top, int right, int bottom) {
    return {area.x + left, area.y + top, std::max(area.width - left - right, 0),
            std::max(area.height - top - bottom, 0)};
}
inline Rect inset(const Rect& area, int all) { return inset(area, all, all, all, all); }

// The width of controls side by side with `gap` between each two.
inline int rowWidth(std::initializer_list<int> widths, int gap) {
    int total = 0;
    for (const int width : widths) total += width;
    return widths.size() == 0 ? 0 : total + gap * static_cast<int>(widths.size() - 1);
}

inline int largest(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

// Two columns side by side: the first takes `percent` of the width, the second what the gap
// leaves of the rest.
struct Columns {
    Rect first;
    Rect second;
};
inline Columns splitColumns(const Rect& area, int percent, int gap) {
    const int firstWidth = area.width * percent / 100;
    const int secondLeft = area.x + firstWidth + gap;
    return {{area.x, area.y, firstWidth, area.height},
            {secondLeft, area.y, std::max(area.right() - secondLeft, 0), area.height}};
}

// Controls one below the other from the top of `area`, `gap` between each two.
class Column {
public:
    Column(const Rect& area, int gap) : area_(area), gap_(gap), next_(area.y), bottom_(area.y) {}

    // A control as wide as the column.
    Rect add(int height) { return add({area_.width, height}, Align::Fill); }
    // A control of its own size, placed across the column by `how`.
    Rect add(Size size, Align how) {
        const Span across = align(area_.width, size.width, how);
        const Rect placed{area_.x + across.offset, next_, across.extent, size.height};
        bottom_ = placed.bottom();
        next_ = bottom_ + gap_;
        return placed;
    }
    // Room before the next control, besides the gap.
    void skip(int pixels) { next_ += pixels; }
    // Where the last control ends (the area's top while there is none).
    int bottom() const { return bottom_; }
    // Where the next control starts.
    int next() const { return next_; }
    // What is left below, down to the area's bottom.
    Rect rest() const { return {area_.x, next_, area_.width, std::max(area_.bottom() - next_, 0)}; }

private:
    Rect area_;
    int gap_;
    int next_;
    int bottom_;
};

// Controls side by side in `area`, from its left or its right end, `gap` between neighbours.
class Row {
public:
    Row(const Rect& area, int gap) : area_(area), gap_(gap), left_(area.x), right_(area.right()) {}

    // From the left: a control as tall as the row, or of its own size placed across it by `how`.
    Rect add(int width) { return add({width, area_.height}, Align::Fill); }
    Rect add(Size size, Align how) {
        const Rect placed = at(left_, size, how);
        left_ = placed.right() + gap_;
        return placed;
    }
    // The same from the right end.
    Rect addEnd(int width) { return addEnd({width, area_.height}, Align::Fill); }
    Rect addEnd(Size size, Align how) {
        const Rect placed = at(right_ - size.width, size, how);
        right_ = placed.x - gap_;
        return placed;
    }
    // What is left between the two ends, as tall as the row.
    Rect rest() const { return {left_, area_.y, std::max(right_ - left_, 0), area_.height}; }

private:
    Rect at(int x, Size size, Align how) const {
        const Span across = align(area_.height, size.height, how);
        return {x, area_.y + across.offset, size.width, across.extent};
    }

    Rect area_;
    int gap_;
    int left_;
    int right_;
};

}  // namespace umbrix::ui::layout

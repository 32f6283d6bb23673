// The rows and columns the windows place their controls with.
#include "ui/layout/Layout.hpp"

#include <gtest/gtest.h>

namespace umbrix::ui::layout {
namespace {

TEST(Layout, AlignmentPlacesASmallerControlAcrossItsSpace) {
    struct Case {
        Align how;
        int offset;
        int extent;
    };
    for (const Case& c : {Case{Align::Start, 0, 30}, Case{Align::Centre, 35, 30}, Case{Align::End, 70, 30},
                          Case{Align::Fill, 0, 100}}) {
        const Span span = align(100, 30, c.how);
        EXPECT_EQ(span.offset, c.offset) << static_cast<int>(c.how);
        EXPECT_EQ(span.extent, c.extent) << static_cast<int>(c.how);
    }
}

TEST(Layout, ColumnStacksControlsWithTheGapBetweenAndNotAfterTheLast) {
    Column column({10, 20, 200, 300}, 6);
    EXPECT_EQ(column.bottom(), 20) << "empty: its top";
    EXPECT_EQ(column.add(24), (Rect{10, 20, 200, 24}));
    EXPECT_EQ(column.add({80, 28}, Align::End), (Rect{130, 50, 80, 28}));
    column.skip(4);
    EXPECT_EQ(column.add({80, 10}, Align::Centre), (Rect{70, 88, 80, 10}));
    EXPECT_EQ(column.bottom(), 98);
    EXPECT_EQ(column.rest(), (Rect{10, 104, 200, 216}));
}

TEST(Layout, ColumnRestIsEmptyOnceTheControlsOverrunTheArea) {
    Column column({0, 0, 100, 50}, 10);
    column.add(60);
    EXPECT_EQ(column.rest(), (Rect{0, 70, 100, 0}));
}

TEST(Layout, RowTakesControlsFromBothEndsAndLeavesTheMiddle) {
    Row row({0, 100, 400, 40}, 8);
    EXPECT_EQ(row.add({70, 20}, Align::Centre), (Rect{0, 110, 70, 20}));
    EXPECT_EQ(row.add(140), (Rect{78, 100, 140, 40}));
    EXPECT_EQ(row.addEnd({90, 28}, Align::End), (Rect{310, 112, 90, 28}));
    EXPECT_EQ(row.rest(), (Rect{226, 100, 76, 40}));
    // Crowded past each other, the middle is empty rather than negative.
    row.add(200);
    EXPECT_EQ(row.rest().width, 0);
}

TEST(Layout, SplitColumnsGivesTheFirstItsShareAndTheSecondTheRestAfterTheGap) {
    const Columns columns = splitColumns({12, 36, 600, 400}, 55, 12);
    EXPECT_EQ(columns.first, (Rect{12, 36, 330, 400}));
    EXPECT_EQ(columns.second, (Rect{354, 36, 258, 400}));
    EXPECT_EQ(columns.second.right(), 612);
}

TEST(Layout, InsetAndRowWidth) {
    EXPECT_EQ(inset({10, 10, 100, 50}, 12), (Rect{22, 22, 76, 26}));
    EXPECT_EQ(inset({0, 0, 20, 20}, 15), (Rect{15, 15, 0, 0})) << "never less than empty";
    EXPECT_EQ(inset({0, 0, 100, 100}, 1, 2, 3, 4), (Rect{1, 2, 96, 94}));
    EXPECT_EQ(rowWidth({260, 180, 90}, 12), 554);
    EXPECT_EQ(rowWidth({}, 12), 0);
    EXPECT_EQ(largest({3, 9, 4}), 9);
}

}  // namespace
}  // namespace umbrix::ui::layout

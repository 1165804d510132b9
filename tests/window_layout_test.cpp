/*
 * Checks the main window's geometry as a pure calculation, with no window opened. Each grid size
 * goes through `LayOutMainWindow`, and the result is compared with fixed sizes and panels, then
 * handed to a helper that measures the controls from the side panel's left edge.
 */
#include "app/window_layout.h"

#include <gtest/gtest.h>

namespace {

// The side panel's controls keep their offsets from its left edge for every
// grid; only the panel moves with the board's width.
void ExpectControlsBesideThePanel(const MainWindowLayout& layout)
{
    const int side = layout.sidePanel.left();
    EXPECT_EQ(layout.close, QPoint(side + 75, 10));
    EXPECT_EQ(layout.minimize, QPoint(side + 53, 10));
    EXPECT_EQ(layout.question, QPoint(side + 31, 10));
    EXPECT_EQ(layout.clock, QPoint(side + 23, 45));
    EXPECT_EQ(layout.tray, QPoint(side + 6, 95));
    EXPECT_EQ(layout.look, QPoint(side + 35, 220));
    EXPECT_EQ(layout.lamp, QPoint(side + 35, 265));
    EXPECT_EQ(layout.settings, QPoint(side + 35, 310));
    EXPECT_EQ(layout.web, QPoint(side + 35, 355));
    EXPECT_EQ(layout.logo, QPoint(side + 4, 417));
}

}  // namespace

TEST(WindowLayoutTest, GridGivesEverySizeAndPlace)
{
    // Panels as x, y, width, height; right and bottom exclusive.
    struct Case { int cols, rows; QSize window, face; QRect boardPanel, sidePanel; };
    // In these rows the board panel is 68 * cols + 3 wide and 56 * rows + 3 high, so 10 x 10 gives
    // 683 x 563. The window is 37 higher than the board but at least 520: 8 rows would need only
    // 488, 9 rows need 544.
    const Case cases[] = {
        {3, 3, {419, 520}, {422, 520}, {21, 19, 207, 171}, {249, 0, 125, 500}},
        {6, 8, {623, 520}, {626, 520}, {21, 19, 411, 451}, {453, 0, 125, 500}},
        {8, 9, {759, 544}, {762, 545}, {21, 19, 547, 507}, {589, 0, 125, 500}},
        {10, 10, {895, 600}, {898, 601}, {21, 19, 683, 563}, {725, 0, 125, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        const MainWindowLayout layout = LayOutMainWindow({c.cols, c.rows});
        EXPECT_EQ(layout.window, c.window);
        EXPECT_EQ(layout.face, c.face);
        EXPECT_EQ(layout.boardPanel, c.boardPanel);
        EXPECT_EQ(layout.sidePanel, c.sidePanel);
        // `QRect::right()` is the last column inside, hence the extra 1: for 3 x 3, 249 - 227 - 1
        // = 21.
        EXPECT_EQ(layout.sidePanel.left() - layout.boardPanel.right() - 1, 21) << "the see-through strip";
        ExpectControlsBesideThePanel(layout);
    }
}

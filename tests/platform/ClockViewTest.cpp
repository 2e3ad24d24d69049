// The clock view's drawing routines that every family's clock tree uses.
#include <gtest/gtest.h>

#include "headless/Headless.h"

namespace {

// Runs the line and selector routines on a recording context and compares the exact list of calls,
// so a changed order fails as well as a changed coordinate. The calls pile up in the context, so
// each selector case takes a new one.
std::vector<std::string> Lines(const RecordingDrawContext& dc)
{
    return dc.calls;
}

} // namespace

TEST(ClockViewDrawing, LineRoutinesStartWithAMoveAndEndAtTheLastPoint)
{
    HeadlessClockView view;
    RecordingDrawContext dc;
    view.DrawLine(&dc, 1, 2, 3, 4);
    // Both ends have the same height, so the corner falls on the starting point and the first leg,
    // of no length, is still drawn.
    view.DrawCornerLine(&dc, 10, 20, 30, 20);
    // Goes level to the middle point's x, down to its y, then straight to the end.
    view.DrawRouteLine(&dc, 1, 1, 5, 9, 7, 7);
    const std::vector<std::string> expected = {
        "moveTo 1 2",   "lineTo 3 4",
        "moveTo 10 20", "lineTo 10 20", "lineTo 30 20",
        "moveTo 1 1",   "lineTo 5 1",   "lineTo 5 9", "lineTo 7 7",
    };
    EXPECT_EQ(Lines(dc), expected);
    EXPECT_EQ(dc.currentPosition(), (Point{7, 7}));
}

TEST(ClockViewDrawing, SelectorBoxes)
{
    struct Case {
        const char* what;
        int n;
        std::vector<const char*> texts;
        std::vector<std::string> calls;
    };
    // The left edge is 30 * (n + 1) high: 60 for one input, 120 for three. The right edge starts
    // and ends 30 further in, so with one input both its corners meet at 230. A null text is drawn
    // as an empty one and keeps its row.
    const Case cases[] = {
        {"one input makes a triangle",
         1,
         {"HSI"},
         {"setPen 2 0,0,0", "moveTo 100 200", "lineTo 100 260", "lineTo 180 230", "lineTo 180 230",
          "lineTo 100 200", "textOut 105 220 HSI", "setPen 1 0,0,0"}},
        {"three inputs",
         3,
         {"LSI", nullptr, "PLL"},
         {"setPen 2 0,0,0", "moveTo 100 200", "lineTo 100 320", "lineTo 180 290", "lineTo 180 230",
          "lineTo 100 200", "textOut 105 220 LSI", "textOut 105 250 ", "textOut 105 280 PLL", "setPen 1 0,0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessClockView view;
        RecordingDrawContext dc;
        view.DrawMux(&dc, 100, 200, c.n, c.texts.data());
        EXPECT_EQ(Lines(dc), c.calls);
        EXPECT_EQ(dc.pen(), (Pen{1, {0, 0, 0}})) << "the previous pen is back";
    }
}

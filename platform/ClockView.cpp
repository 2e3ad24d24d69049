// Clock-tree drawing routines shared by the families.
#include "ClockView.h"

// Draws clock-tree lines and selector boxes on the context passed in, keeping no state between
// calls. The line routines use the pen the caller has set, while DrawMux sets its own and puts the
// old one back.
void IClockView::DrawLine(IDrawContext* dc, int x1, int y1, int x2, int y2)
{
    dc->moveTo(x1, y1);
    dc->lineTo(x2, y2);
}

// Vertical leg first, so the corner is at (x1, y2).
void IClockView::DrawCornerLine(IDrawContext* dc, int x1, int y1, int x2, int y2)
{
    dc->moveTo(x1, y1);
    dc->lineTo(x1, y2);
    dc->lineTo(x2, y2);
}

void IClockView::DrawRouteLine(IDrawContext* dc, int x1, int y1, int x2, int y2, int x3, int y3)
{
    dc->moveTo(x1, y1);
    dc->lineTo(x2, y1);
    dc->lineTo(x2, y2);
    dc->lineTo(x3, y3);
}

void IClockView::DrawMux(IDrawContext* dc, int x, int y, int n, const char* const* texts)
{
    const Pen old = dc->pen();
    dc->setPen({2, {0, 0, 0}});
    dc->moveTo(x, y);
    // The left side is the longer one: for n = 2 it is 90 pixels tall against 30 on the right.
    dc->lineTo(x, y + 30 * n + 30);
    dc->lineTo(x + 80, y + 30 * n);
    dc->lineTo(x + 80, y + 30);
    dc->lineTo(x, y);
    for (int i = 0; i < n; ++i) {
        const char* t = texts ? texts[i] : nullptr;
        dc->textOut(x + 5, y + 20 + 30 * i, t ? t : "");
    }
    dc->setPen(old);
}

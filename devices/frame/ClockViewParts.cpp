// What the families' clock configurators share.
#include "frame/ClockViewParts.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "TextUtil.h"

void MakeClockControls(IClockView& view, std::span<const ClockControl> controls, MsgIcon icon)
{
    for (const ClockControl& c : controls) {
        const bool edit = c.texts.empty();
        if (!(edit ? view.createEdit(c.id, c.rect, c.editFlags, c.initialText) : view.createCombo(c.id, c.rect))) {
            ShowMessage("combo box 생성 error!", icon, MsgButtons::Ok);
            continue;
        }
        if (IComboControl* combo = edit ? nullptr : view.combo(c.id)) {
            combo->clear();
            for (const char* text : c.texts)
                combo->add(text);
            combo->setSelection(0);
        }
    }
}

double ClockEditNumber(const std::string& text)
{
    double value = 0.0;
    return ScanDouble(text, value) ? value : 0.0;
}

void RerunCurrentPage()
{
    if (CDev_Parent* dev = CurrentDevice()) {
        PropertyGrid* grid = GetPropertyGrid();
        dev->BuildPeriGrid(grid);
        dev->RecalcDerived();
        dev->RunChecks();
        dev->RefreshPeriGrid(grid);
    }
}

void ClockPainter::UsePen(int width)
{
    const Pen pen{width, kClockBlack};
    if (!(dc_.pen() == pen))
        dc_.setPen(pen);
}

void ClockPainter::Coloured(int x, int y, const std::string& text, Rgb colour)
{
    dc_.setTextColour(colour);
    dc_.textOut(x, y, text);
}

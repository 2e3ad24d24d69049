// What the families' clock configurators share.
#include "frame/ClockViewParts.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "TextUtil.h"

// Holds the shared pieces of the clock views: making controls from a table, moving values between
// controls and a settings block, and drawing the clock tree. Controls are found by id on each
// call, and the helpers accept a missing one, so a control that could not be made does not stop
// the rest. The Store and Show functions are inverses that share the same field descriptions. The
// drawing takes its frequencies from the view and its labels and limits from a PllTreeLook.
void MakeClockControls(IClockView& view, std::span<const ClockControl> controls, MsgIcon icon)
{
    for (const ClockControl& c : controls) {
        // The text list alone decides the kind of control; editFlags and initialText are used only
        // when it is empty.
        const bool edit = c.texts.empty();
        if (!(edit ? view.createEdit(c.id, c.rect, c.editFlags, c.initialText) : view.createCombo(c.id, c.rect))) {
            ShowMessage("combo box 생성 error!", icon, MsgButtons::Ok);
            continue;
        }
        // Creation reports only success, so the combo box is looked up again by id. For an edit
        // box the pointer is null and the filling is skipped.
        if (IComboControl* combo = edit ? nullptr : view.combo(c.id)) {
            combo->clear();
            for (const char* text : c.texts)
                combo->add(text);
            combo->setSelection(0);
        }
    }
}

std::optional<std::string> TypedClockEdit(IClockView& view, int id, const std::string& shown,
                                          const Property::Acceptance& takes)
{
    // The comparison is by text, not by number: with "8.000" shown, typing "8" counts as a change
    // and goes on to the acceptance test.
    const IEditControl* edit = view.edit(id);
    if (!edit || edit->text() == shown)
        return std::nullopt;
    const std::string typed = edit->text();
    // An empty acceptance function takes everything, and an empty refusal string means the text
    // was accepted.
    if (const std::string refusal = takes ? takes(typed) : std::string(); !refusal.empty()) {
        ShowMessage(refusal, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return typed;
}

std::string ClockEditText(const ClockEditField& edit, const RegImage& block, const PropDesc* fields)
{
    const PropDesc* rec = CDev_Parent::FindField(fields, edit.field);
    // The word number indexes block.value, so it must lie in 0 to kRegWords - 1. An unknown field
    // or a word outside that range shows 0.0, which is "0.000" in the default format.
    const bool held = rec && rec->word >= 0 && rec->word < kRegWords;
    return Sprintf(edit.format, held ? block.value[rec->word] : 0.0);
}

void ShowClockEdit(IClockView& view, const ClockEditField& edit, const RegImage& block, const PropDesc* fields)
{
    SetClockEditText(view, edit.id, ClockEditText(edit, block, fields));
}

int ClockComboSelection(IClockView& view, int id)
{
    const IComboControl* combo = view.combo(id);
    return combo ? combo->selection() : -1;
}

void SelectClockCombo(IClockView& view, int id, int index)
{
    if (IComboControl* combo = view.combo(id))
        combo->setSelection(index);
}

void SetClockEditText(IClockView& view, int id, const std::string& text)
{
    if (IEditControl* edit = view.edit(id))
        edit->setText(text);
}

void StoreClockCombos(IClockView& view, std::span<const ClockComboField> combos, RegImage& block,
                      const PropDesc* fields)
{
    // The test for a negative index matters because of the cast: -1 would otherwise be stored as a
    // huge unsigned value.
    for (const ClockComboField& c : combos)
        if (const int index = ClockComboSelection(view, c.id); index >= 0)
            CDev_Parent::SetFieldValue(block, fields, c.field, static_cast<std::uint32_t>(index));
}

void ShowClockCombos(IClockView& view, std::span<const ClockComboField> combos, const RegImage& block,
                     const PropDesc* fields)
{
    for (const ClockComboField& c : combos)
        SelectClockCombo(view, c.id, static_cast<int>(CDev_Parent::GetFieldValue(block, fields, c.field)));
}

void StoreClockOutput(IClockView& view, const ClockOutputCombo& combo, RegImage& block, const PropDesc* fields,
                      bool offClearsDivider)
{
    const int index = ClockComboSelection(view, combo.id);
    if (index < 0)
        return;
    // Entry 3, for example, stores enable 1 and divider 2. Entry 0 normally leaves the old divider
    // in the block, and only offClearsDivider makes it 0.
    CDev_Parent::SetFieldValue(block, fields, combo.enableField, index == 0 ? 0 : 1);
    if (index > 0 || offClearsDivider)
        CDev_Parent::SetFieldValue(block, fields, combo.dividerField,
                                   index > 0 ? static_cast<std::uint32_t>(index - 1) : 0);
}

void ShowClockOutput(IClockView& view, const ClockOutputCombo& combo, const RegImage& block, const PropDesc* fields)
{
    // The enable field decides first: divider 2 selects entry 3 when enabled, but entry 0 when
    // disabled, whatever divider the block still holds.
    const bool on = CDev_Parent::GetFieldValue(block, fields, combo.enableField) != 0;
    SelectClockCombo(view, combo.id,
                     on ? static_cast<int>(CDev_Parent::GetFieldValue(block, fields, combo.dividerField)) + 1 : 0);
}

void ClockPainter::UsePen(int width)
{
    const Pen pen{width, kClockBlack};
    if (!(dc_.pen() == pen))
        dc_.setPen(pen);
}

void ClockPainter::Coloured(int x, int y, const std::string& text, Rgb colour)
{
    // The colour stays set in the context, so a later Text call draws in it too.
    dc_.setTextColour(colour);
    dc_.textOut(x, y, text);
}

namespace {

constexpr int kCrystalBitmap = 327;

// Lives for a single drawing. The vertical positions are tied together by hand: box, selector
// input and line coordinates must be moved together.
class PllStyleTreePainter : public ClockPainter {
public:
    PllStyleTreePainter(IClockView& view, IDrawContext& dc, const PllTreeLook& look, double hseHz)
        : ClockPainter(view, dc), look_(look), hseHz_(hseHz)
    {
    }

    void Paint()
    {
        // The caller's pen is kept before the first change and put back at the end, since the
        // steps in between select pens of their own.
        const Pen previous = dc_.pen();
        dc_.setPen({2, kClockBlack});
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        dc_.setPen({1, kClockBlack});
        Oscillators();
        Selectors();
        Outputs();
        dc_.setPen(previous);
    }

private:
    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }

    // An oscillator box with its name and its frequency or note.
    void OscBox(int top, const char* name, const std::string& note)
    {
        Box(220, top, 300, top + 60);
        Text(230, top + 10, name);
        Text(230, top + 30, note);
    }

    void Oscillators()
    {
        // The two crystals sit at the same heights as the HSE box (500) and the LSE box (300).
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kClockWhite);
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kClockWhite);
        Text(120, 460, "MainOSC");
        Text(165, 480, "MHz");
        Text(120, 260, "SubOSC");
        Text(120, 280, "32kHz");
        // A frequency of 8000000 Hz is shown as "8.000MHz".
        OscBox(500, "HSE", Sprintf("%.3fMHz", hseHz_ / 1000000.0));
        OscBox(300, "LSE", "(32kHz)");
        OscBox(200, "LSI", look_.lsiNote);
        OscBox(400, "HSI", look_.hsiNote);
    }

    void Selectors()
    {
        // Selector inputs are 30 pixels apart, starting 30 below the top: with top 220 they lie at
        // 250, 280, 310 and 340. The output leaves at the middle of them, 295.
        view_.DrawMux(&dc_, 800, 220, 4, look_.mclkInputs);
        view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
        view_.DrawMux(&dc_, 500, 400, 2, look_.pllInputs);
        view_.DrawLine(&dc_, 300, 430, 500, 430);
        view_.DrawRouteLine(&dc_, 300, 530, 470, 460, 500, 460);
        // Both remaining MCLK inputs start from the PLL source selector's output at height 445:
        // one goes to input 310, the other to input 340. The PLL box spans 415 to 475 and so is
        // centred on that height.
        view_.DrawRouteLine(&dc_, 580, 445, 600, 310, 800, 310);
        view_.DrawRouteLine(&dc_, 580, 445, 750, 340, 800, 340);
        Box(630, 415, 730, 475);
        Text(640, 425, "PLL");
        Text(690, 445, "MHz");
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 445);
    }

    void Outputs()
    {
        // Black is set once for the three labels; each Frequency call then chooses its own colour,
        // which is why the labels come first.
        dc_.setTextColour(kClockBlack);
        dc_.setPen({2, kClockBlack});
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
        Box(1200, 430, 1320, 460);
        Text(1210, 435, "CLKO Output");
        Frequency(1200, 310, look_.mclkFormat, view_.mclkHz);
        Frequency(1200, 385, look_.pclkFormat, view_.pclkHz);
        Frequency(1200, 460, look_.clkoFormat, view_.clkoHz);
    }

    void Frequency(int x, int y, const char* format, double shown)
    {
        // The limits are in Hz, so the view's value is scaled first: with a unit of 1000000, a
        // shown 48 becomes 48000000 Hz, which is still black under the default upper limit.
        const double hz = shown * look_.shownUnitHz;
        // The negated comparison is deliberate: NaN fails every comparison, so it turns red here,
        // while a plain "less than" would let it stay black.
        const bool red = !(hz >= look_.redBelowHz) || hz > look_.redAboveHz;
        Coloured(x, y, CDev_Parent::FormatFreq(format, hz), red ? kClockRed : kClockBlack);
    }

    // Held by reference, so the look must outlive the painter. DrawPllStyleTree ensures this by
    // using a temporary painter within one call.
    const PllTreeLook& look_;
    const double hseHz_;
};

}  // namespace

void DrawPllStyleTree(IClockView& view, IDrawContext& dc, const PllTreeLook& look, double hseHz)
{
    PllStyleTreePainter(view, dc, look, hseHz).Paint();
}

// Tq6b50Family: the clock configurator. The controls sit on the clock view by id; the index of
// a combo box is its clock field's value, except for the CLKO divider, whose "OFF" is the
// output's enable. The drawing is the TQ6B50x tree with the differences of each family's style.
#include <span>

#include "frame/ClockViewParts.h"
#include "TextUtil.h"
#include "tq6b50/Tq6b50ClockTables.h"
#include "tq6b50/Tq6b50Family.h"

using namespace tq6b50clock;

namespace {

// Places the clock controls, moves values between them and the clock fields, and paints the clock
// tree. CreateClockControls makes the controls and fills them through ModelToClockDlg, which also
// copies the computed frequencies to the view. ClockDlgToModel goes the other way and then reruns
// the page. DrawClockTree paints through a short-lived TreePainter that takes its frequencies
// partly from the view and partly from the family. Combo positions are stored as field values, so
// the order of the choice texts is part of the register encoding.
enum ControlId {
    kXmoscCombo = 2000, kXsoscCombo = 2001, kWdtrcCombo = 2002, kHircCombo = 2003, kMclkCombo = 2004,
    kXtalEdit = 2018, kHircDivCombo = 2019, kHclkCombo = 2100, kPclkCombo = 2101, kClkoSrcCombo = 2102,
    kClkoDivCombo = 2103,
};

constexpr const char* kOffOn[] = {"OFF", "ON"};
// Serves both the HIRC and the PCLK divider. Position n divides by 1 << n, as CalcClockTree does.
constexpr const char* kQuarters[] = {"1/1", "1/2", "1/4", "1/8"};
// Same order as the sources array in CalcClockTree; moving a text would select another clock.
constexpr const char* kMclkSources[] = {"HIRC", "XMOSC", "XSOSC", "WDTRC"};
// Position 0 is the largest divider, to match 16 >> value in CalcClockTree.
constexpr const char* kHclkDiv[] = {"MCLK/16", "MCLK/8", "MCLK/4", "MCLK/2", "MCLK/1"};
// The order follows the outs array in CalcClockTree. The same texts label the inputs of the CLKO
// multiplexer in the drawing.
constexpr const char* kClkoSources[] = {"MCLK", "WDTRC", "HIRC", "HCLK", "PCLK"};
// "OFF" shifts the dividers by one: "1/8" is position 4 but field value 3.
constexpr const char* kClkoDiv[] = {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"};

// typed and the "%.3lf" the box shows can be edited.
constexpr unsigned kXtalFlags = EditDigitsAndPoint | EditCentred;

// In creation order.
const ClockControl kControls[] = {
    {kXtalEdit, {120, 480, 165, 500}, {}, kXtalFlags, "4.0"},
    {kXmoscCombo, {350, 520, 430, 540}, kOffOn},
    {kXsoscCombo, {350, 320, 430, 340}, kOffOn},
    {kWdtrcCombo, {350, 220, 430, 240}, kOffOn},
    {kHircCombo, {350, 420, 430, 440}, kOffOn},
    {kHircDivCombo, {480, 420, 560, 440}, kQuarters},
    {kMclkCombo, {800, 370, 880, 390}, kMclkSources},
    {kHclkCombo, {900, 285, 980, 305}, kHclkDiv},
    {kPclkCombo, {1000, 360, 1080, 380}, kQuarters},
    {kClkoSrcCombo, {1000, 210, 1080, 230}, kClkoSources},
    {kClkoDivCombo, {1100, 110, 1180, 130}, kClkoDiv},
};

// The crystal box takes digits and a decimal point, so that a crystal such as 12.5 MHz can be

struct ComboField {
    int id;
    int field;
};

// In the order they are set and read, before and after the CLKO divider.
constexpr ComboField kCombosFirst[] = {
    {kXsoscCombo, kXsoscen}, {kXmoscCombo, kXmoscen}, {kHircCombo, kHircen},    {kHircDivCombo, kHircsel},
    {kWdtrcCombo, kWdtrcen}, {kMclkCombo, kMclksel},  {kClkoSrcCombo, kClkos},
};
constexpr ComboField kCombosAfterClko[] = {{kHclkCombo, kHclkdiv}, {kPclkCombo, kPclkdiv}};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kCrystalBitmap = 327;
// The comparisons with this limit are strict, so exactly 40 MHz is still drawn in black.
constexpr double kBusLimitHz = 40000000.0;

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void Tq6b50Family::CreateClockControls(IClockView* view)
{
    if (!view)
        return;
    // The controls have to exist before they are filled, because ModelToClockDlg finds them by id.
    MakeClockControls(*view, kControls);
    ModelToClockDlg(view);
}

void Tq6b50Family::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    const RegImage& clock = ClockBlock();
    const PropDesc* t = desc_.clockFields;
    auto field = [&](int id) { return static_cast<int>(GetFieldValue(clock, t, id)); };
    // A combo box that the view does not have is skipped.
    auto select = [&](int id, int index) {
        if (IComboControl* combo = view->combo(id))
            combo->setSelection(index);
    };
    // Reads the floating-point value of a field, not its register bits, and gives 0.0 when the
    // family's table has no such field.
    auto valueOf = [&](int id) {
        const PropDesc* rec = FindField(t, id);
        return rec ? clock.value[rec->word] : 0.0;
    };
    if (IEditControl* xtal = view->edit(kXtalEdit))
        xtal->setText(Sprintf("%.3lf", valueOf(kXtal)));
    for (const ComboField& c : kCombosFirst)
        select(c.id, field(c.field));
    // Enable and divider share one box. A disabled output shows position 0, whatever the divider
    // holds; enabled with divider 3 it shows position 4, "1/8".
    select(kClkoDivCombo, field(kClkoen) == 0 ? 0 : field(kClkodiv) + 1);
    for (const ComboField& c : kCombosAfterClko)
        select(c.id, field(c.field));
    // Frequencies() draws from these copies, so they have to be renewed together with the
    // controls.
    view->mclkHz = mclkHz;
    view->hclkHz = hclkHz;
    view->pclkHz = pclkHz;
    // The field is in MHz, the view counts in Hz.
    view->clkoHz = valueOf(kClkoMhz) * 1000000.0;
}

// Stores the crystal value and the combo choices in the clock block, then has the page run again.
// The frequencies themselves are not computed here.
void Tq6b50Family::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    RegImage& clock = ClockBlock();
    const PropDesc* t = desc_.clockFields;
    if (const IEditControl* xtal = view->edit(kXtalEdit))
        SetClockDouble(ClockEditNumber(xtal->text()), kXtal);
    // A negative selection means that nothing is chosen; the field then keeps its old value. A
    // missing combo box has the same effect.
    auto store = [&](std::span<const ComboField> combos) {
        for (const ComboField& c : combos)
            if (const IComboControl* combo = view->combo(c.id); combo && combo->selection() >= 0)
                SetFieldValue(clock, t, c.field, static_cast<std::uint32_t>(combo->selection()));
    };
    store(kCombosFirst);
    if (const IComboControl* div = view->combo(kClkoDivCombo); div && div->selection() >= 0) {
        const int index = div->selection();
        SetFieldValue(clock, t, kClkoen, index == 0 ? 0 : 1);
        // Choosing "OFF" normally leaves the old divider in the register field, and just the
        // families whose style sets offClearsClkoDivider write 0 there. Position 4 stores 3 in
        // either case.
        if (index > 0 || (desc_.clockView && desc_.clockView->offClearsClkoDivider))
            SetFieldValue(clock, t, kClkodiv, index > 0 ? static_cast<std::uint32_t>(index - 1) : 0);
    }
    store(kCombosAfterClko);
    // Comes last so that the rerun starts from the fields stored above.
    RerunCurrentPage();
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

// Paints the tree once. It keeps references to the view, the drawing context and the family, so it
// must not outlive the call that made it.
class TreePainter {
public:
    // The style pointer is dereferenced here, so the caller has to make sure that the family has a
    // clockView.
    TreePainter(IClockView& view, IDrawContext& dc, const Tq6b50Family& family)
        : view_(view), dc_(dc), family_(family), style_(*family.Tq6b50Desc().clockView)
    {
    }

    void Paint()
    {
        // The caller's pen is kept and put back at the end, since the steps in between change it.
        const Pen previous = dc_.pen();
        Select(2);
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        // The thin pen stays in force through Oscillators and Selector, which choose none
        // themselves.
        Select(1);
        Oscillators();
        Selector();
        Buses();
        ClockOut();
        Frequencies();
        dc_.setPen(previous);
    }

private:
    void Select(int width) { dc_.setPen(Pen{width, kBlack}); }
    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }
    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }

    void Oscillators()
    {
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kWhite);
        dc_.setTextColour(kBlack);
        Text(120, 460, "XMOSC");
        Text(165, 480, "MHz");
        dc_.drawBitmap(kCrystalBitmap, 157, 300, kWhite);
        dc_.setTextColour(kBlack);
        Text(120, 260, "XSOSC");
        Text(120, 280, "(32kHz)");
        // With nominalXmosc the box shows the crystal frequency even while the oscillator is off;
        // otherwise it falls to 0.000MHz then.
        const double xmosc = style_.nominalXmosc ? family_.nominal.xmosc : family_.current.xmosc;
        Box(220, 500, 300, 560);
        Text(230, 510, "XMOSC");
        Text(230, 530, Sprintf("%.3fMHz", xmosc / 1000000.0));
        Box(220, 300, 300, 360);
        Text(230, 310, "XSOSC");
        Text(230, 330, "(32kHz)");
        Box(220, 200, 300, 260);
        Text(230, 210, "WDTRC");
        Text(230, 230, "(40kHz)");
        Box(220, 400, 300, 460);
        Text(230, 410, "HIRC");
        Text(230, 430, style_.hircNote);
    }

    void Selector()
    {
        // Listed from top to bottom as the source boxes stand, so the route lines do not cross.
        // This is not the order of the field values, which kMclkSources follows.
        static constexpr const char* kInputs[] = {"WDTRC", "XSOSC", "HIRC", "XMOSC"};
        view_.DrawMux(&dc_, 800, 220, 4, kInputs);
        view_.DrawRouteLine(&dc_, 300, 230, 700, 250, 800, 250);
        view_.DrawRouteLine(&dc_, 300, 330, 700, 280, 800, 280);
        view_.DrawRouteLine(&dc_, 300, 430, 720, 310, 800, 310);
        view_.DrawRouteLine(&dc_, 300, 530, 740, 340, 800, 340);
        // The two lines end at the middle height of their boxes: 295 for AHB (280 to 310) and 370
        // for APB (355 to 385).
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
    }

    void Buses()
    {
        dc_.setTextColour(kBlack);
        Select(2);
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
    }

    void ClockOut()
    {
        // Still drawn with the thick pen that Buses selected; the thin one follows for the lines.
        view_.DrawMux(&dc_, 1000, 30, 5, kClkoSources);
        Select(1);
        view_.DrawLine(&dc_, 1080, 120, 1200, 120);
        // Gives five lines, at 60, 90, 120, 150 and 180, one per clock source. The labels below
        // start 10 higher than their line, so a new source needs a step in both.
        for (int y = 60; y <= 180; y += 30)
            view_.DrawLine(&dc_, 950, y, 1000, y);
        Text(820, 50, CDev_Parent::FormatFreq("MCLK (%2.3lf%cHz)", family_.mclkHz));
        Text(820, 80, "WDTRC (40kHz)");
        Text(820, 110, style_.hircLabel);
        Text(820, 140, CDev_Parent::FormatFreq("HCLK (%2.3lf%cHz)", family_.hclkHz));
        Text(820, 170, CDev_Parent::FormatFreq("PCLK (%2.3lf%cHz)", family_.pclkHz));
        Select(2);
        Box(1200, 105, 1320, 135);
        Text(1210, 110, "CLKO");
    }

    void Coloured(int x, int y, const std::string& text, bool red)
    {
        // The colour is set for each text, so a red value does not colour the next one.
        dc_.setTextColour(red ? kRed : kBlack);
        Text(x, y, text);
    }

    // The view's bus frequencies, red at 0 Hz or less and above 40 MHz; CLKO red only at exactly
    // 0 Hz (the output off) and above 40 MHz.
    void Frequencies()
    {
        // These are the values last copied by ModelToClockDlg, whereas the labels in ClockOut read
        // the family directly.
        const double hclk = view_.hclkHz, pclk = view_.pclkHz, clko = view_.clkoHz;
        Coloured(1200, 310, CDev_Parent::FormatFreq("HCLK=%2.3lf%cHz", hclk), hclk <= 0 || hclk > kBusLimitHz);
        Coloured(1200, 385, CDev_Parent::FormatFreq("PCLK=%2.3lf%cHz", pclk), pclk <= 0 || pclk > kBusLimitHz);
        Coloured(1200, 135, CDev_Parent::FormatFreq(style_.clkoFormat, clko), clko == 0 || clko > kBusLimitHz);
    }

    IClockView& view_;
    IDrawContext& dc_;
    const Tq6b50Family& family_;
    const Tq6b50ClockViewStyle& style_;
};

}  // namespace

void Tq6b50Family::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    // A family without a view style draws nothing. This test also protects the dereference in the
    // painter's constructor.
    if (view && dc && desc_.clockView)
        TreePainter(*view, *dc, *this).Paint();
}

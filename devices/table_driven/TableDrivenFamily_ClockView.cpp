// TableDrivenFamily: the clock configurator. The controls sit on the clock view by id; their
// indexes are the clock fields' values. The drawing is the CDev_TQ4D35x tree with the other
// families' differences (TdClockDrawing, and the smaller clock of CDev_TQ8D406).
#include <span>

#include "TextUtil.h"
#include "frame/ClockViewParts.h"
#include "table_driven/ClockTables.h"
#include "table_driven/TableDrivenFamily.h"

using namespace td;

namespace {

// Builds the clock view's controls, carries values between them and the clock block, and paints
// the clock tree. CreateClockControls makes one of two control sets and fills it through
// ModelToClockDlg; ClockDlgToModel takes the edits back into clock. ModelToClockDlg also copies
// the HCLK, PCLK and CLKO frequencies into the view, where the painter picks them up, so it has to
// run after they change and before DrawClockTree. TreePainter takes the HSE, PLL and MCLK
// frequencies from the family itself.
enum ControlId {
    kHseCombo = 2000, kLseCombo = 2001, kLsiCombo = 2002, kHsiCombo = 2003, kMclkCombo = 2004,
    kPllSrcCombo = 2005, kPllOutEdit = 2006, kPllPredivCombo = 2007, kXtalEdit = 2018,
    kHclkCombo = 2100, kPclkCombo = 2101, kClkoSrcCombo = 2102, kClkoDivCombo = 2103,
};

constexpr const char* kOffOn[] = {"OFF", "ON"};
constexpr const char* kMclkTq4d[] = {"LSI", "LSE", "HSI", "HSE", "PLL"};
// The position in the list is the stored value, so the families number the same source
// differently: HSE is 3 in kMclkTq4d and 2 here, where LSE is absent. Selectors() uses the same
// lists as input labels, so a new order also needs its route lines moved.
constexpr const char* kMclkTq8d[] = {"LSI", "HSI", "HSE", "PLL"};
constexpr const char* kPllSrc[] = {"HSI", "HSE"};
constexpr const char* kPllPrediv[] = {"1/1", "1/2", "1/4", "1/8"};
constexpr const char* kHclkDiv[] = {"1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128", "1/256", "1/512"};
constexpr const char* kPclkDiv[] = {"1/1", "1/2", "1/4", "1/8", "1/16"};
constexpr const char* kClkoTq4d[] = {"LSI", "LSE", "MCLK", "HSI", "HSE", "PLL"};
constexpr const char* kClkoTq8d[] = {"LSI", "MCLK", "HSI", "HSE", "PLL"};
// Position 0 is OFF. The TQ8D406 stores the position itself in kClkodiv, so 1/4 is 3; the other
// families split the choice between kClkoen and kClkodiv through kClkoDivider.
constexpr const char* kClkoDiv[] = {"OFF", "1/1", "1/2", "1/4", "1/6", "1/8", "1/10", "1/12", "1/14",
                                    "1/16", "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30"};


// The crystal edit takes what is typed (12.5 MHz); the page's item takes or refuses it.
constexpr unsigned kXtalFlags = EditCentred;

// In creation order.
const ClockControl kControlsTq4d[] = {
    {kXtalEdit, clockrect::kXtalEdit, {}, kXtalFlags},
    {kHseCombo, clockrect::kMainOsc, kOffOn},
    {kLseCombo, clockrect::kSubOsc, kOffOn},
    {kLsiCombo, clockrect::kLowOsc, kOffOn},
    {kHsiCombo, clockrect::kHighOsc, kOffOn},
    {kMclkCombo, {800, 400, 880, 420}, kMclkTq4d},
    {kPllSrcCombo, {500, 690, 580, 710}, kPllSrc},
    {kPllOutEdit, {690, 645, 725, 670}, {}, EditCentred | EditDisabled},
    {kHclkCombo, clockrect::kHclkDiv, kHclkDiv},
    {kPclkCombo, clockrect::kPclkDiv, kPclkDiv},
    {kClkoSrcCombo, {1000, 240, 1080, 260}, kClkoTq4d},
    {kClkoDivCombo, clockrect::kClkoDiv, kClkoDiv},
};

// Unlike kControlsTq4d this set has no LSE switch but a PLL predivider, and its PLL output box is
// read-only instead of disabled. A combo added here also needs an entry in kReadTq8d406 to be
// shown and read back.
const ClockControl kControlsTq8d406[] = {
    {kXtalEdit, clockrect::kXtalEdit, {}, kXtalFlags},
    {kHseCombo, clockrect::kMainOsc, kOffOn},
    {kLsiCombo, clockrect::kLowOsc, kOffOn},
    {kHsiCombo, clockrect::kHighOsc, kOffOn},
    {kMclkCombo, clockrect::kMclk, kMclkTq8d},
    {kPllSrcCombo, {500, 690, 580, 710}, kPllSrc},
    {kPllPredivCombo, {590, 635, 670, 665}, kPllPrediv},
    {kPllOutEdit, {690, 645, 725, 670}, {}, EditCentred | EditReadOnly},
    {kHclkCombo, clockrect::kHclkDiv, kHclkDiv},
    {kPclkCombo, clockrect::kPclkDiv, kPclkDiv},
    {kClkoSrcCombo, {1000, 210, 1080, 230}, kClkoTq8d},
    {kClkoDivCombo, clockrect::kClkoDiv, kClkoDiv},
};

// Combo boxes whose index is their field's value, in the order they are read back.
constexpr ClockComboField kReadTq4d[] = {
    {kLseCombo, kLsecon}, {kHseCombo, kHsecon}, {kHsiCombo, kHsicon}, {kLsiCombo, kLsicon},
    {kPllSrcCombo, kPllclksel}, {kMclkCombo, kMclksel}, {kClkoSrcCombo, kClkoinsel},
};
constexpr ClockComboField kReadTq4dAfterClko[] = {{kHclkCombo, kHclkdiv}, {kPclkCombo, kPclkdiv}};
constexpr ClockComboField kReadTq8d406[] = {
    {kHseCombo, kHsecon}, {kHsiCombo, kHsicon}, {kLsiCombo, kLsicon}, {kPllSrcCombo, kPllclksel},
    {kPllPredivCombo, kPllprediv}, {kMclkCombo, kMclksel}, {kClkoSrcCombo, kClkoinsel},
    {kClkoDivCombo, kClkodiv}, {kHclkCombo, kHclkdiv}, {kPclkCombo, kPclkdiv},
};
// TQ4D: the divider list with "OFF" in front.
constexpr ClockOutputCombo kClkoDivider{kClkoDivCombo, kClkoen, kClkodiv};
// The crystal box takes what the page's XTAL(MHz) takes.
constexpr ClockEditField kXtalBox{kXtalEdit, kXtalMHz};

constexpr Rgb kBlack = kClockBlack;
constexpr Rgb kRed = kClockRed;
constexpr Rgb kWhite = kClockWhite;
constexpr int kCrystalBitmap = 327;

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void TableDrivenFamily::CreateClockControls(IClockView* view)
{
    if (!view)
        return;
    if (isTQ8D406())
        MakeClockControls(*view, kControlsTq8d406);
    else
        MakeClockControls(*view, kControlsTq4d);
    ModelToClockDlg(view);
}

// Stores the crystal first, then the combos in table order. The PLL output box is not read back,
// because it cannot be typed into.
void TableDrivenFamily::ClockDlgToModel(IClockView* view)
{
    if (!view)
        return;
    const PropDesc* t = desc_.clockFields;
    ClockBoxEdit(*view, kXtalBox.id, ClockEditText(kXtalBox, clock, t), "Clock source control", "XTAL(MHz)");
    if (isTQ8D406()) {
        StoreClockCombos(*view, kReadTq8d406, clock, t);
    } else {
        StoreClockCombos(*view, kReadTq4d, clock, t);
        // "OFF" turns the output off and keeps its divider; "1/1" and on turn it on.
        StoreClockOutput(*view, kClkoDivider, clock, t);
        StoreClockCombos(*view, kReadTq4dAfterClko, clock, t);
    }
}

void TableDrivenFamily::ModelToClockDlg(IClockView* view)
{
    if (!view)
        return;
    const PropDesc* t = desc_.clockFields;
    // Finds a field by id and reads the clock word its record names. A field that the family's
    // table lacks gives 0.0, so the PLL box would then show 0.000.
    const auto valueOf = [&](int id) {
        const PropDesc* rec = FindField(t, id);
        return rec ? clock.value[rec->word] : 0.0;
    };

    ShowClockEdit(*view, kXtalBox, clock, t);
    using Combos = std::span<const ClockComboField>;
    // The tables have 10 and 7 entries and so differ in type; the conditional can choose between
    // them only once both are spans.
    ShowClockCombos(*view, isTQ8D406() ? Combos(kReadTq8d406) : Combos(kReadTq4d), clock, t);
    SetClockEditText(*view, kPllOutEdit, Sprintf("%.3lf", valueOf(kPllOutMHz)));
    ShowClockCombos(*view, kReadTq4dAfterClko, clock, t);
    // On the TQ8D406 the divider combo was already set from its table, and view->mclkHz is left as
    // it was.
    if (!isTQ8D406()) {
        ShowClockOutput(*view, kClkoDivider, clock, t);
        view->mclkHz = freq[kMclk];
    }
    // These are copies: a later change in freq reaches the drawn bus texts only when this method
    // runs again.
    view->hclkHz = freq[kHclk];
    view->pclkHz = freq[kPclk];
    // The field is in MHz and the view holds Hz: 8.5 becomes 8500000.
    view->clkoHz = valueOf(kClkoMHz) * 1000000.0;
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

class TreePainter : ClockPainter {
public:
    // Dereferences desc_.drawing without a test, so the caller must make sure it is set, as
    // DrawClockTree does. The member desc_ must stay declared before drawing_, which is
    // initialised from it.
    TreePainter(IClockView& view, IDrawContext& dc, const TableDrivenFamily& family)
        : ClockPainter(view, dc), family_(family), tq8_(family.isTQ8D406()), desc_(family.desc()),
          drawing_(*desc_.drawing)
    {
    }

    void Paint()
    {
        const Pen previous = dc_.pen();
        UsePen(2);
        view_.DrawLine(&dc_, 200, 100, 200, 900);
        Oscillators();
        Selectors();
        Buses();
        ClockOut();
        // The TQ8D406 gets its HCLK and PCLK texts inside Buses(); the other families get the same
        // two here, after the CLKO branch.
        if (!tq8_)
            BusTexts();
        ClockOutText();
        dc_.setPen(previous);
    }

private:
    // The step's pen; selected only when the context holds another.
    void UsePen(int width)
    {
        const ::Pen pen{width, kBlack};
        if (!(dc_.pen() == pen))
            dc_.setPen(pen);
    }

    void Box(int left, int top, int right, int bottom) { dc_.rectangle(left, top, right, bottom); }

    void Text(int x, int y, const std::string& text) { dc_.textOut(x, y, text); }

    // The colour stays set in the context after the call, and any plain Text() that follows
    // inherits it. Oscillators() sets black again for that reason.
    void Coloured(int x, int y, const std::string& text, Rgb colour)
    {
        dc_.setTextColour(colour);
        dc_.textOut(x, y, text);
    }

    void Oscillators()
    {
        const double hse = family_.freq[kActHse];
        UsePen(1);
        dc_.drawBitmap(kCrystalBitmap, 157, 500, kWhite);
        dc_.setTextColour(kBlack);
        Text(120, 460, "MainOSC");
        Text(165, 480, "MHz");
        if (!tq8_) {
            dc_.drawBitmap(kCrystalBitmap, 157, 300, kWhite);
            Text(120, 260, "SubOSC");
            Text(120, 280, "(32kHz)");
        }
        Box(220, 500, 300, 560);
        Text(230, 510, "HSE");
        const bool hseRed = desc_.hseRangeCheck && TdHseOutOfRange(hse);
        Coloured(230, 530, Sprintf(tq8_ ? "%.3lfMHz" : "%.3fMHz", hse / 1000000.0), hseRed ? kRed : kBlack);
        dc_.setTextColour(kBlack);
        if (!tq8_) {
            Box(220, 300, 300, 360);
            Text(230, 310, "LSE");
            Text(230, 330, "(32kHz)");
        }
        Box(220, 200, 300, 260);
        Text(230, 210, "LSI");
        Text(230, 230, "(500kHz)");
        Box(220, 400, 300, 460);
        Text(230, 410, "HSI");
        Text(230, 430, drawing_.hsiNote);
    }

    void Selectors()
    {
        if (tq8_) {
            // Inputs are 30 apart and start 30 below the selector's top: LSI 250, HSI 280, HSE
            // 310, PLL 340. Each route starts at the right edge of its oscillator box at half
            // height, such as y = 230 for the LSI box from 200 to 260.
            view_.DrawMux(&dc_, 800, 220, 4, kMclkTq8d);
            UsePen(1);
            view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
            view_.DrawRouteLine(&dc_, 300, 430, 520, 280, 800, 280);
            view_.DrawRouteLine(&dc_, 300, 530, 540, 310, 800, 310);
        } else {
            view_.DrawMux(&dc_, 800, 220, 5, kMclkTq4d);
            UsePen(1);
            view_.DrawRouteLine(&dc_, 300, 230, 500, 250, 800, 250);
            view_.DrawRouteLine(&dc_, 300, 330, 500, 280, 800, 280);
            view_.DrawRouteLine(&dc_, 300, 430, 520, 310, 800, 310);
            view_.DrawRouteLine(&dc_, 300, 530, 540, 340, 800, 340);
        }
        view_.DrawMux(&dc_, 500, 600, 2, kPllSrc);
        UsePen(1);
        view_.DrawCornerLine(&dc_, 470, 430, 500, 630);
        view_.DrawCornerLine(&dc_, 450, 530, 500, 660);
        // PLL is the last MCLK input, so its row follows the number of inputs: 250 + 30 * 3 = 340
        // with four, 250 + 30 * 4 = 370 with five.
        const int mclkInput = tq8_ ? 340 : 370;
        view_.DrawRouteLine(&dc_, 580, 645, 780, mclkInput, 800, mclkInput);
        Box(680, 615, 760, 675);
        const double pll = family_.freq[kPllOut];
        const Rgb pllColour = desc_.pllRangeCheck && TdPllOutOfRange(pll) ? kRed : kBlack;
        dc_.setTextColour(pllColour);
        Text(690, 625, "PLL");
        Text(725, 645, "MHz");
        dc_.setTextColour(kBlack);
    }

    void Buses()
    {
        UsePen(1);
        view_.DrawLine(&dc_, 880, 295, 1200, 295);
        view_.DrawCornerLine(&dc_, 990, 295, 1200, 370);
        UsePen(2);
        Box(1200, 280, 1320, 310);
        Text(1210, 285, "AHB CLOCK");
        if (tq8_)
            BusText(1200, 310, "HCLK=%.3lf%cHz", view_.hclkHz);
        Box(1200, 355, 1320, 385);
        Text(1210, 360, "APB CLOCK");
        if (tq8_)
            BusText(1200, 385, "PCLK=%.3lf%cHz", view_.pclkHz);
    }

    // A bus frequency, red when it is 0 or less or over the family's limit.
    void BusText(int x, int y, const char* format, double hz)
    {
        // HCLK and PCLK are both held against the MCLK limit; a frequency equal to the limit stays
        // black.
        const bool red = hz <= 0 || hz > desc_.mclkLimitHz;
        Coloured(x, y, CDev_Parent::FormatFreq(format, hz), red ? kRed : kBlack);
    }

    void BusTexts()
    {
        UsePen(2);
        BusText(1200, 310, "HCLK=%.3lf%cHz", view_.hclkHz);
        BusText(1200, 385, "PCLK=%.3lf%cHz", view_.pclkHz);
    }

    void ClockOut()
    {
        const std::span<const char* const> inputs =
            tq8_ ? std::span<const char* const>(kClkoTq8d) : std::span<const char* const>(kClkoTq4d);
        view_.DrawMux(&dc_, 1000, 30, static_cast<int>(inputs.size()), inputs.data());
        UsePen(1);
        view_.DrawLine(&dc_, 1080, 120, 1200, 120);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const int y = 60 + 30 * static_cast<int>(i);
            view_.DrawLine(&dc_, 950, y, 1000, y);
        }
        // The labels must keep the order of the input names, since both are placed by index.
        // Without LSE the later ones move up a row, so PLL stands at 50 + 30 * 4 = 170 instead of
        // 200.
        std::vector<std::string> labels{"LSI (500kHz)"};
        if (!tq8_)
            labels.push_back("LSE (32kHz)");
        // Read from the family and not from view_.mclkHz, which ModelToClockDlg does not fill for
        // the TQ8D406.
        labels.push_back(CDev_Parent::FormatFreq("MCLK (%2.3lf%cHz)", family_.freq[kMclk]));
        labels.push_back(drawing_.hsiStub);
        labels.push_back(CDev_Parent::FormatFreq("HSE (%2.3lf%cHz)", family_.freq[kActHse]));
        labels.push_back(CDev_Parent::FormatFreq("PLL (%2.3lf%cHz)", family_.freq[kPllOut]));
        for (std::size_t i = 0; i < labels.size(); ++i)
            Text(820, 50 + 30 * static_cast<int>(i), labels[i]);
        UsePen(2);
        Box(1200, 105, 1320, 135);
        Text(1210, 110, "CLKO");
    }

    void ClockOutText()
    {
        UsePen(2);
        const double clko = view_.clkoHz;
        // Outside the TQ8D406, 0 and anything over 40 MHz turn red, while exactly 40 MHz stays
        // black. The TQ8D406 text is black at any value.
        const bool red = !tq8_ && (clko == 0 || clko > 40e6);
        Coloured(1200, 135, CDev_Parent::FormatFreq("CLKO (%2.3lf%cHz)", clko), red ? kRed : kBlack);
    }

    const TableDrivenFamily& family_;
    const bool tq8_;
    const TdFamilyDesc& desc_;
    const TdClockDrawing& drawing_;
};

}  // namespace

// Draws nothing when the view, the context or the family's drawing record is missing. The test
// must come first, because building the painter dereferences all three.
void TableDrivenFamily::DrawClockTree(IClockView* view, IDrawContext* dc)
{
    if (view && dc && desc_.drawing)
        TreePainter(*view, *dc, *this).Paint();
}

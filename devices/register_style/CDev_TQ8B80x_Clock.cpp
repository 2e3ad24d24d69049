// CDev_TQ8B80x: the clock tree from the clock block, the clock check, the clock page and
// SystemClock_Config.
#include "register_style/CDev_TQ8B80x.h"

#include <cmath>
#include <optional>
#include <vector>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "register_style/Tq8b80ClockTables.h"
#include "register_style/UsableHz.h"

using namespace tq8b80;

namespace {

constexpr double kMHz = 1000000.0;
constexpr double kXtalHz[] = {4000000.0, 8000000.0, 10000000.0};  // by "Main XTAL(MHz)"

}  // namespace

RegImage& CDev_TQ8B80x::ClockBlock() { return *Block("Clock", 0); }

const RegImage& CDev_TQ8B80x::ClockBlock() const { return *Block("Clock", 0); }

std::uint32_t CDev_TQ8B80x::ClockField(int id) const { return GetFieldValue(ClockBlock(), kClockFields, id); }

double CDev_TQ8B80x::ClockValue(int id) const
{
    const PropDesc* rec = FindField(kClockFields, id);
    return rec && rec->word >= 0 && rec->word < kRegWords ? ClockBlock().value[rec->word] : 0.0;
}

std::string CDev_TQ8B80x::PllOutputText() const
{
    return Sprintf("%.0lf", ClockValue(kPllOutMHz));
}

double CDev_TQ8B80x::PllSetMHz() const
{
    // The whole MHz "%.0lf" writes: the nearest, a half to the even one.
    const double mhz = std::nearbyint(ClockValue(kPllOutMHz));
    return std::isfinite(mhz) ? mhz : 0.0;
}

bool CDev_TQ8B80x::PllInRange() const
{
    const double mhz = ClockValue(kPllOutMHz);
    return mhz == std::floor(mhz) && mhz >= kPllOutputsMHz[0] && mhz <= kPllOutputsMHz[std::size(kPllOutputsMHz) - 1];
}

// ---- Clock tree --------------------------------------------------------------------------------

// The divide-by-two settings of the ring and sub oscillators give the undivided frequency here.
void CDev_TQ8B80x::CalcClockTree()
{
    RegImage& block = ClockBlock();
    xtalNominalHz = kXtalHz[ClockField(kMainXtal)];
    roscHz = ClockField(kRoscen) ? roscNominalHz : 0.0;
    iosc16Hz = ClockField(kIosc16en) ? iosc16NominalHz : 0.0;
    sxoscHz = ClockField(kSxoscen) ? sxoscNominalHz : 0.0;
    xtalHz = ClockField(kMxoscen) ? xtalNominalHz : 0.0;

    pllInHz = ClockField(kPllInput) == 0 ? iosc16Hz : xtalHz;
    // The PLL gives the output it is set to, no search, and PLLEN plays no part; one beyond its
    // range or a fraction (read from a project file) it does not make at all.
    pllOutHz = PllInRange() ? PllSetMHz() * kMHz : 0.0;
    const double mclkSources[] = {roscHz, sxoscHz, pllOutHz, pllInHz};
    mclkHz = mclkSources[ClockField(kMclksel)];
    hclkHz = mclkHz / static_cast<double>(1u << ClockField(kHclkdiv));
    pclkHz = hclkHz / static_cast<double>(1u << ClockField(kPclkdiv));

    double clkoHz = 0.0;
    if (ClockField(kClkoen)) {
        const std::uint32_t div = ClockField(kClkodiv);
        clkoHz = (ClockField(kClkosel) == 0 ? pllOutHz : mclkHz) / (div > 0 ? 2.0 * div : 1.0);
    }

    SetFieldDouble(block, kClockFields, kPllInMHz, pllInHz / kMHz);
    SetFieldDouble(block, kClockFields, kMclkMHz, mclkHz / kMHz);
    SetFieldDouble(block, kClockFields, kHclkMHz, hclkHz / kMHz);
    SetFieldDouble(block, kClockFields, kPclkMHz, pclkHz / kMHz);
    SetFieldDouble(block, kClockFields, kClkoMHz, clkoHz / kMHz);
}

// ---- Clock check -------------------------------------------------------------------------------

bool CDev_TQ8B80x::CheckClock()
{
    struct CrystalPin {
        int enable;          // the oscillator's enable field
        const char* function;
        const char* pinName;
        const char* port;    // the entry blamed
    };
    static constexpr CrystalPin kCrystals[] = {
        {kMxoscen, "XTALI", "XTALI(PC15)", "GPIO-C"},
        {kMxoscen, "XTALO", "XTALO(PC14)", "GPIO-C"},
        {kSxoscen, "SXIN", "SXIN(PE8)", "GPIO-E"},
        {kSxoscen, "SXOUT", "SXOUT(PE9)", "GPIO-E"},
    };
    int blame = -1;
    for (const CrystalPin& c : kCrystals) {
        if (ClockField(c.enable) == 0)
            continue;
        const pinStruct* pin = Pin(FindLastPinUsing(c.function));
        if (!pin)
            LogMessage("Clock : Select %s port", c.pinName);
        else if (!(pin->attr & (1 << 3)))
            LogMessage("Clock : Set %s as Analog port", c.pinName);
        else
            continue;
        blame = FindPeri(c.port);
    }
    const int self = FindPeri("Clock");
    // A PLL that MCLK runs from and that makes nothing: told with the settings that start it.
    if (ClockField(kMclksel) == 2)
        ClockRuns(*this, {Clock::Pll}, "Clock", "PLL clock output", "Clock", blame);
    // MCLK from a PLL set up on an input that does not run: the code sets the PLL to an output no
    // input feeds.
    if (ClockField(kMclksel) == 2 && pllOutHz > 0 && ClockField(kPllen) != 0 && pllInHz == 0) {
        const bool xtal = ClockField(kPllInput) != 0;
        const double other = xtal ? iosc16Hz : xtalHz;
        LogMessage("Clock : PLL Input %s is off, turn %s on%s", xtal ? "XTAL" : "IOSC16", xtal ? "MXOSCEN" : "IOSC16EN",
                   other > 0 ? std::string(" or choose the PLL Input ") + (xtal ? "IOSC16" : "XTAL") : std::string());
        NoteNotComputable("Clock");
        blame = self;
    }
    // The PLL line names the output it is set to: one the PLL does not make has no code. One
    // beyond its range or a fraction (read from a project file) no clock runs at, used or not.
    // The outputs offered are those of the PLL's table that the item takes (its declaration's
    // range is the table's), and the range told is the one it takes.
    const std::optional<ItemSpec> spec = DeclaredItem("Clock", "PLL Control", "PLL Out(MHz)");
    const Takes takes = spec ? TakesAt(*spec, ItemPlace{*this}) : Takes{};
    const std::string set = PllOutputText();
    bool made = false;
    std::vector<std::string> offered;
    for (const int mhz : kPllOutputsMHz) {
        made = made || set == std::to_string(mhz);
        if (ReadTaken(takes, std::to_string(mhz)))
            offered.push_back(std::to_string(mhz));
    }
    if ((!made && ClockField(kPllen) != 0) || !PllInRange()) {
        if (PllInRange()) {
            std::string outputs;
            for (std::size_t k = 0; k < offered.size(); ++k)
                outputs += (k == 0 ? "" : k + 1 == offered.size() ? " or " : ", ") + offered[k];
            LogMessage("Clock : PLL Out(MHz) %s is no PLL output, select %s", set, outputs);
        } else {
            LogMessage("Clock : PLL Out(MHz) %s is no PLL output, set %s", Sprintf("%.15g", ClockValue(kPllOutMHz)),
                       NamedWithRange("PLL Out(MHz)", takes));
        }
        if (ClockField(kPllen) != 0)
            NoteWithoutCode("Clock", "PLL" + set + "MHz");
        blame = self;
    }
    for (const auto& [clock, name] : {std::pair{Clock::Mclk, "MCLK"}, {Clock::Hclk, "HCLK"}, {Clock::Pclk, "PCLK"}})
        ClockRuns(*this, {clock}, "Clock", name, "Clock", blame);
    SetBlame(self, blame);
    return true;
}

// ---- Clock page --------------------------------------------------------------------------------

bool CDev_TQ8B80x::BuildClockGrid(PropertyGrid* grid) { return BuildFieldGrid(grid, ClockBlock(), kClockFields); }

bool CDev_TQ8B80x::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                      int choice)
{
    return ApplyFieldEdit(group, item, value, ClockBlock(), kClockFields, choice);
}

bool CDev_TQ8B80x::RefreshClockGrid(PropertyGrid* grid) { return RefreshFieldGrid(grid, ClockBlock(), kClockFields); }

// ---- SystemClock_Config ------------------------------------------------------------------------

// The handlers of the clock failures open after the body; CloseCodeFiles closes the last one.
void CDev_TQ8B80x::GenSystemClock()
{
    WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    WriteInitLine("%s", "\tSystemClock_Config();\n");
    WriteClockLine("%s", "+void\tSystemClock_Config(void)\n{\n");
    EmitCodeTable(ClockBlock(), 0, kClockFields, kClockCode, true);
    if (ClockField(kMxoscie))
        WriteClockLine("%s", "\n}\n\nvoid MOSCFAIL_Handler(void)\n{\n\t//TODO\n\n");
    if (ClockField(kMclkie))
        WriteClockLine("%s", "\n}\n\nvoid MCKFAIL_Handler(void)\n{\n\t//TODO\n\n");
}

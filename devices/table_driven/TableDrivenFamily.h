// TableDrivenFamily: the frame of the four table-driven families (CDev_TQ8D406, CDev_TQ4D20x,
// CDev_TQ4D25x, CDev_TQ4D35x). It keeps their frequencies, clock items and clock settings
// block, runs the clock page, computation and check, the clock records of the project data
// file, Init_GPIO and SystemClock_Config, and the define list. A family class is its
// description; its kinds come from devices/kinds/*_td/ and ask this frame for their clocks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/FamilyFrame.h"
#include "table_driven/ClockTables.h"

class Property;
class PropertyGrid;

// A family clock item filled from a selector pair of the clock page; ids 0 fill nothing.
struct TdClockItemSpec {
    int selectorId;
    int dividerId;
};

// Key character of a ClockItem record and the item it holds.
struct TdItemKey {
    char key;
    int item;
};

// How a family's clock-tree drawing differs from CDev_TQ4D35x's beyond what its clock check
// holds (the crystal and PLL ranges and the MCLK limit, drawn red when broken); CDev_TQ8D406's
// smaller tree (no LSE, a PLL input divider) follows from its clock.
struct TdClockDrawing {
    const char* hsiNote;  // under the HSI box
    const char* hsiStub;  // label of the CLKO selector's HSI input
};

// The crystal range (4 to 16 MHz) and the PLL output range (8 to 140 MHz) of the families that
// check them.
constexpr bool TdHseOutOfRange(double hz) { return hz < 4e6 || hz > 16e6; }
constexpr bool TdPllOutOfRange(double hz) { return hz < 8e6 || hz > 140e6; }

// What the table-driven families differ in beyond their frame description.
struct TdFamilyDesc {
    bool tq8d406{};                        // the smaller clock of CDev_TQ8D406
    const PropDesc* clockFields{};
    const CodeLine* clockCode{};
    std::span<const TdClockItemSpec> clockItems{};
    std::span<const TdItemKey> itemKeys{};
    int uartClockItem = -1;              // CDev_TQ8D406's clock computation sets it to MCLK / 2
    double mclkLimitHz{};                // also HCLK and PCLK are drawn red above it
    const char* mclkMessage{};
    bool hseRangeCheck{};                // also the crystal frequency is drawn red outside its range
    bool pllRangeCheck{};                // also the PLL labels are drawn red outside its range
    const TdClockDrawing* drawing{};
};

// The sixteen frequency members, in declaration order.
enum TdFreq {
    kNomLsi, kNomHsi, kHseXtal, kNomLse, kSpare5, kPllIn, kActLsi, kActHsi, kActHse, kActLse,
    kSpare11, kPllOut, kMclk, kHclk, kPclk, kSpare16, kFreqCount
};

class TableDrivenFamily : public FamilyFrame {
public:
    TableDrivenFamily(const FamilyDesc& frame, const TdFamilyDesc& desc);

    const TdFamilyDesc& desc() const { return desc_; }
    bool isTQ8D406() const { return desc_.tq8d406; }

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(freq, clockItems, clock); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<TableDrivenFamily*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // ---- State ----------------------------------------------------------------------------
    std::array<double, kFreqCount> freq{};
    std::vector<ClockItem> clockItems;
    RegImage clock{};

    // ---- Operations -----------------------------------------------------------------------
    void ClockDlgToModel(IClockView* view) override;
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;
    void InitPinCaps(int pin) override;
    void ResetDefaults() override;
    // The clock computation, first step of RecalcDerived.
    void CalcClockTree();

    virtual bool CheckClock();
    virtual bool BuildClockGrid(PropertyGrid* grid, int unused = 0);
    virtual bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                    int choice, int unused = 0);
    virtual bool RefreshClockGrid(PropertyGrid* grid, int unused = 0);
    virtual bool BuildGpioGrid(PropertyGrid* grid, int port);
    virtual bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                   int choice);

    // Frequency of a family clock item, 0 for an index the family does not have.
    double ItemFreq(int item) const;
    // The bus clocks, the oscillators as running, the PLL output; Selector k: clock item k, and
    // kTdPwmClockSelector the motor PWM clock.
    double ClockHz(ClockRef clock) const override;
    // The Clock page's settings of those clocks: "MCLKSEL" for MCLK, a clock item's selector
    // ("UARTCSEL"), or its divider while that is 0 ("UARTCDIV"), "" for an item the page does
    // not set; HCLK for the motor PWM clock.
    std::string ClockSetting(ClockRef clock) const override;
    // HCLK / (the clock page's "HCLKDIV" + 1): what the TQ4D35x motor PWM and PFC PWM count.
    double PwmClockHz() const;

    // Steps and pages the four descriptions share (kTd* below).
    static bool CalcClockStep(FamilyFrame& family);
    static bool CheckClockStep(FamilyFrame& family);
    static void SystemClockStep(FamilyFrame& family);
    static void InitGpioStep(FamilyFrame& family);
    static bool BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int index);
    static bool RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port);
    static bool ChangePortPage(FamilyFrame& family, const PageEdit& edit, int port);
    static bool SaveClockRecords(FamilyFrame& family, std::FILE* file);
    static bool LoadClockRecords(FamilyFrame& family, std::FILE* file);

private:
    void CalcClockItems();

    const TdFamilyDesc& desc_;
};

// The selector a family binds its motor PWM blocks to when they count PwmClockHz.
inline constexpr int kTdPwmClockSelector = 100;

// The Clock page's items beyond what their field rows say: the crystal's frequency, which the
// clock computation takes as it was typed, and the dividers of the clock items (the MCCR
// registers), whose 0 the fields hold and which divide nothing, so that an item's clock stopped
// by one is told with the divider and its range.
constexpr ItemSpec TdClockDivider(const char* item)
{
    return {.item = item, .takes = WholeFrom(1, 254), .quantity = Quantity::Divisor};
}
inline constexpr ItemSpec kTdClockItems[] = {
    // The main oscillator takes 4 to 16 MHz (the HSE the TQ4D25x and TQ4D35x checks hold to).
    {.item = "XTAL(MHz)", .takes = InUnit(NumberFrom(4, 16), "MHz"), .quantity = Quantity::Frequency,
     .asked = [](const ItemPlace& p) -> std::optional<Asked> {
         return Asked{HostOf<TableDrivenFamily>(p.family).clock.value[td::kXtalValue]};
     },
     .codeGets = [](const ItemPlace& p) -> std::optional<double> {
         return HostOf<TableDrivenFamily>(p.family).clock.value[td::kXtalValue];
     }},
    TdClockDivider("STDIV"), TdClockDivider("WDTCDIV"), TdClockDivider("MPWM0CDIV"), TdClockDivider("MPWM1CDIV"),
    TdClockDivider("TIMER04CDIV"), TdClockDivider("TIMER59CDIV"), TdClockDivider("TIMER03CDIV"),
    TdClockDivider("TIMER47CDIV"), TdClockDivider("ADCCDIV"), TdClockDivider("PGADCDIV(PA,PB)"),
    TdClockDivider("PGBDCDIV(PC,PD)"), TdClockDivider("PGCDCDIV(PF,PG)"), TdClockDivider("FRTCDIV"),
    TdClockDivider("FRTCDIV0"), TdClockDivider("FRTCDIV1"), TdClockDivider("UARTCDIV"),
};

inline constexpr FamilyPage kTdClockPage{
    .build = TableDrivenFamily::BuildClockPage, .change = TableDrivenFamily::ChangeClockPage,
    .refresh = TableDrivenFamily::RefreshClockPage, .items = kTdClockItems,
    .fields = [](FamilyFrame& f, int) { return HostOf<TableDrivenFamily>(f).desc().clockFields; }};
// The port pages refresh through the base RefreshPinGrid.
inline constexpr FamilyPage kTdPortPage{.build = TableDrivenFamily::BuildPortPage,
                                         .change = TableDrivenFamily::ChangePortPage};

// RecalcDerived, the same order in the four families (a kind the family lacks is skipped): the
// clock, timer periods, SPI speeds, UART baud values, MPWM and PFCP periods, the WDT interval,
// the define list.
inline constexpr FamilyStep kTdRecompute[] = {
    {nullptr, TableDrivenFamily::CalcClockStep},
    {"TIMER"}, {"SPI"}, {"UART"}, {"MPWM"}, {"PFCP"}, {"WDT"},
    {nullptr, TableDrivenFamily::OptionDefinesStep},
};

// The project data file: base records, clock items, the clock line and block, then the blocks.
inline constexpr RecordStep kTdRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord,
    {TableDrivenFamily::SaveClockRecords, TableDrivenFamily::LoadClockRecords},
    kBlockRecords,
};

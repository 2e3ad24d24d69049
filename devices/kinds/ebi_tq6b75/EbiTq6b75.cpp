// The external bus interface of TQ6B75x: four banks of the same eleven items, bank n in word n
// with the ids of bank 0 plus 20 n, and Init_EBI with a section for each enabled bank.
//
// "IDLE" offers four cycle counts and takes bits 30-31 (bit 31 was free): one bit stored
// "2-IDLE" as "0-IDLE" and "3-IDLE" as "1-IDLE". Older blocks, whose bit 31 is 0, read the same.
#include "kinds/ebi_tq6b75/EbiTq6b75.h"

#include <array>

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"
#include "kinds/shared_tq6b75/PageRefresh.h"

using namespace tq6b75;
using namespace rows;

namespace {

// One description of a bank is expanded for four banks at compile time, once for the page rows and
// once for the code sections. Bank n keeps its settings in word n, and its items have ids of their
// own, so the joined tables can be searched by id without mixing banks. Generate prints a common
// head and then the section of each bank whose EN is set. The field and section lambdas have to
// use the same id arithmetic, since the id is what joins a printed line to its stored bits.
constexpr int kBanks = 4;
// Has to exceed the highest item id, 10, so that banks do not overlap: bank 0 has ids 1 to 10,
// bank 1 has 21 to 30, and AH of bank 2 is 2 * 20 + 8 = 48.
constexpr int kBankIds = 20;

enum EbiField { kEn = 1, kIdle = 2, kPreidl = 3, kEwen = 4, kEwp = 5, kIoe = 6, kBlen = 7, kAh = 8, kMwidth = 9,
                kNormwait = 10 };

// The tables are built at compile time, so the texts that name a bank are literals picked by bank
// number instead of being formatted.
constexpr const char* kGroups[kBanks] = {"EBI0 Settings", "EBI1 Settings", "EBI2 Settings", "EBI3 Settings"};
constexpr const char* kEnableHelp[kBanks] = {"Enable EBI Bank-0", "Enable EBI Bank-1", "Enable EBI Bank-2",
                                             "Enable EBI Bank-3"};
constexpr const char* kSectionComments[kBanks] = {
    "/* EBI Bank-0 Configuration */", "/* EBI Bank-1 Configuration */", "/* EBI Bank-2 Configuration */",
    "/* EBI Bank-3 Configuration */",
};
constexpr const char* kSetups[kBanks] = {
    "HAL_EBI_Setup(0, &EBICFG);\t\t\t//EBI Bank-0 Setup", "HAL_EBI_Setup(1, &EBICFG);\t\t\t//EBI Bank-1 Setup",
    "HAL_EBI_Setup(2, &EBICFG);\t\t\t//EBI Bank-2 Setup", "HAL_EBI_Setup(3, &EBICFG);\t\t\t//EBI Bank-3 Setup",
};

constexpr TextCode kIdleCycles[] = {{"0-IDLE", nullptr}, {"1-IDLE", nullptr}, {"2-IDLE", nullptr}, {"3-IDLE", nullptr}};
constexpr TextCode kExtends[] = {{"No extend clock", nullptr}, {"Extend 1-clock", nullptr},
                                 {"Extend 2-clock", nullptr}, {"Extend 3-clock", nullptr}};
// The index is the stored code, one less than the clock count: code 2 is "3-clock". In kExtends
// the code is the count itself.
constexpr TextCode kClocks[] = {{"1-clock", nullptr}, {"2-clock", nullptr}, {"3-clock", nullptr}, {"4-clock", nullptr}};
constexpr const char* kAhHelp =
    "When accessing A/D mux I/O area, “AH” represents the time (the number of clock cycle) while the address is "
    "valid.\nAddress keeps the value for “AH + 1” clock(HCLK) cycle.";
constexpr const char* kNormwaitHelp =
    "It represents wait value to be used for memory read/write operation. 1-64 wait is supported and wait value is "
    "NORMWAIT+1.";

// Bank t - 1 (t 1 to 4): its group and ten items.
constexpr auto kFieldRows = PerChannel<kBanks>([](int t) {
    // Zero-based, because it serves both as the index into the text arrays above and as the word
    // number in each descriptor.
    const int bank = t - 1;
    const int id = kBankIds * bank;
    return std::array{
        Group(kGroups[bank]),
        Choice(id + kEn, "EN", kFieldChoice, {bank, 15, 1}, {0, 2}, kOnOffTexts, kEnableHelp[bank]),
        Choice(id + kIdle, "IDLE", kFieldChoice, {bank, 30, 2}, {0, 4}, kIdleCycles,
               "Insert IDLE cycle at memory access time"),
        Choice(id + kPreidl, "PREIDL", kFieldChoice, {bank, 26, 2}, {0, 4}, kExtends,
               "Changing falling timing of RD and nUWR/nLWR"),
        Choice(id + kEwen, "EWEN", kFieldChoice, {bank, 23, 1}, {0, 2}, kOnOffTexts,
               "Enable external input nWAIT request"),
        Choice(id + kEwp, "EWP", kFieldChoice, {bank, 22, 1}, {0, 2}, {{"Active-Low", nullptr}, {"Active-High", nullptr}},
               "Select nWAIT polarity"),
        Choice(id + kIoe, "IOE", kFieldChoice, {bank, 21, 1}, {0, 2}, {{"Separated", nullptr}, {"Multiplexed", nullptr}},
               "Select Separated or Multiplexed Address/Data Access"),
        Choice(id + kBlen, "BLEN", kFieldChoice, {bank, 20, 1}, {0, 2}, kOnOffTexts,
               "Enable byte lane selection in case of 8bit memory organization"),
        Choice(id + kAh, "AH", kFieldChoice, {bank, 18, 2}, {0, 4}, kClocks, kAhHelp),
        Choice(id + kMwidth, "MWIDTH", kFieldChoice, {bank, 16, 2}, {0, 4},
               {{"8-bit Data", nullptr}, {"16-bit Data", nullptr}}, "External memory bus width"),
        Number(id + kNormwait, "NORMWAIT", kFieldInt, {bank, 0, 6}, {0, 64}, "%d", "%d", kNormwaitHelp),
    };
});
// Four runs of eleven descriptors, bank 0 first, in one contiguous array, since the Kind and
// Refresh take a plain pointer to its first element.
constexpr auto kFields = Join(kFieldRows);

// Printed once, ahead of the sections: they all fill this one EBICFG, and HAL_EBI_Init has to run
// before the first HAL_EBI_Setup.
constexpr CodeLine kHead[] = {
    Write("EBI_CFG_Type EBICFG;\n\t(void)EBICFG;\t// no bank enabled leaves it unused"),
    Write(""),
    Write("if(HAL_EBI_Init() != HAL_OK)\n\t{\n\t\t/* Initialization Error */\n\t\tError_Handler();\n\t}"),
    Write(""),
};

// The section of bank t - 1, written only while its "EN" is 1.
constexpr auto kSections = PerChannel<kBanks>([](int t) {
    const int bank = t - 1;
    const int id = kBankIds * bank;
    // Open and Close bracket the lines that depend on EN and have to stay paired. Each section
    // sets all nine members before its HAL_EBI_Setup call; a member left out would keep the value
    // of the bank set up before it. The own strings follow the stored codes, so AH code 2 prints
    // Clock3.
    return std::array{
        Open(id + kEn, 1, 1),
        Write(kSectionComments[bank]),
        WithOwnStrings(ChoiceLine(id + kIdle, "EBICFG.InsertIDLE = %s;\t\t\t// Insert IDLE cycle at memory access time"),
            {"IDLE0", "IDLE1", "IDLE2", "IDLE3"}),
        WithOwnStrings(ChoiceLine(id + kPreidl, "EBICFG.FallingTiming = %s;\t\t\t// Changing falling timing"),
            {"EXTEND0", "EXTEND1", "EXTEND2", "EXTEND3"}),
        WithOwnStrings(ChoiceLine(id + kEwen, "EBICFG.ExternalWaitEnable = %s;\t// Peripheral selction"), {"EWDIS", "EWEN"}),
        WithOwnStrings(ChoiceLine(id + kEwp, "EBICFG.WaitSignalPolarity = %s;\t// External nWait Polarity"), {"EWPLOW", "EWPHIGH"}),
        WithOwnStrings(ChoiceLine(id + kIoe, "EBICFG.AddressMuxed = %s;\t\t\t// Enable muxed Address/Data access"), {"IODIS", "IOE"}),
        WithOwnStrings(ChoiceLine(id + kBlen,
                       "EBICFG.LaneSelection = %s;\t\t\t// Enable byte lane selection in case of 8bit memory organization"),
            {"BLDIS", "BLEN"}),
        WithOwnStrings(ChoiceLine(id + kAh, "EBICFG.KeepAddress = %s;\t\t\t// Address keeps the value for AH + 1 clock (HCLK) cycle"),
            {"Clock1", "Clock2", "Clock3", "Clock4"}),
        WithOwnStrings(ChoiceLine(id + kMwidth, "EBICFG.MemoryWidth = %s;\t\t\t// Select transfer direction"),
            {"MWIDTH8", "MWIDTH16"}),
        IntLine(id + kNormwait, "EBICFG.NORMWAIT = %d;\t\t\t\t// Wait value to be used for memory read/write operation"),
        Write(""),
        Write(kSetups[bank]),
        Write(""),
        Close(),
    };
});
constexpr auto kBody = Join(kHead, kSections);

// Every bank's items in its own group, not the first bank's.
bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
{
    // The item names repeat in every bank ("EN" occurs four times), so a name alone does not
    // identify a row; the group has to be part of the search.
    return RefreshInOwnGroups(grid, block, kFields.data());
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kEbiTq6b75, {"Init_EBI", InitTail::None});
}

}  // namespace

// data() points into constexpr arrays of static storage duration, so the pointers kept here stay
// valid for the whole run of the program.
const Kind kEbiTq6b75{
    .fields = kFields.data(),
    .refresh = Refresh,
    .generate = Generate,
    .body = kBody.data(),
};

// The DAC outputs of CDev_TQ4D35x: the page, the pin check and Init_DAC, tables row for row.
#include "kinds/dac_td/DacTd.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

enum DacField { kProtoutEn = 1 };

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kProtoutEn, "PROTOUT_EN", kFieldChoice, {1, 10, 1}, {0, 2},
           {{"Disable", "DAC_OUT_DISABLE"}, {"Enable", "DAC_OUT_ENABLE"}}, "DAC Output to DAC0x Enable"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("struct dac_cfg cfg;"),
    Write(""),
    Write("/* DAC configuration */"),
    ChoiceLine(kProtoutEn, "cfg.out = %s;"),
    Write(""),
    Write("HAL_DAC_Init(DAC_ID_$i, &cfg);"),                                         // 5
    Write("HAL_DAC_Start(DAC_ID_$i);"),
    Write(""),
    EndOfCode(),
};

// Each pin function missing or on two pins blames the port of the first pin offering it.
bool CheckDac(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, FamilyFrame::PinRule{}, nullptr);
}

// Init_DAC has no callback.
void GenerateDac(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kFields, kBody, nullptr, nullptr}, {"Init_DAC%d", InitTail::None});
}

}  // namespace

constinit const Kind kDacTd{.fields = kFields, .check = CheckDac, .generate = GenerateDac, .body = kBody};

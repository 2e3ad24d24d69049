// TableDrivenFamily: the generation steps the four families share: Init_GPIO in the family's
// form, and SystemClock_Config with its clock-failure callbacks.
#include "table_driven/ClockTables.h"
#include "table_driven/TableDrivenFamily.h"
#include "table_driven/TdGpio.h"

namespace {

struct ClockFailCallback {
    int monitorId;
    const char* head;
};

// In this order; each enabled monitor's call in SystemClock_Config names its callback.
constexpr ClockFailCallback kClockFailCallbacks[] = {
    {td::kHsemnt, "void HSE_ClockFail_Callback(uint32_t event, void *context)"},
    {td::kMclkie, "void MCLK_ClockFail_Callback(uint32_t event, void *context)"},
    {td::kLseie, "void LSE_ClockFail_Callback(uint32_t event, void *context)"},
};

}  // namespace

void TableDrivenFamily::InitGpioStep(FamilyFrame& family)
{
    TableDrivenFamily& td = HostOf<TableDrivenFamily>(family);
    if (td.isTQ8D406())
        td::GenInitGpioTQ8D406(td);
    else
        td::GenInitGpioTQ4D(td);
}

void TableDrivenFamily::SystemClockStep(FamilyFrame& family)
{
    TableDrivenFamily& td = HostOf<TableDrivenFamily>(family);
    td.WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    td.WriteInitLine("%s", "\tSystemClock_Config();\n");

    td.WriteClockLine("%s", "+void\tSystemClock_Config(void)\n{\n");
    td.EmitCodeTable(td.clock, 0, td.desc_.clockFields, td.desc_.clockCode, true);
    if (!td.isTQ8D406()) {
        // Each callback closes the function before it; CloseCodeFiles closes the last one.
        for (const ClockFailCallback& cb : kClockFailCallbacks)
            if (GetFieldValue(td.clock, td.desc_.clockFields, cb.monitorId) != 0)
                td.PutClockLine(std::string("+}\n\n") + cb.head + "\n{\n\t//TODO\n");
    }
}

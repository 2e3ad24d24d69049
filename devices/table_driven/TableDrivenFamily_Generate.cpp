// TableDrivenFamily: GenerateCode of the table-driven families: Init_GPIO, SystemClock_Config
// with its clock-failure callbacks, then one Init_ function per enabled instance in the
// family's order.
#include "ClockTables.h"
#include "TableDrivenFamily.h"
#include "TdGpio.h"
#include "TextUtil.h"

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

bool TableDrivenFamily::GenerateCode(CDev_Parent* device, const std::string& projectDir)
{
    if (!dev_.CDev_Parent::GenerateCode(device, projectDir))
        return false;

    if (isTQ8D406())
        td::GenInitGpioTQ8D406(dev_);
    else
        td::GenInitGpioTQ4D(dev_);

    dev_.WriteInitLine("%s", "\n\t/* Initialize System Clock */");
    dev_.WriteInitLine("%s", "\tSystemClock_Config();\n");

    dev_.WriteClockLine("%s", "+void\tSystemClock_Config(void)\n{\n");
    dev_.EmitCodeTable(clock, 0, desc_.clockFields, desc_.clockCode, true);
    if (!isTQ8D406()) {
        // Each callback closes the function before it; CloseCodeFiles closes the last one.
        for (const ClockFailCallback& cb : kClockFailCallbacks)
            if (CDev_Parent::GetFieldValue(clock, desc_.clockFields, cb.monitorId) != 0)
                dev_.PutClockLine(std::string("+}\n\n") + cb.head + "\n{\n\t//TODO\n");
    }

    GenerateInstances();
    dev_.CloseCodeFiles();
    return true;
}

void TableDrivenFamily::GenerateInstances()
{
    for (const TdGenStep& step : desc_.generation) {
        Slot* slot = FindSlot(step.stem);
        if (!slot)
            continue;
        for (int i = 0; i < slot->block->count; ++i) {
            if (EnabledEntry(InstanceName(*slot->block, i)) < 0)
                continue;
            if (step.form == TdGenForm::Kind) {
                if (slot->block->kind->generate)
                    slot->block->kind->generate(*this, i);
            } else {
                GenerateInline(step, *slot, i);
            }
        }
    }
}

// The Init_ functions GenerateCode writes itself from a kind's tables: form A (CDev_TQ8D406)
// runs a handler table after the function, form B (TQ4D) writes the kind's callback.
void TableDrivenFamily::GenerateInline(const TdGenStep& step, Slot& slot, int instance)
{
    const TdKind& kind = *slot.block->kind;
    if (!kind.fields || !kind.body)
        return;
    const RegImage& block = slot.blocks[static_cast<std::size_t>(instance)];
    dev_.PutBeginInitFunction(Sprintf(step.function, instance));
    dev_.EmitCodeTable(block, 0, kind.fields, kind.body, false);
    dev_.PutEndInitFunction("");
    if (step.form == TdGenForm::InlineA && kind.handler)
        dev_.EmitCodeTable(block, 0, kind.fields, kind.handler, false);
    else if (step.form == TdGenForm::InlineB && kind.callback)
        dev_.WriteHandlerTemplate(kind.callback, 0);
}

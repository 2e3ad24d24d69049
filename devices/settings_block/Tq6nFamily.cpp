// Tq6nFamily: construction, the GPIO port pages, the define list, the SystemClock_Config head
// and the settings-block records shared by the four TQ6N classes.
#include "settings_block/Tq6nFamily.h"

#include "GpioPage.h"
#include "frame/PinOps.h"
#include "frame/KindSteps.h"

Tq6nFamily::Tq6nFamily(const FamilyDesc& frame, const Tq6nDesc& desc) : FamilyFrame(frame), desc_(desc)
{
    const Tq6nOscillators& osc = desc.oscillators;
    clockHz[kHircNominal] = clockHz[kHircFreq] = osc.hirc;
    clockHz[kXmoscNominal] = clockHz[kXmoscFreq] = osc.xmosc;
    clockHz[kXsoscNominal] = clockHz[kXsoscFreq] = osc.xsosc;
    clockHz[kWdtrcNominal] = clockHz[kWdtrcFreq] = osc.wdtrc;
    clockHz[kMclkFreq] = clockHz[kHclkFreq] = clockHz[kPclkFreq] = osc.hirc;
    hasClockView = true;
}

double Tq6nFamily::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return clockHz[kMclkFreq];
    case Clock::Hclk: return clockHz[kHclkFreq];
    case Clock::Pclk: return clockHz[kPclkFreq];
    case Clock::Hsi: return clockHz[kHircFreq];
    case Clock::Hse: return clockHz[kXmoscFreq];
    case Clock::Lse: return clockHz[kXsoscFreq];
    case Clock::Lsi: return clockHz[kWdtrcFreq];
    default: return 0.0;
    }
}

void Tq6nFamily::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

void Tq6nFamily::AddOptionDefines(int instance)
{
    const BlockSpec* blockSpec = SpecOf("OPTION");
    const RegImage* block = Block("OPTION", instance);
    if (!blockSpec || !blockSpec->kind || !block) {
        defines = classDefines;
        return;
    }
    defines = OptionDefineList(classDefines, blockSpec->kind->fields, *block);
}

void Tq6nFamily::GenSystemClockConfig(int block)
{
    PutClockLine("+void\tSystemClock_Config(void)\n{\n");
    const BlockSpec* blockSpec = SpecOf("Clock");
    const RegImage* clock = Block("Clock", block);
    if (blockSpec && blockSpec->kind && blockSpec->kind->fields && blockSpec->kind->body && clock)
        EmitCodeTable(*clock, 0, blockSpec->kind->fields, blockSpec->kind->body, true);
}

void Tq6nFamily::GenInitGpio() {}

// ---- Steps --------------------------------------------------------------------------------

bool Tq6nFamily::OptionDefinesStep(FamilyFrame& family)
{
    HostOf<Tq6nFamily>(family).AddOptionDefines(0);
    return true;
}

void Tq6nFamily::InitGpioStep(FamilyFrame& family)
{
    HostOf<Tq6nFamily>(family).GenInitGpio();
}

void Tq6nFamily::SystemClockStep(FamilyFrame& family)
{
    Tq6nFamily& f = HostOf<Tq6nFamily>(family);
    f.PutInitLine("\n\t/* Initialize System Clock */");
    f.PutInitLine("\tSystemClock_Config();\n");
    f.GenSystemClockConfig(0);
}

bool Tq6nFamily::BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(family, grid, port, true);
}

bool Tq6nFamily::ChangePortPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return ::OnGpioPropChanged(family, edit.group, edit.item, edit.value, edit.choice, true);
}

// ---- Project data file ----------------------------------------------------------------------

bool Tq6nFamily::SaveBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (const Tq6nRecord& r : HostOf<Tq6nFamily>(family).desc_.records) {
        const BlockSpec* blockSpec = family.SpecOf(r.blocks);
        for (int i = r.first; blockSpec && i <= r.last; ++i)
            if (const RegImage* block = family.Block(r.blocks, i))
                family.WriteRegImage(file, *block, blockSpec->key, i);
    }
    return true;
}

bool Tq6nFamily::LoadBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (const Tq6nRecord& r : HostOf<Tq6nFamily>(family).desc_.records) {
        const BlockSpec* blockSpec = family.SpecOf(r.blocks);
        for (int i = r.first; blockSpec && i <= r.last; ++i)
            if (RegImage* block = family.Block(r.blocks, i))
                family.ReadRegImage(file, *block, blockSpec->key, i);
    }
    return true;
}

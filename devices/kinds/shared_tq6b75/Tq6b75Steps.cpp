// Steps the TQ6B75x kinds share.
#include "kinds/shared_tq6b75/Tq6b75Steps.h"

#include <cmath>

#include "TextUtil.h"

namespace tq6b75 {

// Clock arithmetic, a pin check and the writing of an Init_ function for kinds that share them.
// The two conversions return 0 for a clock that is not finite and positive, so callers never
// divide by zero.
double DividedClock(double clock, std::uint32_t divisor)
{
    if (divisor < 1 || !std::isfinite(clock) || clock <= 0)
        return 0.0;
    return clock / divisor;
}

double CountsToMs(std::uint32_t counts, double clock)
{
    if (!std::isfinite(clock) || clock <= 0)
        return 0.0;
    // Multiplying by 1000.0 first keeps the sum in double: 48000 counts at 48 MHz give 1 ms.
    return counts * 1000.0 / clock;
}

bool PinsSelected(FamilyFrame& family, const std::string& entry, std::initializer_list<const char*> pins, int& blame)
{
    bool ok = true;
    for (const char* name : pins) {
        // A leading underscore marks a suffix of the entry: "_TX" for "UART0" becomes "UART0_TX".
        const std::string pin = name[0] == '_' ? entry + name : name;
        // A missing pin does not end the loop, so each one is logged.
        if (family.CountPinsUsing(pin) != 0)
            continue;
        family.LogMessage("%s : %s is not selected", entry, pin);
        blame = family.FindPeri(entry);
        ok = false;
    }
    return ok;
}

void WriteInit(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind, const InitForm& form)
{
    if (!kind.body || !form.function)
        return;
    family.PutBeginInitFunction(Sprintf(form.function, instance));
    // The result tells whether the body set an interrupt, which the stub and the WhenIrq tails
    // depend on.
    const bool irq = family.EmitCodeTable(block, instance, kind.fields, kind.body, false);
    const bool stub = form.tail == InitTail::StubWhenIrq && irq && form.stub;
    family.PutEndInitFunction(stub ? form.stub : "");
    switch (form.tail) {
    case InitTail::TemplateWhenIrq:
        if (irq && kind.callback)
            family.WriteHandlerTemplate(kind.callback, instance);
        break;
    case InitTail::TemplateAlways:
        if (kind.callback)
            family.WriteHandlerTemplate(kind.callback, instance);
        break;
    case InitTail::TableWhenIrq:
        if (irq && kind.handler)
            family.EmitCodeTable(block, instance, kind.fields, kind.handler, false);
        break;
    case InitTail::None:
    case InitTail::StubWhenIrq:
        break;
    }
}

}  // namespace tq6b75

// Init_MPWM of the TZ families: every MPWM register written directly from the block, the
// interrupt controller lines and the handlers of the interrupts the block enables.
#include <string>

#include "TextUtil.h"
#include "frame/PageParts.h"
#include "kinds/mpwm_tz/MpwmTzForm.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace mpwm_tz {

namespace {

constexpr StatusFlag kPeriodFlags[] = {
    {0x80, "//BV_PRDIF"},      {0x40, "//BV_BOTIF"},      {0x01, "//BV_ULIF_ATR1F"}, {0x02, "//BV_VLIF_ATR2F"},
    {0x04, "//BV_WLIF_ATR3F"}, {0x08, "//BV_UHIF_ATR4F"}, {0x10, "//BV_VHIF_ATR5F"}, {0x20, "//BV_WHIF_ATR6F"},
};

constexpr const char* kToDo = "//TO DO: Add your code from here.";

// The period/duty handler: one block per status flag, each writing its own flag back.
std::string PeriodHandler(const Code& code, const std::string& mp)
{
    const std::string var = code.periodVar;
    std::string text = "void\tMPWM$i_IRQHandler(void)\n{\n\tint\t" + var + ";\n\t" + var + " = " + mp + "->SR;\n\n";
    for (const StatusFlag& f : kPeriodFlags)
        text += Sprintf("\tif (%s & 0x%02X)\t%s\n\t{\n\t\t%s->SR = 0x%02X;\n\t\t%s\n\t}\n", var, f.flag, f.comment, mp,
                        f.flag, kToDo);
    return text + "}\n";
}

// A protection or over-voltage handler clearing its status register with its key.
std::string StatusHandlerText(const Code& code, const StatusHandler& h, const std::string& mp)
{
    const std::uint32_t key = h.key;
    const std::string reg = mp + "->" + h.reg;
    std::string text = std::string(h.head) + "\n{\n\tuint32_t\tsts = " + reg + ";\n";
    switch (code.clear) {
    case StatusClear::Key32:
        // sts is read before the clear for the user's code alone; marked used for -Wall -Werror.
        return text + Sprintf("\t(void)sts;\n\n\t%s = 0x%08X;\n\n\t%s\n\n}\n", reg, key, kToDo);
    case StatusClear::KeyAndFlag:
        text += "\n";
        for (const StatusFlag& f : h.flags)
            text += Sprintf("\tif (sts & 0x%02X) {\t%s\n\t\t\t%s = 0x%02X%02X;\n\t\t\t%s\n\t}\n", f.flag, f.comment, reg,
                            key, f.flag, kToDo);
        return text + "}\n";
    case StatusClear::KeyAndStatus:
        text += Sprintf("\n\t%s = 0x%02X00 + (sts & 0xFF);\n", reg, key);
        for (const StatusFlag& f : h.flags)
            text += Sprintf("\tif (sts & 0x%02X) {\t\t%s\n\t\t%s\n\t}\n", f.flag, f.comment, kToDo);
        return text + "}\n";
    }
    return text + "}\n";
}

}  // namespace

void GenerateMpwm(const Design& design, FamilyFrame& family, const RegImage& b, int instance)
{
    const Code& code = design.code;
    // The one-instance classes write instance 0 wherever a number is written.
    const int n = code.numbered ? instance : 0;
    const std::string unit = code.numbered ? Sprintf("MPWM%d", n) : "MPWM";
    const std::string mp = code.numbered ? Sprintf("MP%d", n) : "MP";
    const bool periodIrq = b.word[kIer] != 0;
    const bool protectionIrq = Bit(b.word[kProtection], design.layout.statusIrqBit);
    const bool overVoltageIrq = Bit(b.word[kOverVoltage], design.layout.statusIrqBit);

    family.PutBeginInitFunction("Init_" + unit);
    family.WritePeriLine("// MPWM_Init(...) ignores user setting");
    family.WritePeriLine("// And more, Lib. is too slow to control motor");
    family.WritePeriLine("// So, direct SFR accessing is needed as follow");
    family.WritePeriLine("");
    family.WritePeriLine("// Set up peripheral clock for MPWM module");
    family.WritePeriLine("SCU->PER2 |= SCU_PER2_%s_Msk;", unit);
    family.WritePeriLine("SCU->PCER2 |= SCU_PCER2_%s_Msk;", unit);
    family.WritePeriLine("");
    for (const Register& r : code.registers)
        family.WritePeriLine("%s->%s  = 0x%08X;", mp, r.name, b.word[r.word]);
    if (periodIrq || protectionIrq || overVoltageIrq)
        family.WritePeriLine("");
    if (periodIrq)
        tz::WriteNvicLines(family, unit);
    if (protectionIrq)
        tz::WriteNvicLines(family, unit + "PROT");
    if (overVoltageIrq)
        tz::WriteNvicLines(family, unit + "OVV");
    family.EndInitFunction("");

    // The handlers name the register block with "$i" where the class numbers it.
    const std::string handlerMp = code.numbered ? "MP$i" : "MP";
    if (periodIrq)
        family.WriteHandlerTemplate(PeriodHandler(code, handlerMp).c_str(), n);
    if (protectionIrq)
        family.WriteHandlerTemplate(StatusHandlerText(code, code.protection, handlerMp).c_str(), n);
    if (overVoltageIrq)
        family.WriteHandlerTemplate(StatusHandlerText(code, code.overVoltage, handlerMp).c_str(), n);
}

}  // namespace mpwm_tz

// PllFamily: Init_GPIO of the PLL families. Per enabled port the MOD, TYP, AFSR, PUPD and DBCR
// words and, with pin interrupts, IER and ICR; the port groups' NVIC lines and handlers. What a
// family says differently is its PllGpioDesc.
#include <string>

#include "TextUtil.h"
#include "frame/PageParts.h"
#include "frame/PinOps.h"
#include "frame/PortInit.h"
#include "pll/PllDeviceKeys.h"
#include "pll/PllFamily.h"

namespace {

constexpr int kPorts = 6;  // A to F
constexpr int kPortF = 5;
// A port bit the package has no pin for is left in mode 3.
constexpr std::uint32_t kAbsentPinMode = 3;

// The interrupt groups of the ports, each with one line and one handler.
struct PortGroup {
    const char* name;
    int first;
    int last;
};
constexpr PortGroup kGroups[] = {{"AB", 0, 1}, {"CD", 2, 3}, {"E", 4, 4}, {"F", 5, 5}};

std::string Handler(const PllGpioDesc& gpio, const PortGroup& group)
{
    std::string text = Sprintf("void GPIO%s_IRQHandler(void)\n{\n\tuint32_t    status;\n\t\n", group.name);
    for (int p = group.first; p <= group.last; ++p) {
        const char* port = gpio.handlerPorts[p];
        text += Sprintf("\t/* GPIO%c interrupt */\n"
                        "\tstatus = %s(%s);\n"
                        "\tif (status)\n"
                        "\t{\n"
                        "\t\t//TO DO: Add your code from here.\n"
                        "\t\t\n"
                        "\t\t%s(%s, status);\n"
                        "\t}\n",
                        static_cast<char>('A' + p), gpio.getStatus, port, gpio.clearStatus, port);
    }
    return text + "}\n";
}

}  // namespace

std::uint64_t PllFamily::AltFuncMap(int port) const
{
    return gpio_ ? PortAfsr(*this, PortInitDesc{.altFuncLists = gpio_->altFuncLists}, port) : 0;
}

void PllFamily::GenInitGpio()
{
    if (!gpio_)
        return;
    BeginInitFunction("Init_GPIO");
    WritePeriLine("SCU->PER1 |= 0x3F00;\t// Enable ports");
    WritePeriLine("SCU->PCER1 |= 0x3F00;\t// Enable port clocks");
    WritePeriLine("PORT_ACCESS_EN();");
    const PcuMasks pcu = gpio_->pcuKeyLines ? SelectedPcuMasks() : PcuMasks{};
    bool interrupts[kPorts] = {};
    for (int port = 0; port < kPorts; ++port)
        if (EnabledEntry(Sprintf("GPIO-%c", static_cast<char>('A' + port))) >= 0)
            interrupts[port] = PutPortBlock(port, pcu);

    auto groupInterrupts = [&](const PortGroup& g) { return interrupts[g.first] || interrupts[g.last]; };
    bool any = false;
    for (const PortGroup& g : kGroups) {
        if (!groupInterrupts(g))
            continue;
        if (!any)
            WritePeriLine("");
        any = true;
        pages::WriteNvicLines(*this, std::string("GPIO") + g.name, 3, false);
    }
    WritePeriLine("//PORT_ACCESS_DIS();");
    EndInitFunction("");
    for (const PortGroup& g : kGroups)
        if (groupInterrupts(g))
            WriteHandlerTemplate(Handler(*gpio_, g).c_str(), 0);
}

bool PllFamily::PutPortBlock(int port, const PcuMasks& pcu)
{
    const char c = static_cast<char>('A' + port);
    WritePeriLine("");
    WritePeriLine("// GPIO-%c --------------", c);
    WritePeriLine("SCU->PER1 |= (1 << %d);", 8 + port);
    WritePeriLine("SCU->PCER1 |= (1 << %d);", 8 + port);
    WritePortWordLines(*this, c, BuildPortWords(*this, c, kAbsentPinMode), AltFuncMap(port), gpio_->secondAfsr);
    // A trigger choice outside the seven of the port page counts as disabled.
    const std::uint32_t enable = BuildPortIntReg(*this, 0, port);
    if (enable != 0) {
        WritePeriLine("P%c->IER = 0x%08X;", c, enable);
        WritePeriLine("P%c->ICR = 0x%08X;", c, BuildPortIntReg(*this, 1, port));
    }
    if (port == kPortF)
        WritePeriLine("//PF->PLSR = 0x??;\t// TODO : Port F level");
    if (gpio_->pcuKeyLines)
        PutPcuKeyLines(pcu);
    return enable != 0;
}

PllFamily::PcuMasks PllFamily::SelectedPcuMasks() const
{
    auto mask = [&](const char* name) {
        std::uint32_t bits = 0;
        for (int j = 0; j < 32; ++j)
            if (FindLastPinUsing(Sprintf("%s%d", name, j)) > 0)
                bits |= 1u << j;
        return bits;
    };
    return {mask("SEG"), mask("COM")};
}

void PllFamily::PutPcuKeyLines(const PcuMasks& pcu)
{
    if (pcu.seg) {
        WritePeriLine("PCU->KEYR = %s;", pll_keys::kPcuSegment);
        WritePeriLine("PCU->SEGR = 0x%08X;", pcu.seg);
    }
    if (pcu.com) {
        WritePeriLine("PCU->KEYR = %s;", pll_keys::kPcuCommon);
        WritePeriLine("PCU->COMR = 0x%08X;", pcu.com);
    }
    WritePeriLine("PCU->KEYR = %s;", pll_keys::kPcuLock);
}

void PllFamily::InitGpioStep(FamilyFrame& family)
{
    HostOf<PllFamily>(family).GenInitGpio();
}

// Init_ADC of the TZ families: the "ADC_CFG_Type" lines of each layout, the interrupt lines and,
// with an interrupt word, the handler.
#include <string>

#include "TextUtil.h"
#include "frame/PageParts.h"
#include "kinds/adc_tz/AdcTzForm.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace adc_tz {

namespace {

// Indexes into b.word that each hold for one layout only: WriteSequenceLayout reads word 3 as a
// whole, BurstChannels reads word 6 as eight nibbles.
constexpr int kSequenceWord = 3, kBurstChannels = 6;

const char* Enabled(bool on) { return on ? "ENABLE" : "DISABLE"; }

// "uint8_t BurstCh[8] = { 1, 2, 3, 0, 0, 0, 0, 0 };" from the eight channel nibbles.
std::string BurstChannels(const RegImage& b)
{
    // Eight entries are written whatever the burst count is, so the initialiser fills BurstCh[8]
    // completely and unused places show 0.
    std::string line = "uint8_t BurstCh[8] = { ";
    // Channel k sits at bit 4*k, so the lowest nibble comes first: 0x00000321 gives 1, 2, 3 and
    // then five zeros. The last entry closes the brace instead of adding a comma.
    for (int k = 0; k < 8; ++k)
        line += Sprintf("%d", Field(b.word[kBurstChannels], 4 * k, 4)) + (k < 7 ? ", " : " };");
    return line;
}

// Both layouts call this just before their ADC_Init line, and only when the form has dmaLines,
// because DmaOpt has to be set in ad_config before the generated call receives it.
void WriteDmaLines(FamilyFrame& family, const RegImage& b)
{
    if (Bit(b.word[kModeWord], 17)) {
        family.WritePeriLine("// TODO: Insert your DMA code here");
        family.WritePeriLine("ad_config.DmaOpt = ENABLE;");
    } else {
        family.WritePeriLine("ad_config.DmaOpt = DISABLE;");
    }
}

// The lines of TZ73D6136 up to ADC_Init.
void WriteBurstLayout(const AdcForm& form, FamilyFrame& family, const RegImage& b, const std::string& ad)
{
    // The two-bit mode takes 0 to 3, and both 2 and 3 count as burst, here and in the final else
    // below.
    const std::uint32_t mode = Field(b.word[kModeWord], 4, 2);
    const bool burst = mode >= 2;
    family.WritePeriLine("ADC_CFG_Type ad_config;");
    // The array has to be declared ahead of the settings, because the BurstCh line further down
    // refers to it by name.
    if (burst)
        family.PutPeriLine(BurstChannels(b));
    family.WritePeriLine("");
    if (mode == 0) {
        family.WritePeriLine("ad_config.Mode = ADC_SINGLE_MODE;");
    } else if (mode == 1) {
        family.WritePeriLine("ad_config.Mode = ADC_CONTINUOUS_MODE;");
    } else {
        family.WritePeriLine("ad_config.Mode = ADC_BURST_MODE;");
        // Bits 8 to 10 go out as stored, 0 to 7, with nothing added to the count.
        family.WritePeriLine("ad_config.BurstCnt = 0x%02X;", Field(b.word[kModeWord], 8, 3));
        family.WritePeriLine("ad_config.BurstWaitEn = %s;", Enabled(Bit(b.word[kModeWord], 12)));
        family.WritePeriLine("ad_config.BurstWait = 0x%02X;", Field(b.word[kModeWord], 24, 8));
        family.WritePeriLine("ad_config.BurstCh = BurstCh;");
    }
    const std::uint32_t clock = b.word[kClockWord];
    family.WritePeriLine("ad_config.UseClk = %s;", Bit(clock, kClockSourceBit) ? "ADC_EXTERNAL_CLK" : "ADC_INTERNAL_CLK");
    family.WritePeriLine("ad_config.SampingTime = 0x%02X;", Field(clock, 0, 5));
    // In this layout the divisor is written for either clock source; the sequence layout writes it
    // only for the internal clock, and in decimal.
    family.WritePeriLine("ad_config.InClkDiv = 0x%02X;", Field(clock, 8, 7));
    if (form.dmaLines)
        WriteDmaLines(family, b);
    family.WritePeriLine("%sADC_Init(%s, &ad_config);", form.prefix, ad);
}

// The lines of TZ73D2072 and TZ70D4472 up to the status clearing.
void WriteSequenceLayout(const AdcForm& form, FamilyFrame& family, const RegImage& b, const std::string& ad)
{
    const std::uint32_t w = b.word[kModeWord];
    family.WritePeriLine("ADC_CFG_Type ad_config;");
    family.WritePeriLine("");
    // Value 1 means burst here but continuous in the other layout, so the two mode chains cannot
    // be merged. Values 2 and 3 write no Mode line.
    if (const std::uint32_t mode = Field(w, 4, 2); mode == 0)
        family.WritePeriLine("ad_config.Mode = ADC_SINGLE_MODE;");
    else if (mode == 1)
        family.WritePeriLine("ad_config.Mode = ADC_BURST_MODE;");
    // The member name comes from the form because the classes of this layout can spell it
    // differently; the value is bits 12 to 15 of the mode word.
    family.WritePeriLine("ad_config.%s = 0x%02X;", form.samplingField, Field(w, 12, 4));
    family.WritePeriLine("ad_config.SeqCnt = 0x%02X;", Field(w, 8, 3));
    family.WritePeriLine("ad_config.RestartEn = 0;");
    family.WritePeriLine("ad_config.TrgSel = 0x%02X;", Field(w, 0, 3));
    const std::uint32_t clock = b.word[kClockWord];
    if (Bit(clock, kClockSourceBit)) {
        family.WritePeriLine("ad_config.UseClk = ADC_EXTERNAL_CLK;");
    } else {
        family.WritePeriLine("ad_config.UseClk = ADC_INTERNAL_CLK;");
        family.WritePeriLine("ad_config.InClkDiv = %d;", Field(clock, 8, 7));
    }
    if (form.dmaLines)
        WriteDmaLines(family, b);
    family.WritePeriLine("%sADC_Init(%s, &ad_config);", form.prefix, ad);
    family.WritePeriLine("HAL_ADC_TriggerlSel(%s, 0x%08X);", ad, b.word[kSequenceWord]);
    family.WritePeriLine("//HAL_ADC_ChannelSel(%s, ?);\t// select CH.", ad);
    family.WritePeriLine("HAL_ADC_ClearStatus(%s, 0xff);", ad);
}

}  // namespace

// Writes Init_ADC in a fixed order: the layout's configuration up to the driver calls, the
// interrupt enables, the NVIC lines, the end of the function, and last the handler. With numbered
// set and instance 1 the names are "ADC1" and "AD1"; without it they are "ADC" and "AD" for every
// instance.
void GenerateAdc(const AdcForm& form, FamilyFrame& family, const RegImage& b, int instance)
{
    // The one-instance class writes no number but its handler carries instance 0.
    const int n = form.numbered ? instance : 0;
    const std::string unit = form.numbered ? Sprintf("ADC%d", n) : "ADC";
    const std::string ad = form.numbered ? Sprintf("AD%d", n) : "AD";
    family.PutBeginInitFunction("Init_" + unit);
    if (form.burstLayout)
        WriteBurstLayout(form, family, b, ad);
    else
        WriteSequenceLayout(form, family, b, ad);
    const std::uint32_t irq = b.word[form.irqWord];
    // An interrupt word of 0 ends the function here, with no NVIC lines and no handler; this path
    // needs its own EndInitFunction to close the function.
    if (irq == 0) {
        family.EndInitFunction("");
        return;
    }
    // A word with none of the listed bits still enables the interrupt line and has its handler.
    family.WritePeriLine("");
    family.WritePeriLine("// Enable interrupt(s)");
    // The lines come out in the order of form.irqs, not in bit order, and a set bit missing from
    // that list writes nothing here.
    for (const IrqLine& line : form.irqs)
        if (Bit(irq, line.bit))
            family.WritePeriLine("%s(%s, ADC_INTEN_%s, ENABLE);", form.intConfig, ad, line.name);
    tz::WriteNvicLines(family, unit);
    family.EndInitFunction("");
    // The handler is a function of its own, so it may be written only after EndInitFunction has
    // closed Init_ADC.
    family.WriteHandlerTemplate(form.handler, n);
}

}  // namespace adc_tz

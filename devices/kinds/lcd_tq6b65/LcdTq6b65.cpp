// Init_LCD of TQ6B65x. The display bit is not written: the application switches the display on.
#include "kinds/lcd_tq6b65/LcdTq6b65.h"

#include "frame/FamilyFrame.h"
#include "kinds/lcd_tq6b65/LcdPage.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace lcd_tq6b65;
using pll_code::OnOff;

namespace {

// Indexed by ClockSource, which never exceeds 2. The order follows kPllClockSources on the page,
// so the page's "XSOSC" becomes LCDCLK_LSE here.
constexpr const char* kClockSources[3] = {"LCDCLK_MCCR5", "LCDCLK_LSE", "LCDCLK_WDTRC"};
constexpr const char* kBiasResistors[4] = {"RLCD3_105_105_80", "RLCD1_10_10_10", "RLCD2_66_66_50", "RLCD4_320_320_240"};
constexpr const char* kDutyBias[6] = {"DUTY1_8_BIAS1_4", "DUTY1_6_BIAS1_4", "DUTY1_5_BIAS1_3",
                                      "DUTY1_4_BIAS1_3", "DUTY1_3_BIAS1_3", "DUTY1_3_BIAS1_2"};
// Indexed by the divisor choice, not by the divisor: choice 0 is 256 on the page and 128Hz here,
// which fits a 32.768 kHz clock (32768 / 256 = 128). A smaller divisor gives a higher rate.
constexpr const char* kClocks[4] = {"LCDCLK_128Hz", "LCDCLK_256Hz", "LCDCLK_512Hz", "LCDCLK_1024Hz"};

// The pins of the port set-up the user completes, an empty line after each group.
constexpr const char* kPortPinGroups[3][4] = {
    {"SEG1", "SEG2", "SEG3"}, {"COM0", "COM1", "COM2", "COM3"}, {"VLC0", "VLC1", "VLC2", "VLC3"}};

// Writes the local configuration variable first, then the clock selection, the members and finally
// the call that takes the filled structure. The instance number is unused, as the function name
// carries none.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    family.BeginInitFunction("Init_LCD");
    family.WritePeriLine("LCD_CFG_Type lcdConfig;");
    family.WritePeriLine("");
    family.WritePeriLine("// LCD Port Init - Add SEG, COM and VLC pin settings");
    for (const auto& group : kPortPinGroups) {
        // The SEG group has three names in a row of four; its last element is null and the test
        // skips it.
        for (const char* pin : group)
            if (pin)
                family.WritePeriLine("// HAL_LCD_PortInit((LCD_PORT_Type *)%s);", pin);
        family.PutPeriText("\n");
    }
    family.WritePeriLine("HAL_SCU_LCD_ClockConfig(%s);", kClockSources[ClockSource(b)]);
    family.WritePeriLine("lcdConfig.InternalBiasResistor = %s;", kBiasResistors[BiasResistor(b)]);
    family.WritePeriLine("lcdConfig.LcdDutyandBias = %s;", kDutyBias[DutyBias(b)]);
    family.WritePeriLine("lcdConfig.LcdClock = %s;", kClocks[ClockDivisor(b)]);
    family.WritePeriLine("lcdConfig.LcdAutoBias = %s;", OnOff(HasAutomaticBias(b)));
    // The field holds 0 to 7 while the driver's names count from 1: a stored 4 writes fLCD_5CLK,
    // the page's "5 clock".
    family.WritePeriLine("lcdConfig.BiasModeClk = fLCD_%dCLK;", BiasModeTime(b) + 1);
    family.WritePeriLine("lcdConfig.LcdContrast = %s;", OnOff(HasContrast(b)));
    // The name carries the divisor of the page's text: step 0 writes VDD16_31_STEP, step 15 writes
    // VDD16_16_STEP.
    family.WritePeriLine("lcdConfig.VlcVoltage = VDD16_%d_STEP;", 31 - Vlc0Step(b));
    // Bit 9 of word 2 goes to LcdExtBias and bit 8 to LcdExtBiasPath; the two are easily swapped
    // because their names are so close.
    family.WritePeriLine("lcdConfig.LcdExtBias = %s;", OnOff(HasExternalBiasRegister(b)));
    family.WritePeriLine("lcdConfig.LcdExtBiasPath = %s;", OnOff(HasExternalBiasPath(b)));
    family.WritePeriLine("HAL_LCD_Configuration(&lcdConfig);");
    family.EndInitFunction("");
}

}  // namespace

// Page and edit come from the shared form; only the generator belongs to this family.
const Kind kLcdTq6b65{.build = LcdParts<kLcdFormPll>::Build, .change = LcdParts<kLcdFormPll>::Change, .generate = Generate};

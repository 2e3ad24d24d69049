// Init_LCD of TQ6N50x on the shared LCD page. The display bit is not written.
#include "kinds/lcd_tq6b65/LcdTq6b65.h"

#include "frame/FamilyFrame.h"
#include "kinds/lcd_tq6b65/LcdPage.h"

using namespace lcd_tq6b65;

namespace {

// The order follows kTq6n50ClockSources on the page: choice 0, "MCLK/2 clock", selects
// LCDCLK_DividedMCLK.
constexpr const char* kClockSources[3] = {"LCDCLK_DividedMCLK", "LCDCLK_XSOSC", "LCDCLK_WDTRC"};
constexpr const char* kBiasResistors[4] = {"IRSEL_RLCD3", "IRSEL_RLCD1", "IRSEL_RLCD2", "IRSEL_RLCD4"};
constexpr const char* kDutyBias[6] = {"DBS_8D4B", "DBS_6D4B", "DBS_5D3B", "DBS_4D3B", "DBS_3D3B", "DBS_3D2B"};
// Choice 0 is the page's divisor 256 and the lowest rate; choice 3 is divisor 32 and the highest.
constexpr const char* kClocks[4] = {"LCLK_128Hz", "LCLK_256Hz", "LCLK_512Hz", "LCLK_1024Hz"};

// Word 2 is not read, in line with a page form that leaves the bias-source group out. The
// structure is filled completely before HAL_LCD_Init receives its address.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    family.BeginInitFunction("Init_LCD");
    family.WritePeriLine("LCD_CFG_Type LCD_Config;");
    family.WritePeriLine("");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockSelection(PPCLKSR_LCDCLK, %s);", kClockSources[ClockSource(b)]);
    family.WritePeriLine("LCD_Config.Bias = %s;", kBiasResistors[BiasResistor(b)]);
    family.WritePeriLine("LCD_Config.Duty = %s;", kDutyBias[DutyBias(b)]);
    family.WritePeriLine("LCD_Config.Clk = %s;", kClocks[ClockDivisor(b)]);
    family.WritePeriLine("LCD_Config.AutoBiasEn = %s;", HasAutomaticBias(b) ? "LCDABC_On" : "LCDABC_Off");
    // The stored value counts from 0 and the name from 1, so 7 writes BMSEL_BMA8Clk.
    family.WritePeriLine("LCD_Config.BiasTime = BMSEL_BMA%dClk;", BiasModeTime(b) + 1);
    family.WritePeriLine("LCD_Config.Contrast = %s;", HasContrast(b) ? "LCTEN_Enable" : "LCTEN_Disable");
    // The step goes out unchanged, unlike the 31 - step of the PLL families: the page's "VDD * 16
    // / 31" is VLCD_Step0 and "VDD * 16 / 16" is VLCD_Step15.
    family.WritePeriLine("LCD_Config.ContrastStep = VLCD_Step%d;", Vlc0Step(b));
    family.WritePeriLine("HAL_LCD_Init(&LCD_Config);");
    family.EndInitFunction("");
}

}  // namespace

// Build and Change must be given the same form, which here carries the "MCLK/2 clock" texts.
const Kind kLcdTq6n50{.build = LcdParts<kLcdFormTq6n50>::Build, .change = LcdParts<kLcdFormTq6n50>::Change, .generate = Generate};

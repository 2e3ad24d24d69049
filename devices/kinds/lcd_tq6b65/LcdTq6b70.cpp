// Init_LCD of TQ6B70x: the clock source, then the configuration of the display, bias and
// contrast registers. A clock source or duty beyond its list is written as the first.
#include "kinds/lcd_tq6b65/LcdTq6b65.h"

#include "frame/FamilyFrame.h"
#include "kinds/lcd_tq6b65/LcdPage.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace lcd_tq6b65;
using pll_code::OnOff;

namespace {

// The order follows kPllClockSources on the page; ClockSource keeps the index at 2 or below.
constexpr const char* kClockSources[3] = {"LCDCLK_MCCR5", "LCDCLK_SOSC", "LCDCLK_WDTRC"};
constexpr const char* kBiasResistors[4] = {"LCDCR_RLCD3", "LCDCR_RLCD1", "LCDCR_RLCD2", "LCDCR_RLCD4"};
// The order is that of the page's duty list, with the divisors spelled out: entry 5, "1/3, 1/2" on
// the page, is Duty_div3_Bias_div2.
constexpr const char* kDutyBias[6] = {"LCDCR_Duty_div8_Bias_div4", "LCDCR_Duty_div6_Bias_div4",
                                      "LCDCR_Duty_div5_Bias_div3", "LCDCR_Duty_div4_Bias_div3",
                                      "LCDCR_Duty_div3_Bias_div3", "LCDCR_Duty_div3_Bias_div2"};

// Fills a local LCD_Config line by line and passes its address to LCD_Init last, so a new member
// line has to go before that call. The instance number is unused.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    family.BeginInitFunction("Init_LCD");
    family.WritePeriLine("LCD_CFG_Type LCD_Config;");
    family.WritePeriLine("");
    family.WritePeriLine("SCU_SetLcdClk(%s);", kClockSources[ClockSource(b)]);
    family.WritePeriLine("LCD_Config.IrSel = %s;", kBiasResistors[BiasResistor(b)]);
    family.WritePeriLine("LCD_Config.DutyBias = %s;", kDutyBias[DutyBias(b)]);
    // The choice number itself is written, 0 to 3, not the divisor: the page's 64 is choice 2 and
    // gives "LCDCLK = 2".
    family.WritePeriLine("LCD_Config.LCDCLK = %d;", ClockDivisor(b));
    // Here the display bit does reach the code, so the page's "Display" item decides whether the
    // generated function asks for the display on.
    family.WritePeriLine("LCD_Config.DISPSel = %s;", DisplayOn(b) ? "LCDCR_DISP_ON" : "LCDCR_DISP_OFF");
    family.WritePeriLine("LCD_Config.LCDAutoBias = %s;",
                         HasAutomaticBias(b) ? "LCDBCCR_AUTOBIAS_ON" : "LCDBCCR_AUTOBIAS_OFF");
    // Stored 0 to 7 becomes 1CLK to 8CLK.
    family.WritePeriLine("LCD_Config.BiasModeSel = LCDBCCR_BMSEL_%dCLK;", BiasModeTime(b) + 1);
    family.WritePeriLine("LCD_Config.LCTSel = %s;", OnOff(HasContrast(b)));
    // Step 0 writes 31STEP and step 15 writes 16STEP, the divisors shown in the page's VLC0 texts.
    family.WritePeriLine("LCD_Config.VLCDVal = LCDBCCR_VLCD_%dSTEP;", 31 - Vlc0Step(b));
    // Bit 9 of word 2 chooses between two named constants, whereas the path bit 8 on the next line
    // is written through OnOff.
    family.WritePeriLine("LCD_Config.LCDDRSel = %s;", HasExternalBiasRegister(b) ? "LCDCR_EXTBIAS" : "LCDCR_INTBIAS");
    family.WritePeriLine("LCD_Config.externBiasEn = %s;", OnOff(HasExternalBiasPath(b)));
    family.WritePeriLine("LCD_Init(LCD, &LCD_Config);");
    family.EndInitFunction("");
}

}  // namespace

// Uses the PLL form, so the page has the bias-source group whose two bits this generator writes.
const Kind kLcdTq6b70{.build = LcdParts<kLcdFormPll>::Build, .change = LcdParts<kLcdFormPll>::Change, .generate = Generate};

// The LCD of TQ6N60x: the descriptor table (two groups named "Control reg.") and Init_LCD with
// the loop that clears the display RAM. No handler, no check.
//
// IRSEL takes bits 6-7: with bits 6-8 its every edit cleared bit 8, the low bit of "Bias Type".
// Its three values fit two bits, so older files read the same. "Capacitor bias(Voltage
// Booster)" keeps the code string ExtRBias of the driver's names.
#include "kinds/lcd_tq6n60/LcdTq6n60.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

using namespace rows;

namespace {

enum LcdField { kClock = 1, kBiasType = 11, kBiasResistor = 12, kDutyBias = 13, kLcdClock = 14, kContrast = 20 };

constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kClock, "LCD Clock", kFieldChoice, {0, 0, 2}, {0, 3},
           {{"Divided MCLK", "DividedMCLK"}, {"XSOSC", "XSOSC"}, {"WDTRC", "WDTRC"}}, "LCD Input clock."),
    Group("Control reg."),
    Choice(kBiasType, "Bias Type", kFieldChoice, {1, 8, 2}, {0, 3},
           {{"Internal resistor bias", "IntRBias"}, {"External resistor bias", "ExtRBias"},
            {"Capacitor bias(Voltage Booster)", "ExtRBias"}},
           "LCD Bias Type Selection.\n NOTES:\n 1. All the VLC0 ? VLC3, CAPH,and CAPL pins must be used as bias "
           "functions\n when the capacitor bias is selected for the LCD bias type.\n 2. 2. Refer to the PB_MOD and "
           "PB_AFSR1 registers for pin function."),
    Choice(kBiasResistor, "IRSEL", kFieldChoice, {1, 6, 2}, {0, 3},
           {{"RLCD2: 60[kΩ]", "RLCD2"}, {"RLCD1: 30[kΩ]", "RLCD1"}, {"RLCD3: 120[kΩ]", "RLCD3"}},
           "Internal LCD Bias Dividing Resistor Selection."),
    Choice(kDutyBias, "DBS", kFieldChoice, {1, 3, 3}, {0, 7},
           {{"1/8 duty, 1/4 bias", "8D4B"}, {"1/6 duty, 1/4 bias", "6D4B"}, {"1/5 duty, 1/3 bias", "5D3B"},
            {"1/4 duty, 1/3 bias", "4D3B"}, {"1/3 duty, 1/3 bias", "3D3B"}, {"1/3 duty, 1/2 bias", "3D2B"},
            {"1/2 duty, 1/2 bias", "2D2B"}},
           "LCD Duty and Bias Selection."),
    Choice(kLcdClock, "LCLK", kFieldChoice, {1, 1, 2}, {0, 4},
           {{"128Hz", "128Hz"}, {"256Hz", "256Hz"}, {"512Hz", "512Hz"}, {"1024Hz", "1024Hz"}},
           "LCD Clock Selection (When fLCD = 32.768kHz)."),
    Group("Contrast Control reg."),
    Choice(kContrast, "VLCD", kFieldChoice, {2, 0, 4}, {0, 16},
           {{"VDD * 16 / 31", "0"}, {"VDD * 16 / 30", "1"}, {"VDD * 16 / 29", "2"}, {"VDD * 16 / 28", "3"},
            {"VDD * 16 / 27", "4"}, {"VDD * 16 / 26", "5"}, {"VDD * 16 / 25", "6"}, {"VDD * 16 / 24", "7"},
            {"VDD * 16 / 23", "8"}, {"VDD * 16 / 22", "9"}, {"VDD * 16 / 21", "10"}, {"VDD * 16 / 20", "11"},
            {"VDD * 16 / 19", "12"}, {"VDD * 16 / 18", "13"}, {"VDD * 16 / 17", "14"}, {"VDD * 16 / 16", "15"}},
           "VLC3 Voltage Control when the capacitor bias is enabled by the BTYPE[1:0] bits.\n NOTE: The VLC0 voltage "
           "can be calculated by the below formulas.\n ? VLC0 = VLC3 x 3 when 1 / 3 bias.\n ? VLC0 = VLC3 x 4 when 1 / "
           "2 and 1 / 4 bias"),
    EndOfTable(),
};

// The comment of the clock line names WDTRC whatever clock is chosen.
constexpr CodeLine kBody[] = {
    Write("LCD_CFG_Type      LCD_Config;"),
    Write("int\ti;"),
    Write("static uint8_t* lcdfbuf;"),
    Write(""),
    Write("// select peripheral clock: WDTRC"),
    ChoiceLine(kClock, "HAL_SCU_Peripheral_ClockSelection( PPCLKSR_LCDCLK, LCDCLK_%s );"),
    Write(""),
    Write("// init lcd"),
    ChoiceLine(kBiasType, "LCD_Config.BiasType = BTYPE_%s;\t// BTYPE"),
    ChoiceLine(kBiasResistor, "LCD_Config.Bias = IRSEL_%s;\t\t// IRSEL"),
    ChoiceLine(kDutyBias, "LCD_Config.Duty = DBS_%s;\t\t\t// DBS"),
    ChoiceLine(kLcdClock, "LCD_Config.Clk = LCLK_%s;\t\t\t// LCLK"),
    ChoiceLine(kContrast, "LCD_Config.ContrastStep = VLCD_Step%s;\t// VLCD"),
    Write("HAL_LCD_Init(&LCD_Config);"),
    Write(""),
    Write("// start address of Display Data RAM"),
    Write("lcdfbuf = (uint8_t*)&LCD->DR0;     // &LCD->DR0(0x40005010)"),
    Write(""),
    Write("// init Display Data RAM"),
    Write("for (i = 0; i < LCDBufSize; i++)"),
    Write("{"),
    Write("\tlcdfbuf[i] = 0x00;"),
    Write("}"),
    EndOfCode(),
};

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kLcdTq6n60, {"Init_LCD"});
}

}  // namespace

const Kind kLcdTq6n60{.fields = kFields, .generate = Generate, .body = kBody};

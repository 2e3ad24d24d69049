// I2C of the TQ6H60x variant.
#include "kinds/i2c_tq6h60/I2cTq6h60.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

namespace {

using namespace rows;

using namespace i2c_tq6b50;

// The TQ6B50x-variant table with the rate a choice of three.
constexpr RowEdit<PropDesc> kEdits[] = {
    Replace(ById(kBaudrate),
            Choice(kBaudrate, "Baudrate", kFieldChoice, {8, 0, 2}, {0, 3},
                   {{"100kHz", "I2C_FREQ_100KHZ"}, {"200kHz", "I2C_FREQ_200KHZ"}, {"400kHz", "I2C_FREQ_400KHZ"},
                    {nullptr, ""}},
                   "Data transfer rate")),
};
// Word 8 holds a choice index in its low two bits here, not a rate in kHz: 0 is 100 kHz, 1 is 200
// kHz, 2 is 400 kHz. Code that reads the word as kHz, such as ReportI2cSpeed, does not fit this
// variant.
constexpr auto kFieldRows = Edited<EditedSize(kI2cFields, kEdits)>(kI2cFields, kEdits);
constexpr const PropDesc* kFields = kFieldRows.data();

constexpr const char* kPriorityDigits[] = {"0", "1", "2", "3", ""};

// For channel 1 with rate index 1 and priority 2, the rows give I2C_FREQ_200KHZ, DRIVER_PRIORITY_2
// and an init call that passes app_i2c1_irq_handler. No row depends on the interrupt enable, so
// the callback is passed either way.
constexpr CodeLine kBody[] = {
    Write("struct i2c_cfg cfg;"),
    Write(""),
    Write("HAL_I2C_Deinit(I2C_ID_$i);"),
    Write(""),
    ChoiceLine(kBaudrate, "cfg.freq = %s;"),
    WithOwnStrings(ChoiceLine(kPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;"), kPriorityDigits),
    ChoiceLine(kPriority, "HAL_I2C_Init(I2C_ID_$i, &cfg, app_i2c$i_irq_handler, NULL);"),
    EndOfCode(),
};

// The function name is spelled in three places that must agree: here, in the init call of kBody
// and in the prototype Generate writes.
constexpr CodeLine kHandler[] = {
    Write("-void\tapp_i2c$i_irq_handler(uint32_t event, void *context)"),
    Write("-{"),
    Write("//i2c_event = event;"),
    Write("-}\n"),
    EndOfCode(),
};

// Own slave addresses 0x10 and 0x20 (bits 7-1), general call off.
void Reset(RegImage& b, int)
{
    // The address sits one bit up: 0x10 << 1 = 32 and 0x20 << 1 = 64, which leaves the
    // general-call bit 0 clear. Word 8 is not set, as it holds no kHz value here.
    b.word[2] = 32;
    b.word[3] = 64;
}

// Each channel takes its pair or the pair in parentheses.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    static constexpr PinPair kPairs[2][2] = {{{"SCL0", "SDA0"}, {"(SCL0)", "(SDA0)"}},
                                             {{"SCL1", "SDA1"}, {"(SCL1)", "(SDA1)"}}};
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage&, int n, int& blame) {
        // The channel test must come first: kPairs has rows for channels 0 and 1 only, and the
        // short circuit keeps a higher n from indexing past them. Such a channel passes without a
        // message.
        if (n > 1 || PinPairSelected(family, kPairs[n][0], kPairs[n][1]))
            return true;
        // The I2C1 message names the pair in parentheses where the device's pins have it.
        family.LogMessage(n == 0                              ? "%s : SDA0/SCL0 pair is not selected"
                          : PairOnPins(family, kPairs[1][1]) ? "%s : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"
                                                             : "%s : SDA1/SCL1 pair is not selected",
                          entry);
        // The blame is moved only on failure, so a passing channel leaves an earlier one in place.
        blame = family.FindPeri(entry);
        return false;
    });
}

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    // The prototype goes out first because the init function passes the handler by name before its
    // definition appears.
    family.WritePeriLine("-void app_i2c%d_irq_handler(uint32_t event, void *context);\n", n);
    family.BeginInitFunction("Init_I2C%d", n);
    family.EmitCodeTable(b, n, kFields, kBody, false);
    family.PutEndInitFunction("");
    // The handler is a function of its own, so its table can be written only after the init
    // function has been closed.
    family.EmitCodeTable(b, n, kFields, kHandler, false);
}

}  // namespace

const Kind kI2cTq6h60{.fields = kFields, .reset = Reset, .check = Check, .generate = Generate};

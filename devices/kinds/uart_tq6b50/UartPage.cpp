// The UART page of the TQ6B50x variant: page, edits, refresh, divisor and check.
#include "kinds/uart_tq6b50/UartPage.h"

#include <algorithm>
#include <cmath>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"

using namespace pages;

namespace uart_tq6b50 {

namespace {

constexpr const char* kParities[] = {"None", "Odd", "Even", "Force 1", "Force 0", nullptr};
constexpr const char* kStopBits[] = {"1bit", "1.5bit, 2bit", nullptr};
constexpr const char* kDataBits[] = {"5bit", "6bit", "7bit", "8bit", nullptr};
constexpr const char* kWaits[] = {"0", "1", "2", "3", "4", "5", "6", "7", nullptr};
constexpr std::uint32_t kParityCodes[] = {0, 1, 3, 5, 7};
constexpr int kPairNoYes = 1, kPairNormalInvert = 8;

constexpr EditRow kEdits[] = {
    {"INT. enable reg.", "Tx empty INT.", EditAction::Flag, kIrqWord, 3},
    {"INT. enable reg.", "Rx line INT.", EditAction::Flag, kIrqWord, 2},
    {"INT. enable reg.", "Tx hold empty INT.", EditAction::Flag, kIrqWord, 1},
    {"INT. enable reg.", "Data receive INT.", EditAction::Flag, kIrqWord, 0},
    {"Line control reg.", "Stop bit", EditAction::Field, kLineWord, 2, 1},
    {"Line control reg.", "Data bit", EditAction::Field, kLineWord, 0, 2},
    {"Data control reg.", "Use Loop back", EditAction::Flag, kDataWord, 4},
    {"Data control reg.", "Rx input", EditAction::Flag, kDataWord, kRxInvertBit},
    {"Data control reg.", "Tx output", EditAction::Flag, kDataWord, kTxInvertBit},
    {"Baudrate, Time", "Wait value", EditAction::Field, kWaitWord, 0, 3},
};

}  // namespace

std::int32_t RequestedRate(const UartRateWords& w, const RegImage& b) { return static_cast<std::int32_t>(b.word[w.rate]); }

int ParityChoice(const RegImage& b)
{
    const std::uint32_t code = Field(b.word[kLineWord], 3, 3);
    return (code & 1) ? static_cast<int>(code >> 1) + 1 : 0;
}

bool BuildUartPage(const UartRateWords& w, PropertyGrid* grid, const RegImage& b)
{
    const std::uint32_t irq = b.word[kIrqWord], line = b.word[kLineWord], data = b.word[kDataWord];
    PageBuilder page(grid);
    page.Group("INT. enable reg.");
    page.TwoState("Tx empty INT.", kPairDisableEnable, Bit(irq, 3));
    page.TwoState("Rx line INT.", kPairDisableEnable, Bit(irq, 2));
    page.TwoState("Tx hold empty INT.", kPairDisableEnable, Bit(irq, 1));
    page.TwoState("Data receive INT.", kPairDisableEnable, Bit(irq, 0));
    page.Group("Line control reg.");
    page.Choice("Parity", kParities, static_cast<std::uint32_t>(ParityChoice(b)), "Select parity");
    page.Choice("Stop bit", kStopBits, Field(line, 2, 1), "Select Stop bit count");
    page.Choice("Data bit", kDataBits, Field(line, 0, 2), "Select Data bit count");
    page.Group("Data control reg.");
    page.TwoState("Use Loop back", kPairNoYes, Bit(data, 4));
    page.TwoState("Rx input", kPairNormalInvert, Bit(data, kRxInvertBit));
    page.TwoState("Tx output", kPairNormalInvert, Bit(data, kTxInvertBit));
    page.Group("Baudrate, Time");
    page.Number("Baudrate", "Specifies baudrate");
    page.Choice("Wait value", kWaits, Field(b.word[kWaitWord], 0, 3), "Select Wait value");
    if (w.txBuffer >= 0) {
        page.Group("Tx/Rx Buffer");
        page.Text("TxBufferSize", Sprintf("%d", static_cast<std::int32_t>(b.word[w.txBuffer])), "UART Tx Buffer Size.");
        page.Text("RxBufferSize", Sprintf("%d", static_cast<std::int32_t>(b.word[w.rxBuffer])), "UART Rx Buffer Size.");
    }
    return true;
}

// A rate that is not a number, 0 or negative keeps the old one; so does a buffer size that is
// not a number or lies outside 0 to 1024.
bool ApplyUartEdit(const UartRateWords& w, RegImage& b, const PageEdit& e)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    if (EqualsNoCase(e.group, "Line control reg.") && EqualsNoCase(e.item, "Parity")) {
        const int choice = std::clamp(e.choice, 0, 4);
        SetField(b.word[kLineWord], 3, 3, kParityCodes[choice]);
        return true;
    }
    if (EqualsNoCase(e.group, "Baudrate, Time") && EqualsNoCase(e.item, "Baudrate")) {
        int rate = 0;
        if (ScanDecimalInt(e.value, rate) && rate > 0)
            b.word[w.rate] = static_cast<std::uint32_t>(rate);
        return true;
    }
    if (w.txBuffer >= 0 && EqualsNoCase(e.group, "Tx/Rx Buffer")) {
        const int word = EqualsNoCase(e.item, "TxBufferSize") ? w.txBuffer
                         : EqualsNoCase(e.item, "RxBufferSize") ? w.rxBuffer
                                                                : -1;
        int size = 0;
        if (word >= 0 && ScanDecimalInt(e.value, size) && size >= 0 && size <= kUartBufferMax)
            b.word[word] = static_cast<std::uint32_t>(size);
        return word >= 0;
    }
    return false;
}

// The buffer sizes too, so that a size the edit refused shows the one kept.
void RefreshUartPage(const UartRateWords& w, PropertyGrid* grid, const RegImage& b)
{
    SetGroupItem(grid, "Baudrate, Time", 0, Sprintf("%ld", static_cast<long>(RequestedRate(w, b))));
    if (w.txBuffer >= 0) {
        SetGroupItem(grid, "Tx/Rx Buffer", 0, Sprintf("%d", static_cast<std::int32_t>(b.word[w.txBuffer])));
        SetGroupItem(grid, "Tx/Rx Buffer", 1, Sprintf("%d", static_cast<std::int32_t>(b.word[w.rxBuffer])));
    }
}

void ResetUart(const UartRateWords& w, RegImage& b)
{
    b.word[w.rate] = 9600;
    b.word[kLineWord] = 3;
}

void DeriveUarts(const UartRateWords& w, FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveUartDivisor(w, b, clock);
}

void DeriveUartDivisor(const UartRateWords& w, RegImage& b, double clockHz)
{
    const double r = RequestedRate(w, b);
    if (r < 0)
        return;
    const FractionalDivisor d = FractionalBaudDivisor(clockHz * 0.03125, r);
    SetField(b.word[kDivisorWord], 0, 16, d.whole);
    SetField(b.word[kFractionWord], 0, 8, d.fraction);
    b.value[w.achieved] = d.achieved;
}

bool RateAboveZero(const UartRateWords& w, FamilyFrame& family, const std::string& entry, const RegImage& b, int& blame)
{
    return RequestedRate(w, b) > 0 || TimeSettingWrong(family, entry, blame);
}

bool CheckUarts(FamilyFrame& family, const BlockSpec& blockSpec, InstanceTest rateTest)
{
    FamilyFrame::PinRule rule;
    rule.reportDuplicate = false;
    rule.blame = FamilyFrame::Blame::Self;
    return CheckInstances(family, blockSpec, rule, rateTest);
}

}  // namespace uart_tq6b50

// The I2C descriptor of the TQ6B50x variant, which the I2C kinds of other groups take row for row
// or with their differences: word 2 and word 3 the two own-address registers (address in bits
// 1-7, general call in bit 0), word 4 the mode (bit 0) and interrupt enable (bit 4), word 8 the
// rate in kHz, word 9 the interrupt priority.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/ItemSpec.h"
#include "frame/TableRows.h"

namespace i2c_tq6b50 {

enum I2cField { kMode = 1, kSar1 = 3, kGcen1 = 4, kSar2 = 5, kGcen2 = 6, kInten = 13, kPriority = 14, kBaudrate = 21 };

inline constexpr rows::TextCode kDisableEnable[] = {{"Disable", nullptr}, {"Enable", nullptr}};

inline constexpr PropDesc kI2cFields[] = {
    rows::Group("Control reg."),
    rows::Choice(kMode, "Mode", kFieldChoice, {4, 0, 1}, {0, 2}, {{"Slave", nullptr}, {"Master", nullptr}},
                 "Select Master or slave mode"),
    rows::Group("Slave address reg.#1"),
    rows::Number(kSar1, "SAR1(Hex)", kFieldInt, {2, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address #1"),
    rows::Choice(kGcen1, "GCEN", kFieldChoice, {2, 0, 1}, {0, 2}, kDisableEnable, "General Call Enable"),
    rows::Group("Slave address reg.#2"),
    rows::Number(kSar2, "SAR2(Hex)", kFieldInt, {3, 1, 7}, {0, 127}, "%x", "%x", "7-bit Slave address #2"),
    rows::Choice(kGcen2, "GCEN", kFieldChoice, {3, 0, 1}, {0, 2}, kDisableEnable, "General Call Enable"),
    rows::Group("Interrupt enable"),
    rows::Choice(kInten, "INTEN", kFieldChoiceIrq, {4, 4, 1}, {0, 2}, kDisableEnable, "Interrupt Enable"),
    rows::Choice(kPriority, "Intr. Priority", kFieldChoice, {9, 0, 2}, {0, 4},
                 {{"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr}},
                 "I2C Interrupt Priority"),
    rows::Group("Timing reg."),
    rows::Number(kBaudrate, "Baudrate(kHz)", kFieldInt, {8, 0, 0}, {0, 1000}, "%d", "%d", "Data transfer rate"),
    rows::EndOfTable(),
};

constexpr int kI2cRateWord = 8;

// The rate the code hands the driver, which divides its clock for it: the rate typed.
inline std::optional<double> I2cRateAsTyped(const ItemPlace& place)
{
    return static_cast<std::int32_t>(place.block->word[kI2cRateWord]);
}
// What the rate row stands for beyond what its field takes: a clocked line's rate, asked in word
// 8, and what the code gets for it.
constexpr ItemSpec I2cRateItem(std::optional<double> (*codeGets)(const ItemPlace&) = I2cRateAsTyped)
{
    return {.group = "Timing reg.", .item = "Baudrate(kHz)", .quantity = Quantity::Rate, .askedWord = kI2cRateWord,
            .codeGets = codeGets};
}
inline constexpr ItemSpec kI2cItems[] = {I2cRateItem()};

}  // namespace i2c_tq6b50

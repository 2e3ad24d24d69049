// The SPI page edit of the TQ6N65x variant.
#include "kinds/spi_tq6n65/SpiPage.h"

#include "TextUtil.h"

namespace {

// Applies one edit of the SPI page to the register image: a choice is found in a table by group
// and item and sets or clears its bit, while a rate is only stored as a request.
void SetBit(std::uint32_t& word, int bit, int choiceIndex)
{
    word = (choiceIndex & 1) ? (word | (1u << bit)) : (word & ~(1u << bit));
}

struct SpiBit {
    const char* item;
    int word;
    int bit;
};

constexpr SpiBit kSpiBits[] = {
    {"SPIEN", 0, 7}, {"FLSB", 0, 6}, {"SPIMS", 0, 5}, {"SPIIEN", 0, 3}, {"CPOL", 0, 1}, {"CPHA", 0, 0},
    {"SSEN", 1, 0},  {"FXCH", 1, 1},
};

} // namespace

bool OnSpiPropChanged(RegImage& spi, const PageEdit& e)
{
    const bool control = EqualsNoCase(e.group, "SPI Control reg.");
    const bool dataControl = EqualsNoCase(e.group, "SPI Data Control reg.");
    for (const SpiBit& b : kSpiBits) {
        if (((b.word == 0 && control) || (b.word == 1 && dataControl)) && EqualsNoCase(e.item, b.item)) {
            SetBit(spi.word[b.word], b.bit, e.choice);
            return true;
        }
    }
    // Zero and negative numbers are refused, since a negative request marks a missing clock. The
    // edit still returns true.
    if (EqualsNoCase(e.group, "Baudrate") && EqualsNoCase(e.item, "Baudrate") && e.read && e.number > 0)
        spi.value[5] = e.number;
    return true;
}

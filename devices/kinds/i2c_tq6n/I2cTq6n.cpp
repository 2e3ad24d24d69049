// I2C of TQ6N50x, TQ6N60x and TQ6N65x: the TQ6B50x-variant body with its own handler head for
// channels 0 and 1.
#include "kinds/i2c_tq6n/I2cTq6n.h"

#include "kinds/i2c_tq6b50/I2cBody.h"

namespace {

using namespace rows;
using i2c_tq6b50::kI2cHandler;

constexpr RowEdit<CodeLine> kHandlerEdits[] = {
    Replace(ByRow(1), Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_Handler(void)\n{")),
};
constexpr auto kHandler = Edited<EditedSize(kI2cHandler, kHandlerEdits)>(kI2cHandler, kHandlerEdits);

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    i2c_tq6b50::WriteI2cInit(family, block, n, kHandler.data());
}

}  // namespace

const Kind kI2cTq6n = i2c_tq6b50::I2cKind(Generate, nullptr);

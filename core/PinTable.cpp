// The pins of a device, made on first use.
#include "PinTable.h"

#include "CDev_Parent.h"
#include "PackageText.h"

void PinTable::assign(std::size_t count, const pinStruct& pin)
{
    deferredCount_ = -1;
    textOwner_.reset();
    lines_ = {};
    pins_.assign(count, pin);
}

void PinTable::clear()
{
    assign(0, pinStruct{});
}

void PinTable::Defer(int count)
{
    pins_.clear();
    pins_.shrink_to_fit();
    textOwner_.reset();
    lines_ = {};
    deferredCount_ = count < 0 ? 0 : count;
}

void PinTable::DeferLines(std::shared_ptr<const char[]> owner, std::string_view lines)
{
    textOwner_ = std::move(owner);
    lines_ = lines;
}

std::vector<pinStruct>& PinTable::Pins() const
{
    if (deferredCount_ >= 0)
        Make();
    return pins_;
}

// The pins, their places, then each pin line as the scan gave it: the names cut to 127
// characters, then the family's capabilities for that pin number.
void PinTable::Make() const
{
    const int count = deferredCount_;
    deferredCount_ = -1;
    pins_.assign(static_cast<std::size_t>(count), pinStruct{});
    owner_.LayoutPins();
    const std::shared_ptr<const char[]> owner = std::move(textOwner_);
    const std::string_view lines = lines_;
    textOwner_.reset();
    lines_ = {};
    ForEachPackagePiece(lines, 0, lines.size(), [this](std::string_view piece, std::size_t, std::size_t) {
        const PackageWords words = SplitPackageWords(piece);
        if (words.count < 2 || words.word[0][0] < '0' || words.word[0][0] > '9')
            return;
        const int n = PackageNumber(words.word[0]);
        if (pinStruct* pin = owner_.Pin(n))
            pin->names = Truncate(words.word[1], kMaxPinText);
        owner_.InitPinCaps(n);
    });
}

// The port page shared by several families: one collapsed group per pin of the port, in bit
// order, whose items edit the pin record directly; and the "In/Out" mode item in its two forms.
#include "GpioPage.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PropertyGrid.h"

namespace {

// The position in the list is the choice index: PullIndex answers with it and OnGpioPropChanged
// turns it back into bits, so the order here must match both.
const char* const kPullTexts[] = {"Disable", "PullUp", "PullDown", nullptr};
// The index of a text is stored as it is in the pin's irqMode, so reordering the list would change
// what existing records mean. The vector list below is tied to irqVector in the same way.
const char* const kIrqTexts[] = {"Disable",      "level Low",   "level High", "level Both",
                                 "edge Falling", "edge Rising", "edge Both",  nullptr};
const char* const kIrqVectorTexts[] = {"EINT0", "EINT1", "EINT2", "EINT3", nullptr};
// Text m belongs to bit 1 << m of caps and attr. No nullptr closes this list, so each loop over it
// needs a count of at most 4.
const char* const kModeTexts[] = {"Pushpull out", "Open drain out", "Input", "Analog"};

// These masks apply to both words of a pin: caps tells what the pin offers, attr what is switched
// on.
constexpr int kPullUp = 1 << 3;
constexpr int kPullDown = 1 << 4;
constexpr int kDebounce = 1 << 5;
constexpr int kExtIrq = 1 << 6;
// Covers the three-mode form only. A fourth mode takes bit 3, which is kPullUp here.
constexpr int kModeBits = 0x7;

// Pull-up wins when both bits are set: attr 0x18 gives 1.
int PullIndex(int attr)
{
    if (attr & kPullUp)
        return 1;
    return (attr & kPullDown) ? 2 : 0;
}

// Shows the lowest mode that is both offered and set: caps 0x7 with attr 0x4 shows "Input". With
// no such bit the first text is shown.
void AddModeProp(Property* group, const pinStruct& pin, int modes)
{
    if (!group)
        return;
    const char* shown = kModeTexts[0];
    for (int m = 0; m < modes; ++m) {
        if (pin.caps & pin.attr & (1 << m)) {
            shown = kModeTexts[m];
            break;
        }
    }
    auto prop = Property::MakeChoice("In/Out", shown, "Select Input/Output");
    // Only offered modes are listed, so an option's index is not its mode number: with caps 0x5,
    // "Input" is option 1 but bit 2. That is why a change is read back by text, through
    // PinModeBit.
    for (int m = 0; m < modes; ++m)
        if (pin.caps & (1 << m))
            prop->addOption(kModeTexts[m]);
    prop->allowEdit(false);
    group->addSubItem(std::move(prop));
}

// The title and the item names are also the keys by which OnGpioPropChanged finds the pin and the
// field, so both sides must change together.
std::unique_ptr<Property> PinGroup(const CDev_Parent& dev, int n, const pinStruct& pin, bool withIrqVector)
{
    auto group = Property::MakeGroup(Sprintf("#%-3d : %s", n, pin.names));
    Property* g = group.get();
    g->addSubItem(MakePinFunctionProp(dev, n));
    if (pin.caps & (kPullUp | kPullDown))
        CDev_Parent::AddOptionProperty(g, PullIndex(pin.attr), kPullTexts, "PullUp/Down",
                                       "Select pin pullup / pulldown", true);
    if (pin.caps & kDebounce)
        CDev_Parent::AddTwoStateProperty(g, "Debounce", 0, (pin.attr & kDebounce) ? 1 : 0);
    AddPinModeProp(g, pin);
    if (pin.caps & kExtIrq) {
        AddPinInterruptProp(g, pin);
        if (withIrqVector)
            CDev_Parent::AddOptionProperty(g, pin.irqVector, kIrqVectorTexts, "Interrupt Vector",
                                           "Select pin interrupt vector", true);
    }
    g->addSubItem(MakePinCommentProp(pin));
    group->expand(false);
    return group;
}

} // namespace

// Visits by bit number, not pin number, matching each pin's function 0 against the port name: port
// 2, bit 5 looks for "PC5". Several pins with the same name are all visited. A port without a
// letter A to Z visits nothing.
void ForEachPortPin(const CDev_Parent& dev, int port, const std::function<void(int pin)>& visit)
{
    if (port < 0 || port > 25)
        return;
    const char letter = static_cast<char>('A' + port);
    for (int bit = 0; bit < 32; ++bit) {
        const std::string portName = Sprintf("P%c%d", letter, bit);
        for (int n = 1; n <= dev.pinCount; ++n)
            if (dev.Pin(n) && EqualsNoCase(dev.GetPinFunc(n, 0), portName))
                visit(n);
    }
}

// Options are added from function 0 up to the first empty name, so the option index equals the
// function number and can be stored in func directly.
std::unique_ptr<Property> MakePinFunctionProp(const CDev_Parent& dev, int n)
{
    const pinStruct* pin = dev.Pin(n);
    auto prop = Property::MakeChoice("Function", pin ? dev.GetPinFunc(n, pin->func) : std::string(),
                                     "Select one of pin functions");
    for (int k = 0;; ++k) {
        const std::string name = dev.GetPinFunc(n, k);
        if (name.empty())
            break;
        prop->addOption(name);
    }
    prop->allowEdit(false);
    return prop;
}

void AddPinInterruptProp(Property* group, const pinStruct& pin)
{
    CDev_Parent::AddOptionProperty(group, pin.irqMode, kIrqTexts, "Interrupt", "Select pin interrupt", true);
}

std::unique_ptr<Property> MakePinCommentProp(const pinStruct& pin)
{
    auto prop = Property::MakeText("Comment", pin.comment, "User comment for this port");
    // Free text: a comment that reads as a number must not make the item refuse words.
    prop->setAcceptance([](const std::string&) { return std::string(); });
    return prop;
}

// Pin n must exist, as its record is used unchecked. Bit 3 is the fourth mode in these records, so
// OnGpioPropChanged, which takes it as pull-up, does not fit them.
std::unique_ptr<Property> MakeFourModePinGroup(const CDev_Parent& dev, int n)
{
    // The four-mode pins keep their pull-up one bit higher.
    constexpr int kFourModePullUp = 1 << 4;
    const pinStruct& pin = *dev.Pin(n);
    auto group = Property::MakeGroup(Sprintf("#%-3d : %s", n, pin.names));
    Property* g = group.get();
    g->addSubItem(MakePinFunctionProp(dev, n));
    if (pin.caps & kFourModePullUp)
        CDev_Parent::AddTwoStateProperty(g, "Pullup", 0, (pin.attr & kFourModePullUp) ? 1 : 0);
    if (pin.caps & kDebounce)
        CDev_Parent::AddTwoStateProperty(g, "Debounce", 0, (pin.attr & kDebounce) ? 1 : 0);
    AddPinModeProp4(g, pin);
    AddPinInterruptProp(g, pin);
    g->addSubItem(MakePinCommentProp(pin));
    group->expand(false);
    return group;
}

// Text that is empty once its line breaks are stripped leaves the old comment in place.
void SetPinComment(pinStruct& pin, const std::string& text)
{
    const std::string line = StripLineBreaks(text);
    if (!line.empty())
        pin.comment = Truncate(line, kMaxPinText);
}

// Returns a mask, not an index: "Input" gives 4. Unknown text, or "Analog" when modes is 3, gives
// 0.
int PinModeBit(const std::string& text, int modes)
{
    for (int m = 0; m < modes && m < 4; ++m)
        if (EqualsNoCase(text, kModeTexts[m]))
            return 1 << m;
    return 0;
}

// Reverses the "#%-3d" of the group titles: "#12  : PA3" yields "12 " and then 12. Only three
// characters are read, so numbers up to 999 survive. A title without "#" or digits gives 0.
int PinOfGroupTitle(const std::string& title)
{
    if (title.empty() || title[0] != '#')
        return 0;
    const std::string digits = title.substr(1, 3);
    std::size_t i = digits.find_first_not_of(' ');
    int n = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        n = n * 10 + (digits[i] - '0');
    return n;
}

void AddPinModeProp(Property* group, const pinStruct& pin) { AddModeProp(group, pin, 3); }

void AddPinModeProp4(Property* group, const pinStruct& pin) { AddModeProp(group, pin, 4); }

bool BuildGpioGrid(CDev_Parent& dev, PropertyGrid* grid, int port, bool withIrqVector)
{
    if (!grid)
        return false;
    ForEachPortPin(dev, port, [&](int n) { grid->addProperty(PinGroup(dev, n, *dev.Pin(n), withIrqVector)); });
    return true;
}

// An unknown pin or item changes nothing and still returns true.
bool OnGpioPropChanged(CDev_Parent& dev, const std::string& group, const std::string& item,
                       const std::string& value, int choiceIndex, bool withIrqVector)
{
    pinStruct* pin = dev.Pin(PinOfGroupTitle(group));
    if (!pin)
        return true;
    if (EqualsNoCase(item, "Function")) {
        pin->func = choiceIndex;
        InvalidatePackageView();
    } else if (EqualsNoCase(item, "PullUp/Down")) {
        // Both bits are cleared first, so the two pulls are never set together and index 0 leaves
        // neither: attr 0x09 with choice 2 becomes 0x11.
        pin->attr &= ~(kPullUp | kPullDown);
        if (choiceIndex == 1)
            pin->attr |= kPullUp;
        else if (choiceIndex == 2)
            pin->attr |= kPullDown;
    } else if (EqualsNoCase(item, "Debounce")) {
        pin->attr = choiceIndex ? (pin->attr | kDebounce) : (pin->attr & ~kDebounce);
    } else if (EqualsNoCase(item, "In/Out")) {
        // Replaces the old mode and keeps the other bits: attr 0x21 with "Input" becomes 0x24.
        pin->attr = (pin->attr & ~kModeBits) | PinModeBit(value, 3);
    } else if (EqualsNoCase(item, "Interrupt")) {
        pin->irqMode = choiceIndex;
    } else if (withIrqVector && EqualsNoCase(item, "Interrupt Vector")) {
        pin->irqVector = choiceIndex;
    } else if (EqualsNoCase(item, "Comment")) {
        SetPinComment(*pin, value);
    }
    return true;
}

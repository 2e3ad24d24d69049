// CDev_Parent: package layout, pin queries and pin-function selection, the frequency text of
// the clock pages, and the paths of the project files.
#include "CDev_Parent.h"

#include <algorithm>

#include "AppContext.h"

namespace {

constexpr int kMaxPins = 300;

struct PackageKind {
    std::string_view type;
    int sides;
};

// Looked up without regard to case (the names folded), first match wins.
constexpr PackageKind kPackageKinds[] = {
    {"pdip", 2}, {"sop", 2}, {"ssop", 2}, {"tssop", 2}, {"skdip", 2}, {"sdip", 2}, {"dfn", 2},
    {"qfp", 4},  {"lqfp", 4}, {"tqfp", 4}, {"mqfp", 4}, {"qfn", 4},   {"mfl", 4},  {"plcc", 4},
};

struct SpecialSplit {
    const char* type;  // compared with regard to case
    int pins;
    int leftRight;
    int topBottom;
};

constexpr SpecialSplit kSpecialSplits[] = {
    {"MQFP", 44, 11, 11}, {"MQFP", 64, 13, 19}, {"MQFP", 80, 16, 24}, {"MQFP", 100, 20, 30}, {"PLCC", 44, 11, 11},
};

int PackageSides(const std::string& type)
{
    // Every type name has two to five letters: anything else needs no look.
    if (type.size() < 2 || type.size() > 5)
        return 0;
    const std::string key = LowerAscii(type);
    for (const PackageKind& kind : kPackageKinds)
        if (key == kind.type)
            return kind.sides;
    return 0;
}

// The name at `index` of a "/"-separated list in which a run of slashes is one separator;
// empty when there is no such name.
std::string_view NameAt(std::string_view names, int index)
{
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        pos = names.find_first_not_of('/', pos);
        if (pos == std::string_view::npos)
            return {};
        std::size_t end = names.find('/', pos);
        if (end == std::string_view::npos)
            end = names.size();
        if (i == index)
            return names.substr(pos, end - pos);
        pos = end;
    }
}

// Positions per side of a four-side package; the exact types "MQFP" and "PLCC" only have the
// splits of their table.
bool FourSideCounts(const std::string& type, int count, int& topBottom, int& leftRight)
{
    topBottom = leftRight = count / 4;
    if (type != "MQFP" && type != "PLCC")
        return true;
    for (const SpecialSplit& s : kSpecialSplits) {
        if (type == s.type && count == s.pins) {
            leftRight = s.leftRight;
            topBottom = s.topBottom;
            return true;
        }
    }
    return false;
}

// Moves (side, pos) to the next pin counter-clockwise around the body.
void NextPinPlace(int& side, int& pos, int topBottom, int leftRight)
{
    switch (side) {
    case 0:
        if (--pos < 0) { side = 1; pos = 0; }
        break;
    case 1:
        if (++pos == leftRight) {
            if (topBottom == 0) { side = 3; pos = leftRight - 1; }
            else { side = 2; pos = 0; }
        }
        break;
    case 2:
        if (++pos == topBottom) { side = 3; pos = leftRight - 1; }
        break;
    default:
        if (--pos < 0) {
            if (topBottom == 0) { side = 1; pos = 0; }
            else { side = 0; pos = topBottom - 1; }
        }
        break;
    }
}

} // namespace

namespace {

// Positions per side and the first pin's place of a package; false for a type or count it
// cannot lay out.
bool PackageGeometry(const std::string& type, int count, int& topBottom, int& leftRight, int& side, int& pos)
{
    const int sides = PackageSides(type);
    if (sides == 0 || count < 1)
        return false;
    side = 1;
    pos = 0;
    if (sides == 2) {
        leftRight = count / 2;
        topBottom = 0;
        return true;
    }
    if (!FourSideCounts(type, count, topBottom, leftRight))
        return false;
    if (type == "PLCC") {
        side = 0;
        pos = 5;
    } else if (type.find("QFN") == std::string::npos) {
        side = 2;
    }
    return true;
}

} // namespace

// The package is checked and its side counts set at once; the pins are laid out when first used.
bool CDev_Parent::SetPackage(const std::string& part, const std::string& type, int count)
{
    partName = part;
    packageType = type;
    pinCount = count;
    int side = 0;
    int pos = 0;
    const bool ok = count >= 1 && count <= kMaxPins &&
                    PackageGeometry(type, count, pinsTopBottom, pinsLeftRight, side, pos);
    if (!ok) {
        ShowMessage(Sprintf("Undefiened package type found.\n%s - %d %s", part, count, type), MsgIcon::Stop);
        pinCount = 0;
        pins.clear();
        return false;
    }
    pins.Defer(count);
    return true;
}

bool CDev_Parent::LayoutPins()
{
    int side = 0;
    int pos = 0;
    if (pinCount < 1 || static_cast<std::size_t>(pinCount) > pins.size() ||
        !PackageGeometry(packageType, pinCount, pinsTopBottom, pinsLeftRight, side, pos))
        return false;
    for (int n = 0; n < pinCount; ++n) {
        if (n > 0)
            NextPinPlace(side, pos, pinsTopBottom, pinsLeftRight);
        pins[static_cast<std::size_t>(n)].side = side;
        pins[static_cast<std::size_t>(n)].pos = pos;
    }
    return true;
}

pinStruct* CDev_Parent::Pin(int n)
{
    if (n < 1 || n > pinCount || static_cast<std::size_t>(n) > pins.size())
        return nullptr;
    return &pins[static_cast<std::size_t>(n - 1)];
}

const pinStruct* CDev_Parent::Pin(int n) const
{
    return const_cast<CDev_Parent*>(this)->Pin(n);
}

int CDev_Parent::MaxPinNameLen(int side) const
{
    std::size_t longest = 0;
    for (int n = 1; n <= pinCount; ++n) {
        const pinStruct* p = Pin(n);
        if (p && p->side == side && p->names.size() > longest)
            longest = p->names.size();
    }
    return static_cast<int>(longest);
}

std::string CDev_Parent::GetPinFunc(int pin, int index) const
{
    const pinStruct* p = Pin(pin);
    if (!p || index < 0)
        return {};
    return std::string(NameAt(p->names, index));
}

int CDev_Parent::GetPinPort(int pin) const
{
    const std::string first = GetPinFunc(pin, 0);
    if (first.size() < 2 || first[0] != 'P' || first[1] < 'A' || first[1] > 'H')
        return -1;
    int bit = 0;
    // Port bits are small; the cap only keeps a runaway digit string from overflowing.
    for (std::size_t i = 2; i < first.size() && first[i] >= '0' && first[i] <= '9' && bit < 100000; ++i)
        bit = bit * 10 + (first[i] - '0');
    return (first[1] - 'A') * 256 + bit;
}

namespace {

// Calls `take` with each name of a "/"-separated list (a run of slashes is one separator).
template <class Take> void ForEachName(const std::string& names, Take take)
{
    const char* at = names.data();
    const char* const end = at + names.size();
    while (at < end) {
        if (*at == '/') {
            ++at;
            continue;
        }
        const char* stop = at;
        while (stop < end && *stop != '/')
            ++stop;
        if (take(std::string_view(at, static_cast<std::size_t>(stop - at))))
            return;
        at = stop;
    }
}

} // namespace

// Port-pin lookups run for every bit of every port as the GPIO code is generated: while the
// names are fixed they come from the index; otherwise each pin's list is walked once, its names
// compared only when the length fits.
int CDev_Parent::FindPinByFunc(const std::string& func, int start) const
{
    const std::size_t length = func.size();
    if (length == 0)
        return 0;
    if (fixedPinNames_ > 0) {
        const auto found = pinsByName_.find(LowerAscii(func));
        if (found == pinsByName_.end())
            return 0;
        const auto next = std::upper_bound(found->second.begin(), found->second.end(), start);
        return next == found->second.end() ? 0 : *next;
    }
    const std::vector<pinStruct>& all = pins;
    const int last = std::min(pinCount, static_cast<int>(all.size()));
    if (start >= last)
        return 0;
    for (int n = start < 0 ? 1 : start + 1; n <= last; ++n) {
        const std::string& names = all[static_cast<std::size_t>(n - 1)].names;
        bool found = false;
        if (names.size() >= length)
            ForEachName(names, [&](std::string_view name) {
                return found = name.size() == length && EqualsNoCase(name, func);
            });
        if (found)
            return n;
    }
    return 0;
}

CDev_Parent::FixedPinNames::FixedPinNames(const CDev_Parent& dev) : dev_(dev)
{
    if (dev_.fixedPinNames_++ > 0)
        return;
    const std::vector<pinStruct>& all = dev_.pins;
    const int last = std::min(dev_.pinCount, static_cast<int>(all.size()));
    for (int n = 1; n <= last; ++n)
        ForEachName(all[static_cast<std::size_t>(n - 1)].names, [&](std::string_view name) {
            std::vector<int>& found = dev_.pinsByName_[LowerAscii(name)];
            if (found.empty() || found.back() != n)
                found.push_back(n);
            return false;
        });
}

CDev_Parent::FixedPinNames::~FixedPinNames()
{
    if (--dev_.fixedPinNames_ == 0)
        dev_.pinsByName_.clear();
}

int CDev_Parent::GetPinSelIndex(int pin) const
{
    const pinStruct* p = Pin(pin);
    if (!p || NameAt(p->names, 0).empty())
        return -1;
    // A single name counts as selected whatever func holds.
    if (p->names.find('/') == std::string::npos)
        return 0;
    if (p->func < 0 || NameAt(p->names, p->func).empty())
        return -1;
    return p->func;
}

std::string CDev_Parent::GetPinSelFunc(int pin) const
{
    const int index = GetPinSelIndex(pin);
    return index < 0 ? std::string() : GetPinFunc(pin, index);
}

int CDev_Parent::CountPinsUsing(const std::string& func) const
{
    int count = 0;
    for (int n = FindPinByFunc(func, 0); n > 0; n = FindPinByFunc(func, n))
        if (EqualsNoCase(GetPinSelFunc(n), func))
            ++count;
    return count;
}

int CDev_Parent::FindLastPinUsing(const std::string& func) const
{
    int last = -1;
    for (int n = FindPinByFunc(func, 0); n > 0; n = FindPinByFunc(func, n))
        if (EqualsNoCase(GetPinSelFunc(n), func))
            last = n;
    return last;
}

bool CDev_Parent::SelectPinFunc(int pin, const std::string& func)
{
    pinStruct* p = Pin(pin);
    if (!p || p->names.empty())
        return false;
    bool found = false;
    for (int i = 0;; ++i) {
        std::string_view name = NameAt(p->names, i);
        if (name.empty())
            break;
        if (EqualsNoCase(name, func)) {
            p->func = i;
            found = true;
        }
    }
    return found;
}

std::string CDev_Parent::FormatFreq(const char* format, double hz)
{
    if (hz < 1000000.0)
        return Sprintf(format, hz / 1000.0, 'k');
    return Sprintf(format, hz / 1000000.0, 'M');
}

std::string GetListFolder()
{
    return g_strProductDir + "/.list";
}

std::string GetListFilePath(const std::string& name, const std::string& extension)
{
    return GetListFolder() + "/" + name + extension;
}

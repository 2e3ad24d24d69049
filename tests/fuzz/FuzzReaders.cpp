// Fuzz targets of the text readers: the device list scan and the project descriptor.
#include <string>
#include <string_view>

#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "ProjectDescriptor.h"

namespace {

// What every registered device must satisfy after any scan.
std::string CheckRegistry()
{
    // Checked before the loop, which uses the count to index g_pDevices.
    if (g_nDevices < 0 || g_nDevices > g_pDevices.size())
        return "device count " + std::to_string(g_nDevices);
    for (int i = 0; i < g_nDevices; ++i) {
        const CDev_Parent* d = g_pDevices[i];
        const std::string at = "device " + std::to_string(i) + ": ";
        if (!d)
            return at + "empty slot";
        if (d->partName.size() > kMaxPartText || d->packageType.size() > kMaxPartText)
            return at + "part or package name over " + std::to_string(kMaxPartText) + " characters";
        if (d->pinCount < 0 || static_cast<std::size_t>(d->pinCount) > d->pins.size())
            return at + "pin count " + std::to_string(d->pinCount) + " with " + std::to_string(d->pins.size()) + " pins";
        // Goes over the whole pins container, so entries beyond pinCount are held to the limit
        // too.
        for (const pinStruct& p : d->pins)
            if (p.names.size() > kMaxPinText)
                return at + "pin names over " + std::to_string(kMaxPinText) + " characters";
        // The same device may be registered twice, and the lookup may then give the earlier slot.
        // With equal devices at 2 and 5, slot 5 accepts an answer of 2, but slot 2 refuses an
        // answer of 5.
        const int found = FindDevice(d->family, d->partName, d->packageType, d->pinCount);
        if (found < 0 || found > i)
            return at + "FindDevice gives " + std::to_string(found);
    }
    return {};
}

// An empty token has no separator and gives false, so FuzzDescriptor tests for emptiness on its
// own.
bool HasSeparator(std::string_view token)
{
    return token.find_first_of(" ,\t\r\n") != std::string_view::npos;
}

// Whether a text goes into a message as it is: printable ASCII, one line.
bool ShowsAsText(std::string_view text)
{
    // Bytes from 0x80 up are refused whether char is signed or not: as negative values they fall
    // below 0x20, as positive ones they lie above 0x7F.
    for (const char c : text)
        if (c < 0x20 || c >= 0x7F)
            return false;
    return true;
}

} // namespace

std::string FuzzPackageScan(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    FuzzScratch::Write("scan/DevInfo/dev_fuzz/Package.txt", data, size);
    LoadDeviceInfoFrom(FuzzScratch::Folder() + "/scan");
    // The result is a string of its own, taken while the devices still exist; the registry is then
    // freed so that the next input starts without them.
    const std::string broken = CheckRegistry();
    FreeDeviceRegistry();
    return broken;
}

// Reads the input, writes what was understood with Text() and reads that again. The two readings
// are compared by family, part, package and pin count, not by their text, so an input laid out
// differently from Text() still passes.
std::string FuzzDescriptor(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    ProjectDescriptor read;
    // A descriptor that cannot be read is told with why, on one line of text; one that is read
    // names its device so.
    if (!read.Read(FuzzScratch::Write("descriptor/read.vpr", data, size))) {
        if (read.problem.empty())
            return "refused without a reason";
        if (!ShowsAsText(read.problem))
            return "the reason \"" + read.problem + "\" is no line of printable text";
        // A refusal with a printable reason is a good outcome, and there is nothing to write back.
        return {};
    }
    if (!read.problem.empty())
        return "read, with the reason \"" + read.problem + "\"";
    if (read.deviceText.empty() || !ShowsAsText(read.deviceText))
        return "the device text \"" + read.deviceText + "\" is no line of printable text";
    // Checked before writing, so that a bad token is reported by itself and not as a failed second
    // read.
    for (const std::string* token : {&read.family, &read.part, &read.package}) {
        if (token->empty() || token->size() > kMaxPartText || HasSeparator(*token))
            return "device line token \"" + *token + "\" cannot be written back as one token";
    }
    // A new object, so that no value of the first read can stand in for one the second read
    // missed.
    ProjectDescriptor again;
    if (!again.Read(FuzzScratch::Write("descriptor/written.vpr", read.Text())))
        return "the descriptor written from \"" + read.Text() + "\" cannot be read";
    if (again.family != read.family || again.part != read.part || again.package != read.package ||
        again.pinCount != read.pinCount)
        return "the descriptor reads back as \"" + again.Text() + "\" instead of \"" + read.Text() + "\"";
    return {};
}

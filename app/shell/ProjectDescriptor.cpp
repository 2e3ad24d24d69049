// ProjectDescriptor: reading and writing the project descriptor <name>.vpr.
#include "ProjectDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "AppContext.h"
#include "AtomicFileWriter.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "InputFile.h"
#include "TextUtil.h"

namespace {

// The device line is looked for in the first lines only: a version line, "[Project#1]", the
// device.
constexpr int kDeviceLineBy = 3;

// Text of the file as a message shows it: printable ASCII, '?' for any other byte.
std::string Shown(std::string_view text)
{
    std::string shown;
    for (const char c : text)
        shown += c >= 0x20 && c < 0x7F ? c : '?';
    return shown;
}

// A line as a message quotes it: its first 32 characters.
std::string Quoted(std::string_view line)
{
    constexpr std::size_t kLongest = 32;
    return "\"" + Shown(line.substr(0, kLongest)) + (line.size() > kLongest ? "...\"" : "\"");
}

// A text that was saved otherwise than a descriptor is (as a Windows editor may save it), "" for
// any other.
std::string SavedOtherwise(std::string_view text)
{
    const bool byteOrderMark = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    // Text of one-byte characters in UTF-16 has a NUL beside each of them.
    const bool nulBeside = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
    if (byteOrderMark || nulBeside)
        return "UTF-16 text: save it as ANSI or UTF-8 text";
    if (text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos)
        return "Lines ended by CR alone: save it with LF or CR LF line ends";
    return {};
}

} // namespace

bool ProjectDescriptor::Read(const std::string& path)
{
    problem.clear();
    deviceText.clear();
    const InputFile in = ReadInputFile(path);
    if (in.status != InputStatus::Ok) {
        problem = in.status == InputStatus::Missing ? std::strerror(ENOENT) : in.reason;
        return false;
    }
    if (in.text.empty()) {
        problem = "Empty file";
        return false;
    }
    const MemoryFile stream(in.text);
    std::FILE* file = stream.file();
    if (!file) {
        problem = std::strerror(errno ? errno : ENOMEM);
        return false;
    }
    bool armed = false;
    int armedAt = 0;  // the line of "[Project#1]"
    // The first other section before it, and its line.
    std::string otherSection;
    int otherAt = 0;
    int n = 0;  // the lines read
    std::string line;
    bool newline = false;
    for (; n < kDeviceLineBy && ReadLine(file, line, &newline); ++n) {
        const std::vector<std::string> tokens = Tokenize(line, " ,\t\r\n");
        if (tokens.empty()) {
            problem = Sprintf("Line %d is blank, where %s was expected.", n + 1,
                              armed ? "the device line" : "the line \"[Project#1]\"");
            return false;
        }
        if (tokens[0][0] == '#')
            continue;
        if (tokens[0][0] == '[') {
            if (!armed && tokens[0] == "[Project#1]") {
                armed = true;
                armedAt = n + 1;
            } else if (!armed && otherAt == 0) {
                otherSection = tokens[0];
                otherAt = n + 1;
            }
            continue;
        }
        if (!armed)
            continue;
        if (tokens.size() < 4) {
            problem = Sprintf("Line %d holds %zu of the device line's 4 words (family, part, package and pin "
                              "count): %s.",
                              n + 1, tokens.size(), Quoted(line));
            if (!newline)
                problem += " The file ends there: it is cut short.";
            return false;
        }
        family = Truncate(tokens[0], kMaxPartText);
        part = Truncate(tokens[1], kMaxPartText);
        package = Truncate(tokens[2], kMaxPartText);
        pinCount = 0;
        ScanDecimalInt(tokens[3], pinCount);
        deviceText = Shown(family + " " + part + " " + package + " " + Truncate(tokens[3], kMaxPartText));
        return true;
    }
    const std::string saved = armed ? std::string() : SavedOtherwise(in.text);
    if (!saved.empty())
        problem = saved;
    else if (armed && n < kDeviceLineBy)
        problem = Sprintf("The file ends after line %d, before the device line: it is cut short.", n);
    else if (armed)
        problem = Sprintf("No device line in the first %d lines (\"[Project#1]\" is line %d).", kDeviceLineBy, armedAt);
    else if (n < kDeviceLineBy)
        problem = Sprintf("The file ends after line %d without the line \"[Project#1]\".", n);
    else
        problem = Sprintf("No line \"[Project#1]\" in the first %d lines.", kDeviceLineBy);
    if (saved.empty() && !armed && otherAt != 0)
        problem += Sprintf(" Line %d is %s.", otherAt, Quoted(otherSection));
    return false;
}

std::string ProjectDescriptor::Text() const
{
    return Sprintf("## %s V%s %d\n", "KIRO-Vantrix", kProgramVersion, kReleaseDate) + "[Project#1]\n" +
           Sprintf("%s %s %s %d\n", family, part, package, pinCount);
}

bool ProjectDescriptor::Write(const std::string& path) const
{
    AtomicFileWriter writer(path);
    if (!writer.file())
        return false;
    const std::string text = Text();
    if (std::fwrite(text.data(), 1, text.size(), writer.file()) != text.size())
        return false;
    return writer.commit();
}

ProjectDescriptor ProjectDescriptor::Of(const CDev_Parent& dev)
{
    ProjectDescriptor d;
    d.family = dev.family;
    d.part = dev.partName;
    d.package = dev.packageType;
    d.pinCount = dev.pinCount;
    return d;
}

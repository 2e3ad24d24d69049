// CDev_Parent: the base records of the project data file (project paths, peripheral enables,
// pins) and the two generic record forms of the families (settings blocks and byte records).
// Readers rescan the whole file for their own lines; a line they cannot read whole changes
// nothing.
#include "CDev_Parent.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "ProjectDataFile.h"

namespace {

static_assert(std::endian::native == std::endian::little,
              "records are stored in little-endian memory order, copied byte for byte");

// Longest record line the readers take, line end excluded; longer lines are ignored whole so
// that no piece of one is taken for a record.
constexpr std::size_t kMaxRecordLine = 1498;
constexpr std::size_t kMaxEnableName = 31;
constexpr std::size_t kRegImageBytes = kRegWords * (sizeof(std::uint32_t) + sizeof(double));
constexpr std::size_t kRegImageHexStart = 4;  // key, two instance digits, blank
constexpr std::size_t kByteRecordHexStart = 2;  // key, blank
constexpr int kPinFields = 7;

const char kHexDigits[] = "0123456789ABCDEF";

// The byte written as two hex digits at `pos`, -1 when they are not both there.
int HexByteAt(std::string_view line, std::size_t pos)
{
    if (pos + 1 >= line.size())
        return -1;
    const int hi = HexDigitValue(line[pos]);
    const int lo = HexDigitValue(line[pos + 1]);
    return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

// Reads up to `count` bytes written as hex pairs from `pos` on, into `out` when it is given;
// how many were read before the line ended or held a non-hex digit.
std::size_t DecodeHex(std::string_view line, std::size_t pos, unsigned char* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int b = HexByteAt(line, pos + 2 * i);
        if (b < 0)
            return i;
        if (out)
            out[i] = static_cast<unsigned char>(b);
    }
    return count;
}

void AppendHex(std::string& out, const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(kHexDigits[p[i] >> 4]);
        out.push_back(kHexDigits[p[i] & 0x0F]);
    }
}

void WriteText(std::FILE* file, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), file);
}

// Calls `take` with every record line of the file, from the start; stops when it returns true.
template <class Take>
void ForEachRecordLine(std::FILE* file, std::size_t maxLength, Take take)
{
    std::rewind(file);
    std::string line;
    while (ReadLine(file, line)) {
        if (line.size() <= maxLength && take(line))
            return;
    }
}

// Reads `count` decimal integers separated by blanks, as "%d %d ..." would; false when fewer
// than `count` can be read.
bool ScanInts(std::string_view text, int* out, int count)
{
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        if (pos < text.size() && text[pos] == '+' && pos + 1 < text.size() && text[pos + 1] != '-')
            ++pos;
        const char* first = text.data() + pos;
        const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), out[i]);
        if (ec != std::errc())
            return false;
        pos = static_cast<std::size_t>(ptr - text.data());
    }
    return true;
}

// The instance a settings-block line is for (its two hex digits after the key), -1 when the
// line is no settings block of that key.
int BlockInstance(std::string_view line, char key)
{
    return (line.size() >= 3 && line[0] == key) ? HexByteAt(line, 1) : -1;
}

// Decodes the 44 word/double pairs of a settings-block line; false when the line ends early
// or holds a non-hex digit.
bool DecodeRegImage(std::string_view line, RegImage& image)
{
    unsigned char bytes[kRegImageBytes];
    if (DecodeHex(line, kRegImageHexStart, bytes, kRegImageBytes) < kRegImageBytes)
        return false;
    const unsigned char* p = bytes;
    for (int i = 0; i < kRegWords; ++i) {
        std::memcpy(&image.word[i], p, sizeof image.word[i]);
        p += sizeof image.word[i];
        std::memcpy(&image.value[i], p, sizeof image.value[i]);
        p += sizeof image.value[i];
    }
    return true;
}

// Notes the pin record that a save writes as "PORT012" or "PCOM012" as read.
void NotePinRecord(std::FILE* file, const char* keyword, int pin)
{
    if (IsNotedLoad(file))
        NoteReadRecord(file, Sprintf("%s%03d", keyword, pin));
}

} // namespace

bool CDev_Parent::WriteProjectPaths(std::FILE* file)
{
    if (!file)
        return false;
    const std::string path = StripLineBreaks(projectPath);
    const std::string name = StripLineBreaks(projectFile);
    if (!path.empty())
        WriteText(file, "ProjectPath " + path + "\n");
    if (!name.empty())
        WriteText(file, "ProjectFile " + name + "\n");
    return true;
}

bool CDev_Parent::ReadProjectPaths(std::FILE* file)
{
    if (!file)
        return false;
    projectPath.clear();
    // Paths are never cut: no length limit on these lines.
    ForEachRecordLine(file, std::string::npos, [this](const std::string& line) {
        if (StartsWithNoCase(line, "ProjectPath "))
            projectPath = line.substr(12);
        else if (StartsWithNoCase(line, "ProjectFile "))
            projectFile = line.substr(12);
        return false;
    });
    return true;
}

bool CDev_Parent::WritePeriEnables(std::FILE* file)
{
    if (!file)
        return false;
    for (const peri_pin_struct& entry : peris)
        WriteText(file, Sprintf("*%s %d\n", entry.name, entry.enabled ? 1 : 0));
    return true;
}

bool CDev_Parent::ReadPeriEnables(std::FILE* file)
{
    if (!file)
        return false;
    ForEachRecordLine(file, kMaxRecordLine, [this, file](const std::string& line) {
        if (line.empty() || line[0] != '*')
            return false;
        const std::size_t start = line.find_first_not_of(" \t", 1);
        if (start == std::string::npos)
            return false;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        int flag = 0;
        if (end - start > kMaxEnableName || !ScanInts(std::string_view(line).substr(end), &flag, 1)) {
            NoteUnreadableRecord(file, line);
            return false;
        }
        const int index = FindPeri(line.substr(start, end - start));
        if (index < 0)
            return false;
        peri_pin_struct& entry = peris[static_cast<std::size_t>(index)];
        if (!IsAlwaysEnabledPeri(entry.name))
            entry.enabled = flag != 0;
        NoteReadRecord(file, "*" + entry.name);
        return false;
    });
    return true;
}

bool CDev_Parent::WritePinLines(std::FILE* file)
{
    if (!file)
        return false;
    for (int n = 1; n <= pinCount; ++n) {
        const pinStruct* p = Pin(n);
        if (!p)
            break;
        WriteText(file, Sprintf("PORT%03d %d %d %d %d %d %d\n", n, p->func, p->irqMode, p->irqVector, p->reserved1,
                                p->reserved2, p->attr));
        const std::string comment = Truncate(StripLineBreaks(p->comment), kMaxPinText);
        if (!comment.empty())
            WriteText(file, Sprintf("PCOM%03d %s\n", n, comment));
    }
    return true;
}

bool CDev_Parent::ReadPinLines(std::FILE* file)
{
    if (!file)
        return false;
    ForEachRecordLine(file, kMaxRecordLine, [this, file](const std::string& line) {
        const std::string_view rest = line.size() > 4 ? std::string_view(line).substr(4) : std::string_view();
        if (StartsWithNoCase(line, "PORT")) {
            int v[kPinFields];
            if (!ScanInts(rest, v, kPinFields)) {
                NoteUnreadableRecord(file, line);
            } else if (pinStruct* p = Pin(v[0])) {
                p->func = v[1];
                p->irqMode = v[2];
                p->irqVector = v[3];
                p->reserved1 = v[4];
                p->reserved2 = v[5];
                p->attr = v[6];
                NotePinRecord(file, "PORT", v[0]);
            }
        } else if (StartsWithNoCase(line, "PCOM")) {
            int n = 0;
            pinStruct* p = ScanInts(rest, &n, 1) ? Pin(n) : nullptr;
            if (p && line.size() > 8) {
                p->comment = Truncate(std::string_view(line).substr(8), kMaxPinText);
                NotePinRecord(file, "PCOM", n);
            }
        }
        return false;
    });
    return true;
}

bool CDev_Parent::WriteRegImage(std::FILE* file, const RegImage& image, char key, int instance)
{
    // An instance beyond two hex digits would shift the line and be read back as another one.
    if (!file || instance < 0 || instance > 0xFF)
        return false;
    std::string line = Sprintf("%c%02X ", key, instance);
    line.reserve(kRegImageHexStart + 2 * kRegImageBytes + 1);
    for (int i = 0; i < kRegWords; ++i) {
        AppendHex(line, &image.word[i], sizeof image.word[i]);
        AppendHex(line, &image.value[i], sizeof image.value[i]);
    }
    line.push_back('\n');
    WriteText(file, line);
    return true;
}

bool CDev_Parent::ReadRegImage(std::FILE* file, RegImage& image, char key, int instance)
{
    if (!file)
        return false;
    // A damaged line of the block is passed over, as if it were not there.
    ForEachRecordLine(file, kMaxRecordLine, [&](const std::string& line) {
        if (BlockInstance(line, key) != instance)
            return false;
        if (DecodeRegImage(line, image)) {
            if (IsNotedLoad(file))
                NoteReadRecord(file, Sprintf("%c%02X", key, instance));
            return true;
        }
        NoteUnreadableRecord(file, line);
        return false;
    });
    return true;
}

bool CDev_Parent::WriteByteRecord(std::FILE* file, const void* bytes, int count, char key)
{
    if (!file || (count > 0 && !bytes))
        return false;
    std::string line = Sprintf("%c ", key);
    AppendHex(line, bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
    line.push_back('\n');
    WriteText(file, line);
    return true;
}

bool CDev_Parent::ReadWholeByteRecord(std::FILE* file, void* bytes, int count, char key)
{
    if (!file || count < 0 || (count > 0 && !bytes))
        return false;
    const auto n = static_cast<std::size_t>(count);
    bool whole = false;
    ForEachRecordLine(file, kMaxRecordLine, [&](const std::string& line) {
        if (line.empty() || line[0] != key)
            return false;
        // Checked whole before any byte is stored.
        if (DecodeHex(line, kByteRecordHexStart, nullptr, n) < n) {
            NoteUnreadableRecord(file, line);
            return true;
        }
        DecodeHex(line, kByteRecordHexStart, static_cast<unsigned char*>(bytes), n);
        NoteReadRecord(file, std::string(1, key));
        whole = true;
        return true;
    });
    return whole;
}

bool CDev_Parent::ReadByteRecord(std::FILE* file, void* bytes, int count, char key)
{
    if (!file || (count > 0 && !bytes))
        return false;
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    ForEachRecordLine(file, kMaxRecordLine, [&](const std::string& line) {
        if (line.empty() || line[0] != key)
            return false;
        // The bytes before a damaged one are kept.
        if (DecodeHex(line, kByteRecordHexStart, static_cast<unsigned char*>(bytes), n) < n)
            NoteUnreadableRecord(file, line);
        else
            NoteReadRecord(file, std::string(1, key));
        return true;
    });
    return true;
}

// CDev_Parent: the base records of the project data file (project paths, peripheral enables,
// pins) and the two generic record forms of the families (settings blocks and byte records).
// Readers rescan the whole file for their own lines; a line they cannot read whole changes
// nothing.
#include "CDev_Parent.h"

#include <algorithm>
#include <array>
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

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The value of each byte as a hex digit (either case), -1 for any other byte; and each
// byte's two digits as a line holds them. A settings block's line holds a thousand digits, and
// every load and save goes through them all: they are looked up, four bytes a step, with one
// test of the step's digits.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> value {};
    value.fill(-1);
    for (int d = 0; d < 16; ++d) {
        value[static_cast<unsigned char>(kHexDigits[d])] = static_cast<signed char>(d);
        value[static_cast<unsigned char>("0123456789abcdef"[d])] = static_cast<signed char>(d);
    }
    return value;
}();

constexpr std::array<std::array<char, 2>, 256> kHexPair = [] {
    std::array<std::array<char, 2>, 256> pair {};
    for (int b = 0; b < 256; ++b)
        pair[static_cast<std::size_t>(b)] = {kHexDigits[b >> 4], kHexDigits[b & 0x0F]};
    return pair;
}();

constexpr std::size_t kHexStep = 4;

// The byte written as two hex digits at `pos`, -1 when they are not both there.
int HexByteAt(std::string_view line, std::size_t pos)
{
    if (pos + 1 >= line.size())
        return -1;
    const int hi = kHexValue[static_cast<unsigned char>(line[pos])];
    const int lo = kHexValue[static_cast<unsigned char>(line[pos + 1])];
    return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

// Reads up to `count` bytes written as hex pairs from `pos` on, into `out` when it is given;
// how many were read before the line ended or held a non-hex digit.
std::size_t DecodeHex(std::string_view line, std::size_t pos, unsigned char* out, std::size_t count)
{
    const std::size_t whole = pos < line.size() ? (line.size() - pos) / 2 : 0;
    const std::size_t n = std::min(count, whole);
    const auto* digits = reinterpret_cast<const unsigned char*>(line.data() + pos);
    unsigned char step[kHexStep];
    std::size_t i = 0;
    for (; i + kHexStep <= n; i += kHexStep) {
        const unsigned char* d = digits + 2 * i;
        const int v[2 * kHexStep] = {kHexValue[d[0]], kHexValue[d[1]], kHexValue[d[2]], kHexValue[d[3]],
                                     kHexValue[d[4]], kHexValue[d[5]], kHexValue[d[6]], kHexValue[d[7]]};
        if ((v[0] | v[1] | v[2] | v[3] | v[4] | v[5] | v[6] | v[7]) < 0)
            break;
        step[0] = static_cast<unsigned char>(v[0] * 16 + v[1]);
        step[1] = static_cast<unsigned char>(v[2] * 16 + v[3]);
        step[2] = static_cast<unsigned char>(v[4] * 16 + v[5]);
        step[3] = static_cast<unsigned char>(v[6] * 16 + v[7]);
        if (out)
            std::memcpy(out + i, step, kHexStep);
    }
    // The last bytes, and the step that held a non-hex digit, one at a time.
    for (; i < n; ++i) {
        const int hi = kHexValue[digits[2 * i]];
        const int lo = kHexValue[digits[2 * i + 1]];
        if ((hi | lo) < 0)
            return i;
        if (out)
            out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return n;
}

// Writes the `count` bytes as hex pairs at `digits` (2 * count characters).
void EncodeHex(char* digits, const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + count;
    for (; static_cast<std::size_t>(end - p) >= kHexStep; p += kHexStep, digits += 2 * kHexStep) {
        std::memcpy(digits, kHexPair[p[0]].data(), 2);
        std::memcpy(digits + 2, kHexPair[p[1]].data(), 2);
        std::memcpy(digits + 4, kHexPair[p[2]].data(), 2);
        std::memcpy(digits + 6, kHexPair[p[3]].data(), 2);
    }
    for (; p != end; ++p, digits += 2)
        std::memcpy(digits, kHexPair[*p].data(), 2);
}

void AppendHex(std::string& out, const void* bytes, std::size_t count)
{
    const std::size_t at = out.size();
    out.resize(at + 2 * count);
    EncodeHex(out.data() + at, bytes, count);
}

void WriteText(std::FILE* file, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), file);
}

// A record reader's test of whether a line is one of its records, whatever follows.
using OwnsLine = bool (*)(std::string_view line, int key);
bool OwnsNone(std::string_view, int) { return false; }
bool OwnsEnableLine(std::string_view line, int) { return !line.empty() && line[0] == '*'; }
bool OwnsPinLine(std::string_view line, int) { return StartsWithNoCase(line, "PORT") || StartsWithNoCase(line, "PCOM"); }
bool OwnsKeyLine(std::string_view line, int key) { return !line.empty() && line[0] == static_cast<char>(key); }

// Calls `take` with every record line of the file, from the start, in file order; stops when it
// returns true. With `firsts`, `take` is only asked about lines beginning with one of those
// characters. A line longer than `maxLength`, which no save writes, is not taken; where `owns`
// (with `key`) says it is one of the reader's records, it is noted as a record that could not
// be read. The lines of a load are split once, however many records rescan them.
template <class Take>
void ForEachRecordLine(std::FILE* file, std::size_t maxLength, Take take, std::string_view firsts = {},
                       OwnsLine owns = OwnsNone, int key = 0)
{
    const auto taken = [&](std::string_view line) {
        if (line.size() <= maxLength)
            return take(line);
        if (owns(line, key))
            NoteUnreadableRecord(file, line);
        return false;
    };
    const auto walk = [&](std::span<const std::string_view> lines) {
        for (const std::string_view line : lines)
            if (taken(line))
                return;
    };
    if (const auto all = LoadedLines(file)) {
        if (firsts.empty()) {
            walk(*all);
        } else if (firsts.size() == 1) {
            walk(*LoadedLines(file, static_cast<unsigned char>(firsts[0])));
        } else {
            // The lines of each first character, merged back into file order (the order of
            // their places in the loaded text).
            std::vector<std::span<const std::string_view>> spans;
            for (const char c : firsts)
                spans.push_back(*LoadedLines(file, static_cast<unsigned char>(c)));
            for (;;) {
                std::span<const std::string_view>* next = nullptr;
                for (auto& span : spans)
                    if (!span.empty() && (!next || span.front().data() < next->front().data()))
                        next = &span;
                if (!next)
                    return;
                const std::string_view line = next->front();
                *next = next->subspan(1);
                if (taken(line))
                    return;
            }
        }
        return;
    }
    std::rewind(file);
    std::string line;
    while (ReadLine(file, line))
        if ((firsts.empty() || (!line.empty() && firsts.find(line[0]) != std::string_view::npos)) &&
            taken(std::string_view(line)))
            return;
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

// `count` integers as ScanInts reads them, and nothing after them but blanks.
bool ScanWholeInts(std::string_view text, int* out, int count)
{
    // Each number a word of its own, read whole; only blanks after the last (a CR of a CR LF line too).
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            return false;
        const std::size_t end = std::min(text.find_first_of(" \t\r", pos), text.size());
        if (!ScanInts(text.substr(pos, end - pos), &out[i], 1) ||
            std::to_string(out[i]).size() + (text[pos] == '+' ? 1 : 0) != end - pos)
            return false;
        pos = end;
    }
    return text.find_first_not_of(" \t\r", pos) == std::string_view::npos;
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

// The decimal digits of `value` after `out`, as "%d" writes them; at least `width` of them,
// zeros first, as "%03d" writes a number that is not negative.
void AppendInt(std::string& out, int value, std::size_t width = 0)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width)
        out.append(width - length, '0');
    out.append(digits, end);
}

// A pin record's name as a save writes it: "PORT012", "PCOM012".
std::string PinRecordName(const char* keyword, int pin)
{
    std::string name(keyword);
    AppendInt(name, pin, 3);
    return name;
}

// Whether `word` is the name a save gives the pin record: the keyword, then the number in at
// least three digits.
bool IsPinRecordName(std::string_view word, std::string_view keyword, int pin)
{
    if (!word.starts_with(keyword))
        return false;
    const std::string_view digits = word.substr(keyword.size());
    if (digits.size() < 3 || (digits.size() > 3 && digits[0] == '0'))
        return false;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value == pin;
}

// Notes the pin record `line` that a save writes as "PORT012" or "PCOM012" as read.
void NotePinRecord(std::FILE* file, std::string_view line, const char* keyword, int pin)
{
    if (IsNotedLoad(file) && !IsPinRecordName(RecordWord(line), keyword, pin))
        NoteReadRecord(file, PinRecordName(keyword, pin));
}

// Notes the settings block `line` that a save writes as "A03" as read.
void NoteBlockRecord(std::FILE* file, std::string_view line, char key, int instance)
{
    const char name[] = {key, kHexDigits[(instance >> 4) & 0xF], kHexDigits[instance & 0xF]};
    NoteReadRecord(file, line, std::string_view(name, sizeof name));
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
    ForEachRecordLine(file, std::string::npos, [this](std::string_view line) {
        if (StartsWithNoCase(line, "ProjectPath "))
            projectPath = line.substr(12);
        else if (StartsWithNoCase(line, "ProjectFile "))
            projectFile = line.substr(12);
        return false;
    }, "Pp");
    return true;
}

bool CDev_Parent::WritePeriEnables(std::FILE* file)
{
    if (!file)
        return false;
    for (const peri_pin_struct& entry : peris)
        WriteText(file, "*" + entry.name + (entry.enabled ? " 1\n" : " 0\n"));
    return true;
}

bool CDev_Parent::ReadPeriEnables(std::FILE* file)
{
    if (!file)
        return false;
    ForEachRecordLine(file, kMaxRecordLine, [this, file](std::string_view line) {
        if (line.empty() || line[0] != '*')
            return false;
        const std::size_t start = line.find_first_not_of(" \t", 1);
        if (start == std::string::npos)
            return false;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        int flag = 0;
        // The flag is a whole number: "0x1", "1x" or "1.5" is no flag, and the record is told.
        if (end - start > kMaxEnableName || !ScanWholeInts(line.substr(end), &flag, 1)) {
            NoteUnreadableRecord(file, line);
            return false;
        }
        const int index = FindPeri(std::string(line.substr(start, end - start)));
        if (index < 0)
            return false;
        peri_pin_struct& entry = peris[static_cast<std::size_t>(index)];
        if (!IsAlwaysEnabledPeri(entry.name))
            entry.enabled = flag != 0;
        // Spelt as written, the record is found in the file by its first word.
        const std::string_view word = RecordWord(line);
        if (IsNotedLoad(file) && (word.size() != entry.name.size() + 1 || word.substr(1) != entry.name))
            NoteReadRecord(file, "*" + entry.name);
        return false;
    }, "*", OwnsEnableLine);
    return true;
}

bool CDev_Parent::WritePinLines(std::FILE* file)
{
    if (!file)
        return false;
    std::string line;
    for (int n = 1; n <= pinCount; ++n) {
        const pinStruct* p = Pin(n);
        if (!p)
            break;
        line.assign("PORT");
        AppendInt(line, n, 3);
        for (const int value : {p->func, p->irqMode, p->irqVector, p->reserved1, p->reserved2, p->attr}) {
            line.push_back(' ');
            AppendInt(line, value);
        }
        line.push_back('\n');
        WriteText(file, line);
        const std::string comment = Truncate(StripLineBreaks(p->comment), kMaxPinText);
        if (!comment.empty())
            WriteText(file, PinRecordName("PCOM", n) + " " + comment + "\n");
    }
    return true;
}

bool CDev_Parent::ReadPinLines(std::FILE* file)
{
    if (!file)
        return false;
    ForEachRecordLine(file, kMaxRecordLine, [this, file](std::string_view line) {
        const std::string_view rest = line.size() > 4 ? line.substr(4) : std::string_view();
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
                NotePinRecord(file, line, "PORT", v[0]);
            }
        } else if (StartsWithNoCase(line, "PCOM")) {
            int n = 0;
            pinStruct* p = ScanInts(rest, &n, 1) ? Pin(n) : nullptr;
            if (p && line.size() > 8) {
                p->comment = Truncate(line.substr(8), kMaxPinText);
                NotePinRecord(file, line, "PCOM", n);
            }
        }
        return false;
    }, "Pp", OwnsPinLine);
    return true;
}

bool CDev_Parent::WriteRegImage(std::FILE* file, const RegImage& image, char key, int instance)
{
    // An instance beyond two hex digits would shift the line and be read back as another one.
    if (!file || instance < 0 || instance > 0xFF)
        return false;
    unsigned char bytes[kRegImageBytes];
    unsigned char* p = bytes;
    for (int i = 0; i < kRegWords; ++i) {
        std::memcpy(p, &image.word[i], sizeof image.word[i]);
        p += sizeof image.word[i];
        std::memcpy(p, &image.value[i], sizeof image.value[i]);
        p += sizeof image.value[i];
    }
    // A thousand characters a block, and a family has dozens: written from the stack.
    char line[kRegImageHexStart + 2 * kRegImageBytes + 1];
    line[0] = key;
    std::memcpy(line + 1, kHexPair[static_cast<std::size_t>(instance)].data(), 2);
    line[3] = ' ';
    EncodeHex(line + kRegImageHexStart, bytes, sizeof bytes);
    line[sizeof line - 1] = '\n';
    std::fwrite(line, 1, sizeof line, file);
    return true;
}

bool CDev_Parent::ReadRegImage(std::FILE* file, RegImage& image, char key, int instance)
{
    if (!file)
        return false;
    // A damaged line of the block is passed over, as if it were not there.
    ForEachRecordLine(file, kMaxRecordLine, [&](std::string_view line) {
        if (BlockInstance(line, key) != instance)
            return false;
        if (DecodeRegImage(line, image)) {
            NoteBlockRecord(file, line, key, instance);
            return true;
        }
        NoteUnreadableRecord(file, line);
        return false;
    }, std::string_view(&key, 1),
       [](std::string_view line, int instanceKey) {
           return BlockInstance(line, static_cast<char>(instanceKey >> 8)) == (instanceKey & 0xFF);
       },
       (static_cast<unsigned char>(key) << 8) | instance);
    return true;
}

bool CDev_Parent::WriteByteRecord(std::FILE* file, const void* bytes, int count, char key)
{
    if (!file || (count > 0 && !bytes))
        return false;
    std::string line = {key, ' '};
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
    ForEachRecordLine(file, kMaxRecordLine, [&](std::string_view line) {
        if (line.empty() || line[0] != key)
            return false;
        // Checked whole before any byte is stored.
        if (DecodeHex(line, kByteRecordHexStart, nullptr, n) < n) {
            NoteUnreadableRecord(file, line);
            return true;
        }
        DecodeHex(line, kByteRecordHexStart, static_cast<unsigned char*>(bytes), n);
        NoteReadRecord(file, line, std::string_view(&key, 1));
        whole = true;
        return true;
    }, std::string_view(&key, 1), OwnsKeyLine, key);
    return whole;
}

bool CDev_Parent::ReadByteRecord(std::FILE* file, void* bytes, int count, char key)
{
    if (!file || (count > 0 && !bytes))
        return false;
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    ForEachRecordLine(file, kMaxRecordLine, [&](std::string_view line) {
        if (line.empty() || line[0] != key)
            return false;
        // The bytes before a damaged one are kept.
        if (DecodeHex(line, kByteRecordHexStart, static_cast<unsigned char*>(bytes), n) < n)
            NoteUnreadableRecord(file, line);
        else
            NoteReadRecord(file, line, std::string_view(&key, 1));
        return true;
    }, std::string_view(&key, 1), OwnsKeyLine, key);
    return true;
}

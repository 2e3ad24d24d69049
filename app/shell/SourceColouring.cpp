// Colouring of the source viewer: word lists, line colourers and the styles' colours.
#include "SourceColouring.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "TextUtil.h"

// Gives each character of a source line a style number, which SourceStyleColour turns into a
// colour. Every pass writes into one style vector as long as the line, so a later pass overwrites
// an earlier one, and the order of the passes decides which style wins. ColouriseText cuts a whole
// text into lines, hands each to ColouriseC or ColouriseAsm and copies the result back at the
// line's own offset. The word lists are plain arrays without a stored length: the loops over them
// stop at the empty last entry, which therefore has to stay last.
const char* const kCPreprocessorWords[] = {
    "#include", "#define", "#undef", "#if",   "#ifdef", "#ifndef",
    "#elif",    "#else",   "#endif", "#line", "#error", "#pragma", "",
};

const char* const kCKeywords[] = {
    "auto",     "break",  "case",   "char",   "const",    "continue", "default",  "do",
    "double",   "else",   "enum",   "extern", "float",    "for",      "goto",     "if",
    "int",      "long",   "register", "return", "short",  "signed",   "sizeof",   "static",
    "struct",   "switch", "typedef", "union", "unsigned", "void",     "volatile", "while",
    "",
};

const char* const kAsmDirectives[] = {
    "DB",   "EQU",    "DATA",    "IDATA", "XDATA", "BIT",  "CODE", "DS",     "DBIT", "DW",
    "ORG",  "END",    "CSEG",    "XSEG",  "DSEG",  "ISEG", "NAME", "PUBLIC", "SECTION", "THUMB",
    "DCD",  "AREA",   "SPACE",   "IMPORT", "EXPORT", "PROC", "ENDP", "IF",   "ELSE", "ENDIF",
    "",
};

// 8051 mnemonics first, then ARM ones; repeats are part of the list.
const char* const kAsmMnemonics[] = {
    "---",    "ADD",    "ADDC",   "SUBB",    "INC",    "DEV",      "MUL",    "DIV",    "MOV",    "MOVC",
    "MOVX",   "PUSH",   "POP",    "XCH",     "XCHD",   "ACALL",    "LCALL",  "RET",    "RETI",   "AJMP",
    "LJMP",   "SJMP",   "JMP",    "JZ",      "JNZ",    "CJNE",     "DJNZ",   "NOP",    "ANL",    "ORL",
    "XRL",    "CLR",    "CPL",    "RL",      "RLC",    "RR",       "RRC",    "SWAP",   "SETB",   "CPL",
    "JC",     "JNC",    "JB",     "JNB",     "JBC",    "ADC",      "ADD",    "AND",    "B",      "BIC",
    "BKPT",   "BL",     "BLX",    "BX",      "BXJ",    "CDP",      "CDP2",   "CLZ",    "CMN",    "CMP",
    "CPS",    "CPY",    "EOR",    "LDC",     "LDC2",   "LDM",      "LDR",    "v5TExP", "LDRB",   "LDRD",
    "LDRBT",  "LDREX",  "LDRH",   "LDRSB",   "LDRSH",  "LDRT",     "MCR",    "MCR2",   "MCRR",   "MCRR2",
    "MLA",    "MOV",    "MRC",    "MRC2",    "MRRC",   "MRRC2",    "MRS",    "MSR",    "MUL",    "MVN",
    "ORR",    "PKH",    "v5TExP", "PLD",     "QADD",   "QADD16",   "QADD8",  "QADDSUBX", "QDADD", "QDSUB",
    "QSUB",   "QSUB16", "QSUB8",  "QSUBADDX", "REV",   "RFE",      "RSB",    "RSC",    "SADD",   "SBC",
    "SEL",    "SETEND", "SHADD",  "SHSUB",   "SMLAD",  "SMLAL",    "SMLALD", "v5TExP", "SMLA",   "SMLAL",
    "SMLAW",  "SMLSD",  "SMLSLD", "SMMLA",   "SMMLS",  "SMMUL",    "SMUAD",  "SMULL",  "SMUL",   "SMULW<y>",
    "SMUSD",  "SRS",    "SSAT",   "SSUB",    "STC",    "STC2",     "STM",    "STR",    "STRB",   "STRBT",
    "STRD",   "STREX",  "v5TExP", "STRH",    "STRT",   "SUB",      "SWI",    "SWP",    "SWPB",   "SXT",
    "TEQ",    "TST",    "UADD",   "UHADD",   "UMAAL",  "UMLAL",    "UMULL",  "UQADD",  "UQSUB",  "USAD",
    "USAT",   "USUB",   "UXT",    "",
};

namespace {

// Colours indexed by SourceStyle.
constexpr Rgb kStyleColours[kSourceStyleCount] = {
    {0, 0, 0},       // default
    {0, 0, 255},     // C keyword, preprocessor word
    {255, 0, 0},     // C number
    {49, 113, 97},   // comment
    {128, 128, 0},   // assembler directive
    {0, 0, 255},     // assembler mnemonic
};

// Only the first 32 characters of a word take part in the case-folded search.
constexpr std::size_t kFoldedWordLength = 32;

// The cast matters for bytes above 127: where char is signed they would reach isalnum as negative
// values, which it does not allow.
bool IsWordChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_';
}

bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHex(char c)
{
    return HexDigitValue(c) >= 0;
}

// A whole word: no word character right before or right after it.
bool IsWholeWord(std::string_view line, std::size_t at, std::size_t length)
{
    // A match that ends the line has `after` equal to the line's size and so no right neighbour to
    // test; one at position 0 has no left neighbour.
    const std::size_t after = at + length;
    if (after < line.size() && IsWordChar(line[after]))
        return false;
    return at == 0 || !IsWordChar(line[at - 1]);
}

// The range is half open: `to` is one past the last character styled, and both ends must lie
// within `styles`.
void Fill(std::vector<std::uint8_t>& styles, std::size_t from, std::size_t to, std::uint8_t style)
{
    std::fill(styles.begin() + static_cast<std::ptrdiff_t>(from), styles.begin() + static_cast<std::ptrdiff_t>(to),
              style);
}

// Marks every whole-word occurrence found by `next` (position from which to search → match
// position or npos), searching on after each match.
template <class NextMatch>
void MarkOccurrences(std::string_view line, std::vector<std::uint8_t>& styles, std::size_t length,
                     std::uint8_t style, NextMatch next)
{
    // An empty word would match without moving `pos` forward, and the loop below would not end.
    if (length == 0)
        return;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t at = next(pos);
        if (at == std::string_view::npos)
            return;
        if (IsWholeWord(line, at, length))
            Fill(styles, at, at + length, style);
        // The search goes on behind the match even when it was not a whole word. With "if" in
        // "ifif if", the matches at 0 and 2 are rejected for their neighbours and the one at 5 is
        // styled.
        pos = at + length;
    }
}

// `fold` is tolower or toupper. Folding keeps the length, so the lower-case and upper-case forms
// of one word are equally long.
std::string FoldCase(std::string_view word, int (*fold)(int))
{
    std::string folded(word.substr(0, kFoldedWordLength));
    for (char& c : folded)
        c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    return folded;
}

// A C number from `start` to `end` (inclusive): all decimal digits, or "0x" followed by at
// least one character, all hexadecimal digits.
bool IsCNumber(std::string_view token)
{
    // all_of is true for an empty token too, but the caller's token holds at least the digit that
    // started it.
    if (std::all_of(token.begin(), token.end(), IsDecimal))
        return true;
    // The size test rejects a bare "0x". "0x1F" passes because "1F" is all hexadecimal, while
    // "12ab" fails both tests and stays uncoloured.
    return token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X') &&
           std::all_of(token.begin() + 2, token.end(), IsHex);
}

void MarkCNumbers(std::string_view line, std::vector<std::uint8_t>& styles)
{
    // A negative `start` means that no candidate is open; otherwise `start` and `end` are its
    // first and last positions.
    long start = -1;
    long end = -1;
    // The position past the last character counts as an ordinary non-digit character.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        // The extra step past the end closes a number that runs up to the last character, as in "x
        // = 10".
        const char c = i < line.size() ? line[i] : '\0';
        if (start < 0) {
            // A digit inside a word, such as the 1 in "var1", starts no number.
            if (IsDecimal(c) && (i == 0 || !IsWordChar(line[i - 1])))
                start = end = static_cast<long>(i);
        } else if (IsHex(c) || c == 'x' || c == 'X') {
            // Any hexadecimal digit or x extends the candidate; IsCNumber judges the whole only
            // once it is closed. In "10L" the L closes it and "10" is coloured without the suffix.
            end = static_cast<long>(i);
        } else {
            const auto from = static_cast<std::size_t>(start);
            const auto to = static_cast<std::size_t>(end) + 1;
            if (IsCNumber(line.substr(from, to - from)))
                Fill(styles, from, to, kStyleCNumber);
            // The closing character needs no second look: every decimal digit is also a
            // hexadecimal one, so it cannot start a number itself.
            start = end = -1;
        }
    }
}

// From the first occurrence of `marker` to the end of the line.
void MarkComment(std::string_view line, std::vector<std::uint8_t>& styles, std::string_view marker)
{
    const std::size_t at = line.find(marker);
    if (at != std::string_view::npos)
        Fill(styles, at, line.size(), kStyleComment);
}

} // namespace

SourceFileType FileTypeOfPath(std::string_view path)
{
    // Only the last dot counts: "main.c.bak" gives "bak" and is plain text.
    const std::size_t dot = path.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    if (EqualsNoCase(extension, "c") || EqualsNoCase(extension, "h"))
        return kCSource;
    if (EqualsNoCase(extension, "s") || EqualsNoCase(extension, "asm"))
        return kAsmSource;
    return kPlainText;
}

Rgb SourceStyleColour(int style)
{
    // A number outside the table gets the default colour instead of reading past the array.
    return style >= 0 && style < kSourceStyleCount ? kStyleColours[style] : kStyleColours[kStyleDefault];
}

void MarkWordsExact(std::string_view line, std::vector<std::uint8_t>& styles, const char* const* words,
                    std::uint8_t style)
{
    for (; **words; ++words) {
        const std::string_view word = *words;
        // "#if" is also found inside "#ifdef", but the "d" after it fails the whole-word test, so
        // "#ifdef" is coloured by its own entry.
        MarkOccurrences(line, styles, word.size(), style, [&](std::size_t pos) { return line.find(word, pos); });
    }
}

void MarkWordsCaseFold(std::string_view line, std::vector<std::uint8_t>& styles, const char* const* words,
                       std::uint8_t style)
{
    for (; **words; ++words) {
        const std::string lower = FoldCase(*words, std::tolower);
        const std::string upper = FoldCase(*words, std::toupper);
        // The upper-case form is searched only when no lower-case one is left from `pos` on. A
        // mixed spelling such as "Mov" matches neither form.
        MarkOccurrences(line, styles, lower.size(), style, [&](std::size_t pos) {
            const std::size_t at = line.find(lower, pos);
            return at != std::string_view::npos ? at : line.find(upper, pos);
        });
    }
}

std::vector<std::uint8_t> ColouriseC(std::string_view line)
{
    std::vector<std::uint8_t> styles(line.size(), kStyleDefault);
    if (line.empty())
        return styles;
    MarkWordsExact(line, styles, kCPreprocessorWords, kStyleCKeyword);
    MarkWordsExact(line, styles, kCKeywords, kStyleCKeyword);
    MarkCNumbers(line, styles);
    // Comments come last so that keywords and numbers behind the marker lose their colour: in "int
    // x; // if 5" the "if" and the 5 end up in the comment style.
    MarkComment(line, styles, "//");
    return styles;
}

std::vector<std::uint8_t> ColouriseAsm(std::string_view line)
{
    std::vector<std::uint8_t> styles(line.size(), kStyleDefault);
    if (line.empty())
        return styles;
    MarkWordsCaseFold(line, styles, kAsmDirectives, kStyleAsmDirective);
    MarkWordsCaseFold(line, styles, kAsmMnemonics, kStyleAsmMnemonic);
    // Last for the same reason as in ColouriseC: a mnemonic behind the ";" has to take the comment
    // style.
    MarkComment(line, styles, ";");
    return styles;
}

std::vector<std::uint8_t> ColouriseText(std::string_view text, SourceFileType type)
{
    std::vector<std::uint8_t> styles(text.size(), kStyleDefault);
    if (type != kCSource && type != kAsmSource)
        return styles;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        // Taken before a "\r" is cut off `lineEnd`, so the next line starts behind the whole line
        // end. For "a\r\nb" the line is "a" and `next` is 3.
        const std::size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        // The first test keeps an empty line from looking at the character before its own start.
        if (lineEnd > lineStart && text[lineEnd - 1] == '\r')
            --lineEnd;
        const std::string_view line = text.substr(lineStart, std::min(lineEnd - lineStart, kColouredLineLength));
        const std::vector<std::uint8_t> lineStyles = type == kCSource ? ColouriseC(line) : ColouriseAsm(line);
        // The copy covers just the coloured part; line ends and whatever lies beyond the length
        // limit keep the default style.
        std::copy(lineStyles.begin(), lineStyles.end(), styles.begin() + static_cast<std::ptrdiff_t>(lineStart));
        lineStart = next;
    }
    return styles;
}

int SourceTabColumns()
{
    // A twip is 1/20 point; a Courier New character is 0.6 em wide.
    const double characterTwips = 0.6 * kSourceFontPoints * 20.0;
    // 420 / 108 is about 3.89, so rounding gives 4 where a plain cast would give 3.
    return static_cast<int>(std::lround(kSourceTabStopTwips / characterTwips));
}

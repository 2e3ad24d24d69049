// Colouring of the source viewer without a toolkit: the file type from a path, the C and
// assembler word lists, the line colourers and the styles they give, with their colours and
// the viewer's font and tab stops. The window only applies the styles per byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DrawContext.h"

// File types of a source document.
enum SourceFileType : int { kPlainText = 0, kCSource = 1, kAsmSource = 2 };

// The type the path's extension gives: the text after the last "." (the whole path when it has
// none), compared without regard to case: "c" or "h" C, "s" or "asm" assembler, else plain.
SourceFileType FileTypeOfPath(std::string_view path);

// Styles of the colourers, one per character; 0 means no colour (plain black).
enum SourceStyle : std::uint8_t {
    kStyleDefault = 0,
    kStyleCKeyword = 1,    // C keywords and preprocessor words
    kStyleCNumber = 2,     // C numbers
    kStyleComment = 3,     // C and assembler comments
    kStyleAsmDirective = 4,
    kStyleAsmMnemonic = 5,
};
inline constexpr int kSourceStyleCount = 6;

// The colour of each style, indexed by SourceStyle.
Rgb SourceStyleColour(int style);

// Word lists; each ends with an empty word.
extern const char* const kCPreprocessorWords[];
extern const char* const kCKeywords[];
extern const char* const kAsmDirectives[];
extern const char* const kAsmMnemonics[];

// Gives every whole-word occurrence of each listed word in `line` the style `style`; a word
// counts when neither neighbour is a letter, a digit or "_".
void MarkWordsExact(std::string_view line, std::vector<std::uint8_t>& styles, const char* const* words,
                    std::uint8_t style);
// As MarkWordsExact, but each word is searched in its all-lower-case and its all-upper-case
// form (its first 32 characters), the lower-case form first.
void MarkWordsCaseFold(std::string_view line, std::vector<std::uint8_t>& styles, const char* const* words,
                       std::uint8_t style);

// One style per character of the line (its line end excluded).
std::vector<std::uint8_t> ColouriseC(std::string_view line);
std::vector<std::uint8_t> ColouriseAsm(std::string_view line);

// Lines longer than this are coloured only this far.
inline constexpr std::size_t kColouredLineLength = 512;

// One style per byte of a whole text, line by line ("\n" ends a line, a "\r" before it is
// part of the line end); plain text stays unstyled.
std::vector<std::uint8_t> ColouriseText(std::string_view text, SourceFileType type);

// The viewer's character format and tab stops.
inline constexpr const char* kSourceFontFace = "Courier New";
inline constexpr int kSourceFontPoints = 9;
inline constexpr bool kSourceFontBold = true;
inline constexpr int kSourceTabStopTwips = 420;
inline constexpr int kSourceTabStopCount = 32;
inline constexpr int kSourcePrintMarginTwips = 720;
// The tab stops in character columns of the viewer's fixed-pitch font: 420 twips over a
// 9-point Courier New character (0.6 em wide, 108 twips) round to 4 columns.
int SourceTabColumns();

// Type-checked printf formatting for the texts of the code-template tables.
// A template takes at most one argument of a kind fixed by its row; its conversions are
// checked against that argument before anything is formatted, so a table text never reaches
// C's printf (only a conversion rebuilt from checked parts does) and a mismatch is refused
// instead of being undefined behaviour.
#pragma once

#include <cstdint>
#include <string>

struct TemplateArg {
    enum class Kind { None, String, Int, Double };

    static TemplateArg None() { return {}; }
    static TemplateArg String(const char* s) { TemplateArg a; a.kind = Kind::String; a.s = s ? s : ""; return a; }
    static TemplateArg Int(std::int32_t i) { TemplateArg a; a.kind = Kind::Int; a.i = i; return a; }
    static TemplateArg Double(double d) { TemplateArg a; a.kind = Kind::Double; a.d = d; return a; }

    Kind kind = Kind::None;
    std::string s;
    std::int32_t i = 0;
    double d = 0;
};

// Field widths and precisions above this are refused: generated lines are cut at 255
// characters anyway, and an unbounded width would build a text of any size.
inline constexpr int kMaxTemplateField = 255;

// Formats `format` with `arg` as C printf would in the "C" locale. Returns false, with a
// reason in `error`, when a conversion needs an argument the row does not supply (more
// conversions than arguments, or a conversion of another type) or has a width or precision
// over kMaxTemplateField. An argument that no
// conversion uses is allowed, as in C.
bool FormatTemplate(const std::string& format, const TemplateArg& arg, std::string& out, std::string* error = nullptr);

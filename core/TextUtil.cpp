// Text helpers.
// (stub: to be written)
#include "TextUtil.h"

bool EqualsNoCase(std::string_view, std::string_view) { return false; }
bool StartsWithNoCase(std::string_view, std::string_view) { return false; }
std::size_t FindNoCase(std::string_view, std::string_view) { return std::string_view::npos; }
std::vector<std::string> Tokenize(std::string_view, std::string_view) { return {}; }
std::string Truncate(std::string_view text, std::size_t maxBytes) { return std::string(text.substr(0, maxBytes)); }
std::string StripLineBreaks(std::string_view text) { return std::string(text); }
bool ReadLine(std::FILE*, std::string&, bool*) { return false; }
bool ScanInteger(std::string_view, const char*, std::uint32_t&) { return false; }
bool ScanDouble(std::string_view, double&) { return false; }

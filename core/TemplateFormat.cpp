// Type-checked template formatting.
// (stub: to be written)
#include "TemplateFormat.h"

bool FormatTemplate(const std::string&, const TemplateArg&, std::string&, std::string*) { return false; }

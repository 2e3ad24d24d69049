// The interrupt callbacks of the table-driven kinds: static ones declared and written in Peri.c.
#include "kinds/shared_td/Callback.h"

#include <string>
#include <string_view>

namespace shared_td {

namespace {

// Writes interrupt callbacks around a generated Init_ function. DeclareCallback and WriteCallback
// both ask IsStaticCallback, so a static callback is declared ahead of the function and written
// line by line after it, while another is left to WriteHandlerTemplate. WriteInitWithCallback
// keeps that order and hands other tails straight to WriteInit.
std::string Head(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool IsStaticCallback(const char* callback)
{
    return callback && std::string_view(callback).starts_with("static ");
}

void DeclareCallback(CDev_Parent& dev, const char* callback, int instance)
{
    if (IsStaticCallback(callback))
        dev.PutPeriLine("-" + Head(CDev_Parent::ExpandTemplate(callback, instance)) + ";\n");
}

void WriteCallback(CDev_Parent& dev, const char* callback, int instance)
{
    if (!IsStaticCallback(callback)) {
        dev.WriteHandlerTemplate(callback, instance);
        return;
    }
    // Line by line as the template holds them, then the empty line that closes every handler.
    const std::string text = CDev_Parent::ExpandTemplate(callback, instance) + "\n";
    // The newline added above lets find succeed on each pass, so the loop ends exactly at the
    // text's size: a template "a\nb" gives "a" at 0, "b" at 2, and stops at 4.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        dev.PutPeriLine("-" + text.substr(at, end - at));
        at = end + 1;
    }
}

void WriteInitWithCallback(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables,
                           const InitForm& form)
{
    if (form.tail != InitTail::TemplateAlways || !tables.callback) {
        WriteInit(family, block, instance, tables, form);
        return;
    }
    // Tested before anything is written, so a missing body or function name leaves no stray buffer
    // line or declaration.
    if (!tables.body || !form.function)
        return;
    if (form.buffer) {
        family.WritePeriLine("%s", form.buffer);
        family.WritePeriLine("%s", "");
    }
    DeclareCallback(family, tables.callback, instance);
    // The callback is left out of the tables and the tail is None, so WriteInit does not write it
    // a second time.
    WriteInit(family, block, instance, {tables.fields, tables.body, nullptr, nullptr}, {form.function, InitTail::None});
    WriteCallback(family, tables.callback, instance);
}

void WriteInitWithCallback(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind,
                           const InitForm& form)
{
    WriteInitWithCallback(family, block, instance, InitTables{kind.fields, kind.body, kind.handler, kind.callback},
                          form);
}

}  // namespace shared_td

// Reading include folders and defines out of the Keil, IAR, Eclipse and VS Code project files
// that the generation puts at the root of a project.
#include "ProjectSettings.h"

#include <regex>

#include "TestSupport.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text + separator) {
        if (c != separator) {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

// Every non-empty first group of `pattern` in `text`, in order (an empty define list leaves
// an empty value behind).
std::vector<std::string> Matches(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        if ((*it)[1].length() > 0)
            found.push_back((*it)[1].str());
    return found;
}

std::string Between(const std::string& text, const std::string& start, const std::string& end)
{
    const auto from = text.find(start);
    if (from == std::string::npos)
        return {};
    const auto to = text.find(end, from + start.size());
    return text.substr(from + start.size(), to == std::string::npos ? std::string::npos : to - from - start.size());
}

// A folder as the IDE writes it, relative to the project folder: `prefix` is what the IDE puts
// before such a path (".\", "$PROJ_DIR$\", "../" from Eclipse's build folder).
std::string ProjectRelative(std::string path, const std::string& prefix)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::string p = prefix;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    if (path.rfind(p, 0) == 0)
        path.erase(0, p.size());
    return path;
}

std::vector<std::string> ProjectRelative(const std::vector<std::string>& paths, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& p : paths)
        out.push_back(ProjectRelative(p, prefix));
    return out;
}

std::string Read(const std::string& projectDir, const std::string& file)
{
    return ReadFileBytes(projectDir + "/" + file);
}

}  // namespace

ProjectSettings ReadKeilSettings(const std::string& projectDir)
{
    const std::string text = Read(projectDir, "KEIL_proj.uvprojx");
    return {ProjectRelative(Split(Between(text, "<IncludePath>", "</IncludePath>"), ';'), ".\\"),
            Split(Between(text, "<Define>", "</Define>"), ',')};
}

ProjectSettings ReadIarSettings(const std::string& projectDir)
{
    const std::string text = Read(projectDir, "IAR_proj.ewp");
    const std::string states = "<state>([^<]*)</state>";
    return {ProjectRelative(Matches(Between(text, "<name>CCIncludePath2</name>", "</option>"), states), "$PROJ_DIR$\\"),
            Matches(Between(text, "<name>CCDefines</name>", "</option>"), states)};
}

ProjectSettings ReadEclipseSettings(const std::string& projectDir)
{
    const std::string text = Read(projectDir, ".cproject");
    const std::string values = "<listOptionValue builtIn=\"false\" value=\"([^\"]*)\"";
    return {ProjectRelative(Matches(Between(text, "valueType=\"includePath\">", "</option>"), values), "../"),
            Matches(Between(text, "valueType=\"definedSymbols\">", "</option>"), values)};
}

ProjectSettings ReadVsCodeSettings(const std::string& projectDir)
{
    const std::string text = Read(projectDir, "VSCode.prj");
    return {Matches(Between(text, "\"includePath\":", "]"), "\"([^\"]*)\""), {}};
}

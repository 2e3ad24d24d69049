// ProjectDescriptor: reading and writing the project descriptor <name>.vpr.
#include "ProjectDescriptor.h"

#include <cstdio>
#include <vector>

#include "AppContext.h"
#include "AtomicFileWriter.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "InputFile.h"
#include "TextUtil.h"

bool ProjectDescriptor::Read(const std::string& path)
{
    const InputFile in = ReadInputFile(path);
    const MemoryFile stream(in.text);
    std::FILE* file = stream.file();
    if (in.status != InputStatus::Ok || !file)
        return false;
    bool armed = false;
    bool found = false;
    std::string line;
    for (int n = 0; n < 3 && !found && ReadLine(file, line); ++n) {
        const std::vector<std::string> tokens = Tokenize(line, " ,\t\r\n");
        if (tokens.empty())
            break;
        if (tokens[0][0] == '#')
            continue;
        if (tokens[0][0] == '[') {
            armed = armed || tokens[0] == "[Project#1]";
            continue;
        }
        if (!armed)
            continue;
        if (tokens.size() < 4)
            break;
        family = Truncate(tokens[0], kMaxPartText);
        part = Truncate(tokens[1], kMaxPartText);
        package = Truncate(tokens[2], kMaxPartText);
        pinCount = 0;
        ScanDecimalInt(tokens[3], pinCount);
        found = true;
    }
    return found;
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

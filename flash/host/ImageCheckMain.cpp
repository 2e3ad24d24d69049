// flash_image_check: runs ImageCheck on one linked image as a build step.
// Usage: flash_image_check --flm|--iar --max-stack N [--prgdata NAME=VALUE]... IMAGE CALLGRAPH.ci...
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "ElfImage.h"
#include "ImageCheck.h"

namespace {

// NAME=VALUE, the value in C notation (decimal, 0x hex).
ImageCheck::PrgDataGlobal ParseGlobal(const std::string& text)
{
    std::size_t eq = text.find('=');
    // The first '=' splits the text, so a value may hold another but a name can't; an empty name
    // is refused like a missing '='.
    if (eq == std::string::npos || eq == 0)
        throw std::invalid_argument("--prgdata wants NAME=VALUE, not " + text);
    // Base 0 lets the prefix pick the radix: 0x10 gives 16, 10 gives 10 and 010 gives 8.
    return {text.substr(0, eq), static_cast<std::uint32_t>(std::stoul(text.substr(eq + 1), nullptr, 0))};
}

} // namespace

// Exit status is 0 when the image passes, 1 for a broken rule or an exception, 2 when no image
// path was given. The function-level try also turns a bad number or a bad --prgdata into a message
// and status 1.
int main(int argc, char** argv)
try {
    ImageCheck::Options options;
    std::string path;
    // Options and paths may mix: the first argument not taken as an option is the image, later
    // ones are call-graph files. Repeated --prgdata keep their order, which is the order expected
    // in PrgData.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--flm")
            options.kind = ImageCheck::Kind::Flm;
        else if (arg == "--iar")
            options.kind = ImageCheck::Kind::IarLoader;
        else if (arg == "--max-stack" && i + 1 < argc)
            options.maxStack = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--prgdata" && i + 1 < argc)
            options.prgDataGlobals.push_back(ParseGlobal(argv[++i]));
        else if (path.empty())
            path = arg;
        else
            options.callGraphFiles.push_back(arg);
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: flash_image_check --flm|--iar --max-stack N [--prgdata NAME=VALUE]... "
                             "IMAGE CALLGRAPH...\n");
        return 2;
    }
    ElfImage image(path);
    auto problems = ImageCheck::Run(image, options);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
    return problems.empty() ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
}

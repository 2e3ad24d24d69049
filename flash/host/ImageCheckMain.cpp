// flash_image_check: runs ImageCheck on one linked image as a build step.
// Usage: flash_image_check --flm|--iar --max-stack N IMAGE CALLGRAPH.ci...
#include <cstdio>
#include <exception>
#include <string>

#include "ElfImage.h"
#include "ImageCheck.h"

int main(int argc, char** argv)
{
    ImageCheck::Options options;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--flm")
            options.kind = ImageCheck::Kind::Flm;
        else if (arg == "--iar")
            options.kind = ImageCheck::Kind::IarLoader;
        else if (arg == "--max-stack" && i + 1 < argc)
            options.maxStack = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (path.empty())
            path = arg;
        else
            options.callGraphFiles.push_back(arg);
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: flash_image_check --flm|--iar --max-stack N IMAGE CALLGRAPH...\n");
        return 2;
    }
    try {
        ElfImage image(path);
        auto problems = ImageCheck::Run(image, options);
        for (const std::string& problem : problems)
            std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// Build check of a flash image. An FLM image is copied by the host to an address of its
// choosing with nothing relocated, so it may hold no absolute address and no writable data
// outside PrgData; every image must keep its stack within its budget.
#pragma once

#include <string>
#include <vector>

class ElfImage;

class ImageCheck {
public:
    enum class Kind { Flm, IarLoader };

    struct Options {
        Kind kind = Kind::Flm;
        unsigned maxStack = 256;
        std::vector<std::string> callGraphFiles;
    };

    // Every rule the image breaks, one line each; empty when it passes.
    static std::vector<std::string> Run(const ElfImage& image, const Options& options);

private:
    static void CheckFlmSections(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckFlmSymbols(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckRelocations(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckStack(const std::vector<std::string>& entries, const Options& options,
                           std::vector<std::string>& problems);
};

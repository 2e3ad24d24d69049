// Build check of a flash image. An FLM image is copied by the host to an address of its
// choosing with nothing relocated, so it may hold no absolute address and no writable data
// outside PrgData, and PrgData holds its zero word and only the globals the image declares
// (reached through the static base r9); every image must keep its stack within its budget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ElfImage;

class ImageCheck {
public:
    enum class Kind { Flm, IarLoader };

    // A word-sized global an FLM image keeps in PrgData, with its initial value.
    struct PrgDataGlobal {
        std::string name;
        std::uint32_t value = 0;
    };

    struct Options {
        Kind kind = Kind::Flm;
        unsigned maxStack = 256;
        std::vector<std::string> callGraphFiles;
        // In order after the zero word; none for most images.
        std::vector<PrgDataGlobal> prgDataGlobals;
    };

    // Every rule the image breaks, one line each; empty when it passes.
    static std::vector<std::string> Run(const ElfImage& image, const Options& options);

private:
    static void CheckFlmSections(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckFlmSymbols(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckPrgData(const ElfImage& image, const std::vector<PrgDataGlobal>& globals,
                             std::vector<std::string>& problems);
    static void CheckRelocations(const ElfImage& image, std::vector<std::string>& problems);
    static void CheckStack(const std::vector<std::string>& entries, const Options& options,
                           std::vector<std::string>& problems);
};

// Image files and test data shared by the suites of every controller kind.
#include "FlashTestSupport.h"

#include <filesystem>
#include <random>

// Supplies the image directory fixed at build time, the call-graph files found directly in one
// directory, and repeatable test bytes.
std::string ImageDir()
{
    return FLASH_IMAGE_DIR;
}

std::vector<std::string> CallGraphFiles(const std::string& objectDir)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(objectDir))
        if (entry.path().extension() == ".ci")
            files.push_back(entry.path().string());
    return files;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed)
{
    // The generator's sequence is fixed by the standard, so a given seed yields the same bytes on
    // each run.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// What the tests of every controller kind share: where the built images are, the load
// addresses and stack budget every FLM image is run with, the FLM function codes, look-up in
// an image table, and the parameters of suites that run each image at each load address.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

std::string ImageDir();
// The compiler's call-graph files of an image (for the stack part of the build check).
std::vector<std::string> CallGraphFiles(const std::string& objectDir);

// Two load addresses: the start of RAM and an odd word-aligned place further up.
constexpr std::uint32_t kLoadAddresses[] = {0x20000000, 0x20005A44};
// The largest stack any call of an image may use.
constexpr std::uint32_t kStackBudget = 256;

// What Init and UnInit are told the debugger is about to do.
constexpr unsigned kFuncErase = 1;
constexpr unsigned kFuncProgram = 2;
constexpr unsigned kFuncVerify = 3;

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed);

// The row of a kind's image table with this name.
template <class Image>
const Image& ImageNamed(const std::vector<Image>& images, const std::string& name)
{
    for (const Image& image : images)
        if (name == image.name)
            return image;
    throw std::invalid_argument("no image " + name);
}

// One image of a kind's table at one load address.
template <class Image>
struct ImageAt {
    Image image;
    std::uint32_t loadAddr;
};

template <class Image>
std::vector<ImageAt<Image>> AtEachLoadAddress(const std::vector<Image>& images)
{
    std::vector<ImageAt<Image>> params;
    for (const Image& image : images)
        for (std::uint32_t addr : kLoadAddresses)
            params.push_back({image, addr});
    return params;
}

// "<image>_at_<low half of the load address>", '-' in the image's name made '_'.
template <class Image>
std::string ImageAtName(const ::testing::TestParamInfo<ImageAt<Image>>& param)
{
    std::string name = std::string(param.param.image.name) + "_at_" + std::to_string(param.param.loadAddr & 0xFFFF);
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

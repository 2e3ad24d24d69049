// The fuzz targets. Each takes one input, runs a reader of the program on it and returns ""
// when every property it checks holds, otherwise what broke. libFuzzer runs them in the fuzz
// build (VANTRIX_FUZZ); the replay test runs every kept input of each in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

using FuzzTarget = std::string (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTargetInfo {
    const char* name;  // also the folder of its inputs under tests/fuzz/corpus
    FuzzTarget run;
};

// The device list scan (DevInfo/dev_*/Package.txt).
std::string FuzzPackageScan(const std::uint8_t* data, std::size_t size);
// The project descriptor reader; a descriptor read must come back the same once written.
std::string FuzzDescriptor(const std::uint8_t* data, std::size_t size);
// The project data file load, by a device of the family the input names the entries of.
std::string FuzzDataLoad(const std::uint8_t* data, std::size_t size);
// Load, save, load, save on such a device: the two saved files must be the same.
std::string FuzzDataRoundTrip(const std::uint8_t* data, std::size_t size);
// The code-template formatter against the C library. Input: a first line naming the argument
// ("n", "i <int>", "d <double>" or "s <text>"), then the format.
std::string FuzzTemplateFormat(const std::uint8_t* data, std::size_t size);
// The flash image ELF reader.
std::string FuzzElfImage(const std::uint8_t* data, std::size_t size);

inline constexpr FuzzTargetInfo kFuzzTargets[] = {
    {"package_scan", FuzzPackageScan},       {"descriptor", FuzzDescriptor},
    {"data_load", FuzzDataLoad},             {"data_roundtrip", FuzzDataRoundTrip},
    {"template_format", FuzzTemplateFormat}, {"elf_image", FuzzElfImage},
};

// Entry calls as every emulated session makes them: the test fails when the call faults, runs
// over its instruction budget, uses more stack than kStackBudget (FLM entries) or breaks one of
// the rules of the runner's simulated target; the rules broken are cleared for the next call.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TargetRunner.h"

class ElfImage;

std::uint32_t CheckedCall(TargetRunner& runner, const std::string& image, const std::string& entry,
                          const std::vector<std::uint32_t>& args, std::uint64_t budget);

// Writes the IAR parameter block (base_ptr, count, offset_into_block, buffer, block_size), runs
// the entry to FlashBreak and returns the result left in `count`.
std::uint32_t CheckedIarEntry(TargetRunner& runner, const ElfImage& elf, const std::string& image,
                              const std::string& entry, const std::array<std::uint32_t, 5>& params,
                              std::uint64_t budget);

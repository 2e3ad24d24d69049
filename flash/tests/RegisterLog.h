// Expected register sequences, written step by step from the controller's description, and a
// comparison with the simulator's log that prints both sides on a mismatch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KeyRegisterSim.h"

struct Expect {
    bool write = false;
    std::uint32_t addr = 0;
    unsigned size = 4;
    std::optional<std::uint32_t> value; // reads: unset matches any value
};

using Sequence = std::vector<Expect>;

inline Expect Wr(std::uint32_t addr, std::uint32_t value, unsigned size = 4)
{
    return {true, addr, size, value};
}

inline Expect Rd(std::uint32_t addr, unsigned size = 4)
{
    return {false, addr, size, std::nullopt};
}

Sequence& operator+=(Sequence& a, const Sequence& b);
Sequence operator+(Sequence a, const Sequence& b);

// Empty when the log matches, else a listing of both.
std::string CompareLog(const std::vector<RegisterAccess>& log, const Sequence& expected);

// Building blocks, for the word-access (byteAccess false) or byte-access devices.
namespace seq {
Sequence Service(bool byteAccess);
Sequence Init(std::uint32_t enableBits, bool byteAccess);
Sequence UnInit(std::uint32_t enableBits, bool byteAccess);
Sequence Open(int ctl);
Sequence Fill(int ctl, const std::vector<std::uint32_t>& words);
Sequence ErasedWords(int ctl, std::uint32_t count);
Sequence SetAddress(int ctl, std::uint32_t addr);
Sequence ReadKeys(int ctl);
Sequence Execute(int ctl, std::uint32_t area, std::uint32_t op, unsigned busyReads, bool byteAccess);
Sequence Fail(int ctl, bool byteAccess);
} // namespace seq

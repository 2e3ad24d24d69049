// The mode register (FMMR) of the mode-entry controllers: byte pairs written one after the
// other each open one kind of access, and a run of zero writes closes them all. A byte out of
// sequence is reported and opens nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ModePairs {
public:
    struct Pair {
        std::uint32_t first;
        std::uint32_t second;
        unsigned opens; // bit of the access the pair opens
    };

    ModePairs(std::vector<Pair> pairs, unsigned zerosToClose);

    // The complaint about the write, "" when it is one the controller expects.
    std::string write(std::uint32_t value);
    bool isOpen(unsigned access) const { return (open_ & access) != 0; }

private:
    std::vector<Pair> pairs_;
    unsigned zerosToClose_;
    unsigned open_ = 0;
    unsigned zeros_ = 0;
    const Pair* pending_ = nullptr;
};

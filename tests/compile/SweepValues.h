// The random sweep's values: a seeded source of random choices, and for an item of a page a
// random choice of its list or a number inside the range it takes, at either end or between.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class Property;

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // 0 .. n-1 (n above 0).
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    std::uint64_t Between(std::uint64_t low, std::uint64_t high)
    {
        return std::uniform_int_distribution<std::uint64_t>(low, high)(engine_);
    }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }

private:
    std::mt19937_64 engine_;
};

// The seed of project `index` of `device` in a sweep with the seed `seed`.
std::uint64_t ProjectSeed(std::uint64_t seed, const std::string& device, int index);

// A random value the item takes, as the script types it: a choice of its list, or a number
// inside the range its refusal of a text that is no number states (near its value where it
// states no highest one); nothing for a group or free text.
std::optional<std::string> RandomValue(const Property& item, Random& random);

// The next number up or down from what the number item shows, as a user types it to make it
// larger or smaller: a whole number's neighbour (`steps` away), a number with a fraction doubled
// or halved (`steps` times); nothing where the item takes no such number.
std::optional<std::string> NextNumber(const Property& item, bool up, int steps = 1);

// Helpers of the tests of typed values through clock changes: the text of the typed item at each
// step of the clock, and a text of a generated function.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"

namespace typedtest {

// The `setup` edits, then the `typed` one, made on the page of `entry` as the shell makes them;
// returns what reads the typed item's text with the entry selected again.
inline std::function<std::string()> TypeOnPage(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry,
                                               std::vector<tdtest::ItemEdit> setup, const tdtest::ItemEdit& typed)
{
    setup.push_back(typed);
    EXPECT_TRUE(tdtest::EditPage(dev, grid, entry, setup));
    return [&dev, &grid, entry, group = std::string(typed.group), item = std::string(typed.item)] {
        tdtest::Select(dev, grid, entry);
        return tdtest::Value(grid, group, item);
    };
}

// How a test sets the clock: the one the value was typed at, a slower one, none.
struct ClockSteps {
    std::function<void()> full;
    std::function<void()> slow;
    std::function<void()> stop;
};

// The typed item's text (`shown` reads it) at the full clock, at the slow one, without a clock
// ("Error") and at the full clock again; the clock is left at the full one.
inline void ExpectThroughClockChanges(const ClockSteps& clock, const std::function<std::string()>& shown,
                                      const std::string& full, const std::string& slow)
{
    EXPECT_EQ(shown(), full) << "typed";
    clock.slow();
    EXPECT_EQ(shown(), slow) << "at the slower clock";
    clock.stop();
    EXPECT_EQ(shown(), "Error") << "without a clock";
    clock.full();
    EXPECT_EQ(shown(), full) << "at the first clock again";
}

// Whether the function `function` of the generated `peri` holds `text`.
inline ::testing::AssertionResult FunctionHolds(const std::string& peri, const std::string& function,
                                                const std::string& text)
{
    const std::size_t at = peri.find("void " + function + "(void)");
    if (at == std::string::npos)
        return ::testing::AssertionFailure() << "no function " << function;
    const std::size_t end = peri.find("//------", at);
    if (peri.substr(at, end == std::string::npos ? std::string::npos : end - at).find(text) == std::string::npos)
        return ::testing::AssertionFailure() << function << " lacks " << text;
    return ::testing::AssertionSuccess();
}

}  // namespace typedtest

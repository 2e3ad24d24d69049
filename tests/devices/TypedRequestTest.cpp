// A typed time or rate kept apart from the value fitted from it, so that clock changes never make
// it drift; a block read from a file that keeps no request takes its stored value as the request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/FitRequest.h"

namespace {

constexpr RequestSlots kSlots = TypedValue(1, 0);

// A fit to whole ticks of `tickMs` (at least one), as the counter kinds fit; no tick: no clock.
void FitToTicks(RegImage& b, double tickMs)
{
    double& t = b.value[kSlots.shown];
    if (tickMs <= 0) {
        if (t > 0)
            t = -t;
        return;
    }
    t = std::max(1.0, std::round(std::fabs(t) / tickMs)) * tickMs;
}

}  // namespace

TEST(FitRequest, EveryFitStartsFromWhatWasTyped)
{
    RegImage b{};
    ASSERT_TRUE(KeepRequest(b, kSlots, 1.0004));
    struct Step {
        double tickMs;  // 0: no clock
        double shown;
    };
    // Held to one tick of a slow clock, kept negated without one: the request is not lost.
    const Step steps[] = {{0.001, 1.0}, {16.0, 16.0}, {0.0, -1.0004}, {3.0, 3.0}, {0.001, 1.0}};
    for (const Step& s : steps) {
        FitFromRequest(b, kSlots, [&] { FitToTicks(b, s.tickMs); });
        EXPECT_DOUBLE_EQ(b.value[kSlots.shown], s.shown) << s.tickMs;
        EXPECT_EQ(RequestOf(b, kSlots), 1.0004) << s.tickMs;
    }
}

// A block read from a file without a request, or one that another build changed since the
// last fit, takes its shown value as the request; a request that is no number is none.
TEST(FitRequest, AShownValueWrittenByOthersIsTheRequest)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        double shown, request, fitted;
        double expected;
    };
    const Row rows[] = {
        {"a file without a request", 16.0, 0.0, 0.0, 16.0},
        {"a file of a time kept negated", -2.5, 0.0, 0.0, 2.5},
        {"a file changed by a build without requests", 7.0, 1.0, 1.0, 7.0},
        {"as the last fit left it", 1.0, 1.0004, 1.0, 1.0004},
        {"never typed", 0.0, 0.0, 0.0, 0.0},
        {"a request that is no number", 3.0, nan, 3.0, 3.0},
        {"a request never typed (its sign bit set)", 3.0, -1.0, 3.0, 1.0},
        {"a shown value that is no number", nan, 2.0, nan, 0.0},
    };
    for (const Row& r : rows) {
        RegImage b{};
        b.value[kSlots.shown] = r.shown;
        b.value[kSlots.request] = r.request;
        b.value[kSlots.fitted] = r.fitted;
        EXPECT_EQ(RequestOf(b, kSlots), r.expected) << r.what;
    }
}

TEST(FitRequest, OnlyAFiniteNumberOfZeroOrMoreIsKeptAsTheRequest)
{
    RegImage b{};
    ASSERT_TRUE(KeepRequest(b, kSlots, 0.0));
    ASSERT_TRUE(KeepRequest(b, kSlots, 9600.0));
    for (const double v : {-5.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(KeepRequest(b, kSlots, v)) << v;
    EXPECT_EQ(b.value[kSlots.request], 9600.0);
    EXPECT_FALSE(KeepRequest(b, {1, kRegWords, 2}, 5.0));  // no such double: nothing is written
}

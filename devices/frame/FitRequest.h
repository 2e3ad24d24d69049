// A time or rate the user types and every recalculation fits to what a counter or divider can
// give. The page and the generated code show the fitted value, which the block keeps in the
// double `shown`, as project files have always held it. What was typed is kept apart in a
// spare double, `request`, so that each fit starts from it rather than from the last result
// (which would drift with every clock change); `fitted` holds what the last fit left in
// `shown`. Both spare doubles are saved with the block, so a reopened project fits the typed
// value again at whatever clock it then has. A block whose `shown` differs from `fitted` comes
// from a file without them, or one that a build keeping no request changed since: its shown
// value is then the request, as such a build took it.
//
// A request the user never typed (a block's default, or a shown value taken as the request) is
// kept with its sign bit set: it is fitted as any other, and never told as typed.
#pragma once

#include <utility>
#include <vector>

#include "Records.h"

struct RequestSlots {
    int shown;
    int request;
    int fitted;
};

// The k-th typed value (k from 0 to 5) of a block that shows it in value[shown]: its request
// in value[32 + k], what its last fit left in value[38 + k]. The kinds that keep their
// requests there leave those doubles free.
constexpr RequestSlots TypedValue(int shown, int k) { return {shown, 32 + k, 38 + k}; }

// The request the next fit starts from: the one kept, or else the magnitude of the shown value
// (0 for one that is no number).
double RequestOf(const RegImage& block, const RequestSlots& slots);
// Whether the request RequestOf gives is one the user typed (KeepRequest, or a page's edit into
// the request double), not a default.
bool RequestTyped(const RegImage& block, const RequestSlots& slots);
// Keeps `value` as the typed request when it is a finite number of 0 or more; false (nothing
// kept) otherwise.
bool KeepRequest(RegImage& block, const RequestSlots& slots, double value);
// Puts the request into `shown` for a fit to work on, and notes what the fit then left there.
void BeginFit(RegImage& block, const RequestSlots& slots);
void EndFit(RegImage& block, const RequestSlots& slots);

// `fit`, which reads and replaces value[shown] as before, run from the request.
template <class Fit>
void FitFromRequest(RegImage& block, const RequestSlots& slots, Fit&& fit)
{
    BeginFit(block, slots);
    std::forward<Fit>(fit)();
    EndFit(block, slots);
}

// While one lives, every fit from a request is noted (the block and its request double), so a
// test can see that each request a kind fits is one its items declare (ItemSpec).
struct FitFromRequestLog {
    struct Fit {
        const RegImage* block;
        int request;
    };
    FitFromRequestLog();
    ~FitFromRequestLog();
    FitFromRequestLog(const FitFromRequestLog&) = delete;
    FitFromRequestLog& operator=(const FitFromRequestLog&) = delete;
    std::vector<Fit> fits;
};

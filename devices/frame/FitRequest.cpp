// A typed time or rate kept apart from the value fitted from it.
#include "frame/FitRequest.h"

#include <cmath>

namespace {

bool InBlock(const RequestSlots& s)
{
    const auto in = [](int i) { return i >= 0 && i < kRegWords; };
    return in(s.shown) && in(s.request) && in(s.fitted);
}

bool Usable(double v) { return v >= 0 && std::isfinite(v); }

}  // namespace

double RequestOf(const RegImage& b, const RequestSlots& s)
{
    if (!InBlock(s))
        return 0.0;
    const double shown = b.value[s.shown];
    // The shown value is what the last fit left unless someone else wrote it since. A request
    // of 0 is one never typed, which the fit holds to its least.
    if (shown == b.value[s.fitted] && Usable(b.value[s.request]))
        return b.value[s.request];
    return std::isfinite(shown) ? std::fabs(shown) : 0.0;
}

bool KeepRequest(RegImage& b, const RequestSlots& s, double value)
{
    if (!InBlock(s) || !Usable(value))
        return false;
    b.value[s.request] = value;
    return true;
}

void BeginFit(RegImage& b, const RequestSlots& s)
{
    if (!InBlock(s))
        return;
    const double request = RequestOf(b, s);
    b.value[s.request] = request;
    b.value[s.shown] = request;
}

void EndFit(RegImage& b, const RequestSlots& s)
{
    if (InBlock(s))
        b.value[s.fitted] = b.value[s.shown];
}

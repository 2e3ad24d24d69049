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

// The kept request is the one to fit from: the shown value is what the last fit left, unless
// someone else wrote it since.
bool KeptRequestHolds(const RegImage& b, const RequestSlots& s)
{
    return b.value[s.shown] == b.value[s.fitted] && std::isfinite(b.value[s.request]);
}

FitFromRequestLog* g_log = nullptr;

}  // namespace

double RequestOf(const RegImage& b, const RequestSlots& s)
{
    if (!InBlock(s))
        return 0.0;
    // A request of 0 is one never typed, which the fit holds to its least.
    if (KeptRequestHolds(b, s))
        return std::fabs(b.value[s.request]);
    const double shown = b.value[s.shown];
    return std::isfinite(shown) ? std::fabs(shown) : 0.0;
}

bool RequestTyped(const RegImage& b, const RequestSlots& s)
{
    return InBlock(s) && KeptRequestHolds(b, s) && !std::signbit(b.value[s.request]);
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
    if (g_log)
        g_log->fits.push_back({&b, s.request});
    const double request = RequestOf(b, s);
    b.value[s.request] = RequestTyped(b, s) ? request : -request;
    b.value[s.shown] = request;
}

void EndFit(RegImage& b, const RequestSlots& s)
{
    if (InBlock(s))
        b.value[s.fitted] = b.value[s.shown];
}

FitFromRequestLog::FitFromRequestLog() { g_log = this; }

FitFromRequestLog::~FitFromRequestLog()
{
    if (g_log == this)
        g_log = nullptr;
}

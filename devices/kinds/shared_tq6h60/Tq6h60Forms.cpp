// Forms the TQ6H60x kinds share.
#include "kinds/shared_tq6h60/Tq6h60Forms.h"

#include <cmath>
#include <cstdint>

// Runs the shared checks and writes the shared Init_ functions. CheckMarkedTime, CheckSerial and
// CheckTimerTimes only supply a test; the loop here picks the enabled instances, calls the test
// and stores the entry index it returns as the blame, with -1 for a pass. The Generate functions
// put the output of EmitCodeTable between a begin and an end call, so the order of calls is the
// order of the generated text.
bool CheckEnabledInstances(FamilyFrame& family, const BlockSpec& blockSpec,
                           const std::function<int(RegImage& block, int instance, const std::string& entry)>& check)
{
    bool passed = true;
    const std::span<RegImage> blocks = family.Blocks(blockSpec.id);
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
        const std::string name = FamilyFrame::InstanceName(blockSpec, i);
        const int entry = family.EnabledEntry(name);
        if (entry < 0)
            continue;
        const int blame = check(blocks[static_cast<std::size_t>(i)], i, name);
        // Stored for a pass too, so the -1 replaces a blame left by an earlier run.
        family.SetBlame(entry, blame);
        // The loop goes on after a failure, so every enabled instance gets its own messages and
        // blame.
        passed = passed && blame < 0;
    }
    return passed;
}

bool ReportMissingPin(FamilyFrame& family, const std::string& entry, const std::string& function)
{
    if (family.CountPinsUsing(function) > 0)
        return false;
    family.LogMessage("%s : %s is not selected", entry, function);
    return true;
}

int ReportWrongTime(FamilyFrame& family, const std::string& entry)
{
    family.LogMessage("%s : Time setting is wrong", entry);
    return family.FindPeri("Clock");
}

void MarkTimeWrong(double& time)
{
    // A time that is already negative matches neither branch, so marking twice is harmless: 2.5
    // becomes -2.5 and stays -2.5.
    if (!std::isfinite(time))
        time = 0.0;
    else if (time > 0)
        time = -time;
}

bool CheckMarkedTime(FamilyFrame& family, const BlockSpec& blockSpec, int index)
{
    return CheckEnabledInstances(family, blockSpec, [&](RegImage& b, int, const std::string& entry) {
        return b.value[index] < 0 ? ReportWrongTime(family, entry) : -1;
    });
}

bool CheckSerial(FamilyFrame& family, const BlockSpec& blockSpec,
                 std::vector<std::string> (*signals)(const RegImage& block, int instance), int rateWord)
{
    return CheckEnabledInstances(family, blockSpec, [&](RegImage& b, int n, const std::string& entry) {
        int blame = -1;
        // No early exit: each missing signal is logged, and all of them blame the same entry.
        for (const std::string& signal : signals(b, n))
            if (ReportMissingPin(family, entry, signal))
                blame = family.FindPeri(entry);
        // Read as signed, so 0 and any word with bit 31 set count as wrong (0xFFFFFFFF reads as
        // -1). Coming last, this blame replaces one for a missing pin.
        if (static_cast<std::int32_t>(b.word[rateWord]) <= 0)
            blame = ReportWrongTime(family, entry);
        return blame;
    });
}

bool CheckTimerTimes(FamilyFrame& family, const BlockSpec& blockSpec, std::initializer_list<int> values)
{
    constexpr std::uint32_t kExternalClock = 1u << 14;
    return CheckEnabledInstances(family, blockSpec, [&](RegImage& b, int, const std::string& entry) {
        if (b.word[0] & kExternalClock)
            return -1;
        // The first negative value ends the test, so a timer logs one message however many of its
        // times are marked.
        for (int v : values)
            if (b.value[v] < 0)
                return ReportWrongTime(family, entry);
        return -1;
    });
}

void GenerateWithCallback(FamilyFrame& family, const RegImage& block, int instance, const char* function,
                          const PropDesc* fields, const CodeLine* body, const char* callback)
{
    family.PutBeginInitFunction(CDev_Parent::ExpandTemplate(function, instance));
    // The result tells whether an interrupt field is set; the handler has to wait until the Init_
    // function is closed.
    const bool interrupt = family.EmitCodeTable(block, instance, fields, body, false);
    family.PutEndInitFunction("");
    if (interrupt)
        family.WriteHandlerTemplate(callback, instance);
}

void GenerateWithStub(FamilyFrame& family, const RegImage& block, const char* function, const PropDesc* fields,
                      const CodeLine* body, const char* stub)
{
    family.PutBeginInitFunction(function);
    family.EmitCodeTable(block, 0, fields, body, false);
    family.PutEndInitFunction(CDev_Parent::ExpandTemplate(stub, 0));
}

void GenerateSerial(FamilyFrame& family, const RegImage& block, int instance, const char* buffer,
                    const char* function, const PropDesc* fields, const CodeLine* body, const char* callback)
{
    // Passed as an argument, not as the format, so a percent sign in the buffer text is written
    // unchanged.
    family.WritePeriLine("%s", buffer);
    family.WritePeriLine("%s", "");
    family.BeginInitFunction(function, instance);
    family.EmitCodeTable(block, instance, fields, body, false);
    family.PutEndInitFunction("");
    family.WriteHandlerTemplate(callback, instance);
}

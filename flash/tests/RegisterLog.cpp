// Expected register sequences and their comparison with the simulator's log.
#include "RegisterLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "KeyRegisterConsts.h"

namespace {

// Builds lists of expected register accesses and checks a simulator's log against them entry by
// entry. The builders in seq each return one short step, which a caller joins with + and += into a
// whole run; the order of entries and the access size count as much as the values. Controller 0
// takes the KR_CF constants and any other number the KR_DF ones. CompareLog returns text instead
// of failing by itself, so its caller must test for an empty string.
std::string Describe(bool write, std::uint32_t addr, unsigned size, std::optional<std::uint32_t> value)
{
    return fmt::format("{} {:#010x}/{} {}", write ? "W" : "R", addr, size,
                       value ? fmt::format("{:#010x}", *value) : std::string("*"));
}

std::uint32_t Base(int ctl)
{
    return ctl == 0 ? KR_CF_BASE : KR_DF_BASE;
}

} // namespace

Sequence& operator+=(Sequence& a, const Sequence& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Sequence operator+(Sequence a, const Sequence& b)
{
    return a += b;
}

std::string CompareLog(const std::vector<RegisterAccess>& log, const Sequence& expected)
{
    // Different lengths already decide the result, and the loop below is then skipped, so indexing
    // expected by i stays in range.
    bool same = log.size() == expected.size();
    for (std::size_t i = 0; same && i < log.size(); ++i) {
        const auto& got = log[i];
        const Expect& want = expected[i];
        same = got.write == want.write && got.addr == want.addr && got.size == want.size
               && (!want.value || *want.value == got.value);
    }
    if (same)
        return "";
    std::string text = "register log differs (got | expected):\n";
    // Runs to the longer of the two lists, so a missing or surplus access shows as "-" on the side
    // that lacks it.
    for (std::size_t i = 0; i < std::max(log.size(), expected.size()); ++i) {
        std::string left = i < log.size() ? Describe(log[i].write, log[i].addr, log[i].size, log[i].value) : "-";
        std::string right = i < expected.size()
                                ? Describe(expected[i].write, expected[i].addr, expected[i].size, expected[i].value)
                                : "-";
        text += fmt::format("{:3} {:32} | {}\n", i, left, right);
    }
    return text;
}

namespace seq {

// Reload only inside the window; the word devices keep bits 8-31 of the clear register.
Sequence Service(bool byteAccess)
{
    Sequence s = {Rd(KR_WDT_COUNTER), Rd(KR_WDT_WINDOW)};
    if (!byteAccess)
        s.push_back(Rd(KR_WDT_COUNTER_CLEAR));
    s.push_back(Wr(KR_WDT_COUNTER_CLEAR, KR_WDT_RELOAD));
    return s;
}

// Assumes the enable register reads 0 before Init.
Sequence Init(std::uint32_t enableBits, bool byteAccess)
{
    Sequence s = {Wr(KR_WDT_CTRL, KR_WDT_SETUP)};
    if (byteAccess)
        s += {Rd(KR_SCU_PER_ENABLE_B2, 1), Wr(KR_SCU_PER_ENABLE_B2, KR_PER_CODE_FLASH_B2, 1)};
    else
        s += {Rd(KR_SCU_PER_ENABLE), Wr(KR_SCU_PER_ENABLE, enableBits)};
    s += {Wr(KR_WDT_WINDOW, 0xFFFFFF), Wr(KR_WDT_DATA, 0x7FFFFF)};
    s += Service(byteAccess);
    // The key fills the upper half of each word. REG1 comes before REG0, and swapping them counts
    // as a mismatch.
    s += {Rd(KR_SCU_REG1), Wr(KR_SCU_REG1, (KR_SCU_KEY1 << 16) | 4), Wr(KR_SCU_REG0, KR_SCU_KEY0 << 16)};
    return s;
}

// The enable bits are ignored because the closing write puts the whole enable register, or its
// byte, back to 0.
Sequence UnInit(std::uint32_t, bool byteAccess)
{
    Sequence s = Service(byteAccess);
    if (byteAccess)
        s += {Rd(KR_SCU_PER_ENABLE_B2, 1), Wr(KR_SCU_PER_ENABLE_B2, 0, 1)};
    else
        s += {Rd(KR_SCU_PER_ENABLE), Wr(KR_SCU_PER_ENABLE, 0)};
    return s;
}

Sequence Open(int ctl)
{
    std::uint32_t base = Base(ctl);
    return {Wr(base + KR_ADDR_OFS, ctl == 0 ? KR_CF_PARK : KR_DF_PARK),
            Wr(base + KR_KEY1_OFS, ctl == 0 ? KR_CF_KEY1 : KR_DF_KEY1),
            Wr(base + KR_KEY2_OFS, ctl == 0 ? KR_CF_KEY2 : KR_DF_KEY2),
            Wr(base + KR_CMD_OFS, ((ctl == 0 ? KR_CF_CMD_KEY : KR_DF_CMD_KEY) << 16) | 0x0001)};
}

Sequence Fill(int ctl, const std::vector<std::uint32_t>& words)
{
    Sequence s;
    std::uint32_t buffer = ctl == 0 ? KR_CF_BUFFER : KR_DF_BUFFER;
    for (std::size_t i = 0; i < words.size(); ++i)
        s.push_back(Wr(buffer + 4 * static_cast<std::uint32_t>(i), words[i]));
    return s;
}

Sequence ErasedWords(int ctl, std::uint32_t count)
{
    return Fill(ctl, std::vector<std::uint32_t>(count, 0xFFFFFFFF));
}

Sequence SetAddress(int ctl, std::uint32_t addr)
{
    return {Wr(Base(ctl) + KR_ADDR_OFS, addr)};
}

Sequence ReadKeys(int ctl)
{
    return {Rd(Base(ctl) + KR_KEY1_OFS), Rd(Base(ctl) + KR_KEY2_OFS)};
}

Sequence Execute(int ctl, std::uint32_t area, std::uint32_t op, unsigned busyReads, bool byteAccess)
{
    std::uint32_t base = Base(ctl);
    unsigned size = byteAccess ? 1 : 4;
    // The command is one 32-bit write even on byte-access devices; only the polls and the status
    // read shrink. Area 2 with op 3 gives 0x0203 below the key.
    Sequence s = {Wr(base + KR_CMD_OFS, ((ctl == 0 ? KR_CF_CMD_KEY : KR_DF_CMD_KEY) << 16) | (area << 8) | op)};
    // The bound is inclusive: busyReads polls that see the controller busy plus the one that ends
    // the wait. With busyReads 2 three reads are expected, with 0 still one.
    for (unsigned i = 0; i <= busyReads; ++i)
        s.push_back(Rd(base + KR_CMD_OFS, size));
    s.push_back(Rd(base + KR_STATUS_OFS, size));
    return s;
}

Sequence Fail(int ctl, bool byteAccess)
{
    return {Wr(Base(ctl) + KR_STATUS_OFS, ctl == 0 ? KR_CF_STATUS_CLEAR : KR_DF_STATUS_CLEAR,
               byteAccess ? 1 : 4)};
}

} // namespace seq

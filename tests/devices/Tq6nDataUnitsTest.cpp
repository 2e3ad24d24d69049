// TQ6N AES-128, CRC, TRNG and temperature sensor: their pages, Init_AES, Init_CRC, Init_TRNG and
// Init_TS against golden files written by hand, the interrupt lines AESIEN governs, the handler
// prototypes of TRNG and TS, and checks that report nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tq6nKindsFixture.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nkinds;

namespace {

// An exact, case-sensitive search. Tabs and line ends in `part` count, so the texts below fix the
// layout of the generated code as well as its wording.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

// Key and vector words are written as eight upper-case hexadecimal digits whatever case they
// were typed in; the page shows them as typed, in lower case.
TEST(Tq6nAes, AConfiguredAes)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "AES-128");
    Select(*dev, ctx.grid, "AES-128");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Control reg.", "Key value", "Initial Vector data", "Interrupt reg."}));
    // The shorter entries test the padding: "a" has to come out as 0000000A and "10203" as
    // 00010203. IVDR2 is left alone, so the golden file also covers a vector word nobody typed.
    EditAll(*dev, ctx.grid,
            {{"Control reg.", "CHMDS", "Cipher block chaining(CBC)"},
             {"Control reg.", "MDSEL", "Inverse cipher(Decryption) mode"},
             {"Control reg.", "SWAPTYP", "Byte swap"},
             {"Control reg.", "AESIEN", "Enable"},
             {"Key value", "KEYDR1(Hex)", "2b7e1516"},
             {"Key value", "KEYDR2(Hex)", "28aed2a6"},
             {"Key value", "KEYDR3(Hex)", "ABF71588"},
             {"Key value", "KEYDR4(Hex)", "9cf4f3c"},
             {"Initial Vector data", "IVDR1(Hex)", "10203"},
             {"Initial Vector data", "IVDR3(Hex)", "a"},
             {"Initial Vector data", "IVDR4(Hex)", "FFFFFFFF"},
             {"Interrupt reg.", "IRQ Priority", "Level-1"}});
    // Typed as ABF71588 above; the page folds the letters while the generated code raises them
    // again.
    EXPECT_EQ(Value(ctx.grid, "Key value", "KEYDR3(Hex)"), "abf71588");
    EXPECT_EQ(Value(ctx.grid, "Initial Vector data", "IVDR4(Hex)"), "ffffffff");
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_AES", "Init_AES_set.c"));
    const std::string header = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
    EXPECT_TRUE(Has(header, "void Init_AES(void);\n"));
    // AESIEN is enabled here, and still the header must declare no handler for AES.
    EXPECT_FALSE(Has(header, "Handler"));
}

// AESIEN is the interrupt enable: its ConfigInterrupt line and the unmask block come with it;
// the swap type has no say in them.
TEST(Tq6nAes, TheInterruptLinesFollowAesien)
{
    HeadlessContext ctx;
    struct Case {
        const char* swap;
        const char* aesien;
        bool interrupt;
    };
    // Swap type and enable vary independently. "Byte swap" with "Disable" expects no interrupt and
    // "No swap" with "Enable" expects one, so code that tested the swap field instead would fail
    // on both.
    const Case cases[] = {
        {"No swap", "Enable", true}, {"Bit swap", "Enable", true}, {"Byte swap", "Disable", false},
        {"No swap", "Disable", false}};
    for (const Case& c : cases) {
        // A new device for each case, so the edits of one cannot carry over into the next.
        auto dev = SampleOf("TQ6N60x");
        Enable(*dev, "AES-128");
        Select(*dev, ctx.grid, "AES-128");
        EditAll(*dev, ctx.grid, {{"Control reg.", "SWAPTYP", c.swap}, {"Control reg.", "AESIEN", c.aesien}});
        TempDir dir;
        const std::string function = Section(GeneratePeri(*dev, dir), "Init_AES");
        // Without this, an empty section would satisfy the cases that expect the lines to be
        // absent.
        ASSERT_FALSE(function.empty());
        // Comparing with `c.interrupt` checks both directions: the line must be there when enabled
        // and gone when disabled.
        EXPECT_EQ(Has(function, "\t\t\tHAL_AES_ConfigInterrupt( AES_INTCFG_AESIEN, ENABLE );\n"), c.interrupt)
            << c.swap << " " << c.aesien;
        // Disabled means that the line is left out, not that it is written with DISABLE.
        EXPECT_FALSE(Has(function, "AES_INTCFG_AESIEN, DISABLE")) << c.swap << " " << c.aesien;
        // Priority 0 is what an unedited "IRQ Priority" gives; this test never touches that item.
        EXPECT_EQ(Has(function, "\t\t// unmask Interrupt\n\t\tNVIC_SetPriority( AES_IRQn, 0 );"), c.interrupt)
            << c.swap << " " << c.aesien;
        EXPECT_EQ(Has(function, "\t\tHAL_INT_EInt_MaskDisable( MSK_AES );\n"), c.interrupt) << c.swap << " " << c.aesien;
    }
}

TEST(Tq6nCrc, AConfiguredCrc)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "CRC");
    Select(*dev, ctx.grid, "CRC");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Control reg.", "CRC Initial value reg.", "CRC Addresses"}));
    // The quotation marks of two texts are the CP949 bytes A1 AE and A1 AF.
    const std::string complement = "1\xA1\xAFs complement of input data.";
    EXPECT_EQ(ctx.grid.findItem("Control reg.", "INCOMP")->options(), (std::vector<std::string>{"No effect", complement}));
    // The literal is split after \xAE on purpose: a hexadecimal escape takes all hexadecimal
    // digits that follow, so joined to the "0" it would be read as \xAE0, which does not fit a
    // char.
    EXPECT_TRUE(Has(ctx.grid.findItem("Control reg.", "RLTCLR")->description(), "cleared to \xA1\xAE" "0\xA1\xAF after"));
    // `complement` is passed as a pointer into the string above, which has to stay alive and
    // unchanged during the edits.
    EditAll(*dev, ctx.grid,
            {{"Control reg.", "INSIZE", "8-bit"},
             {"Control reg.", "INCOMP", complement.c_str()},
             {"Control reg.", "MODS", "Auto mode"},
             {"Control reg.", "RLTCLR", "Load CRC_INIT"},
             {"Control reg.", "MDSEL", "Checksum"},
             {"Control reg.", "POLYS", "CRC32 (0x04C11DB7)"},
             {"Control reg.", "SARINC", "Auto Increment"},
             {"Control reg.", "FIRSTBS", "LSB first"},
             {"CRC Initial value reg.", "INIDATA(Hex)", "ffffffff"},
             {"CRC Addresses", "SADR(Hex)", "20000000"},
             {"CRC Addresses", "EADR(Hex)", "200003ff"}});
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_CRC", "Init_CRC_set.c"));
    EXPECT_TRUE(Has(ReadFileBytes(GeneratedFile(dir, "Peri.h")), "void Init_CRC(void);\n"));
}

// The CRC is only enabled; its page is neither opened nor edited, so the generated values come
// from the block as the sample device holds it.
TEST(Tq6nCrc, ANewCrcTakesTheFirstChoiceOfEachItem)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "CRC");
    const std::string function = Section(GeneratePeri(*dev, dir), "Init_CRC");
    // The fragments cover the start, the middle and the end of the function. The last one ends the
    // chain of "|" terms with the semicolon and includes the line holding just a tab before the
    // closing brace.
    for (const char* line : {"\tCRC->INIT = 0x00000000;\n", "\tCRC->CR =  0\n",
                             "\t\t\t\t| POLYS_CRC16_CCITT\t\t// Polynomial Selection (CRC only)\n",
                             "\t\t\t\t| INSIZE_32Bit;\t\t// Input Data Size Selection\n\t\n}\n\n"})
        EXPECT_TRUE(Has(function, line)) << line;
}

// The RNG handler is written whatever the interrupts; Peri.h gets its prototype, not the bare
// ";" that the text's opening empty line would give.
TEST(Tq6nTrng, ANewTrngWithItsHandler)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "TRNG");
    Select(*dev, ctx.grid, "TRNG");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control reg.", "Interrupt reg."}));
    // Confirms the starting point of the test: the interrupt is off, and the handler is expected
    // all the same.
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "RNGIEN"), "Disable");
    const std::string peri = GeneratePeri(*dev, dir);
    EXPECT_TRUE(SectionMatchesGolden(peri, "Init_TRNG", "Init_TRNG_new.c"));
    const std::string header = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
    // One text for both prototypes, so their order and the absence of anything between them are
    // checked too.
    EXPECT_TRUE(Has(header, "void Init_TRNG(void);\nvoid RNG_Handler(void);\n"));
    EXPECT_FALSE(Has(header, "\n;\n"));
}

TEST(Tq6nTs, TheSameTsOnTq6n60AndTq6n65)
{
    HeadlessContext ctx;
    // Both families are compared with the same golden file, so a difference between their Init_TS
    // functions fails for one of them.
    for (const char* family : {"TQ6N60x", "TQ6N65x"}) {
        // Each family generates into its own folder, so Peri.h of the first cannot be read for the
        // second.
        TempDir dir;
        auto dev = SampleOf(family);
        Enable(*dev, "TS");
        Select(*dev, ctx.grid, "TS");
        EditAll(*dev, ctx.grid, {{"Control reg.", "TSIEN", "Enable"}, {"Interrupt reg.", "IRQ Priority", "Level-3"}});
        const std::string peri = GeneratePeri(*dev, dir);
        EXPECT_TRUE(SectionMatchesGolden(peri, "Init_TS", "Init_TS_set.c")) << family;
        const std::string header = ReadFileBytes(GeneratedFile(dir, "Peri.h"));
        EXPECT_TRUE(Has(header, "void Init_TS(void);\nvoid TS_Handler(void);\n")) << family;
        EXPECT_FALSE(Has(header, "\n;\n")) << family;
    }
}

TEST(Tq6nDataUnits, TheirChecksReportNothing)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    // All four are enabled before the single check run, so a message caused by two of them being
    // on together would show as well.
    for (const char* entry : {"AES-128", "CRC", "TRNG", "TS"})
        Enable(*dev, entry);
    dev->RunChecks();
    for (const char* entry : {"AES-128", "CRC", "TRNG", "TS"}) {
        EXPECT_EQ(MessagesOf(ctx, entry), std::vector<std::string>{}) << entry;
        // -1 is the result expected for an entry that no check has blamed.
        EXPECT_EQ(Blame(*dev, entry), -1) << entry;
    }
}

// CrossCompile's warnings setting: with AreErrors a file the compiler only warns about fails, and
// each warning is an error line naming the file and line; Printed lets it build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CrossCompile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A variable set but never read, and one never used, as the generated handlers had them.
constexpr const char* kWarnedFile =
    "#include <stdint.h>\n"
    "extern uint32_t Read(void);\n"
    "void Handler(void)\n"
    "{\n"
    "\tuint32_t rxdata, txdata;\n"
    "\trxdata = Read();\n"
    "}\n";

// The same with both marked used.
constexpr const char* kMarkedFile =
    "#include <stdint.h>\n"
    "extern uint32_t Read(void);\n"
    "void Handler(void)\n"
    "{\n"
    "\tuint32_t rxdata, txdata;\n"
    "\t(void)rxdata;\n"
    "\t(void)txdata;\n"
    "\trxdata = Read();\n"
    "}\n";

struct Case {
    const char* name;
    const char* text;
    CompileWarnings warnings;
    bool ok;
    std::vector<std::string> errors;
};

TEST(CrossCompileWarnings, FailAFileOnlyWhenTheyAreErrors)
{
    const std::string compiler = VANTRIX_ARM_GCC;
    ASSERT_TRUE(!compiler.empty() && fs::exists(compiler))
        << "arm-none-eabi-gcc was not found when the build was configured: run scripts/install-deps.sh";
    const std::vector<std::string> warned = {
        "Handler.c line 5: unused variable 'txdata' [-Werror=unused-variable]",
        "Handler.c line 5: variable 'rxdata' set but not used [-Werror=unused-but-set-variable]",
    };
    const Case cases[] = {
        {"warned, printed", kWarnedFile, CompileWarnings::Printed, true, {}},
        {"warned, as errors", kWarnedFile, CompileWarnings::AreErrors, false, warned},
        {"marked used, as errors", kMarkedFile, CompileWarnings::AreErrors, true, {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFileBytes(dir / "Handler.c", c.text);
        const CompileResult r =
            CrossCompile(compiler, "cortex-m0", dir.path(), "Handler.c", {}, dir / "Handler.o", c.warnings);
        EXPECT_EQ(r.ok, c.ok) << c.name << "\n" << r.output;
        std::vector<std::string> errors = r.errors;
        std::sort(errors.begin(), errors.end());
        EXPECT_EQ(errors, c.errors) << c.name << "\n" << r.output;
        EXPECT_EQ(fs::exists(dir / "Handler.o"), c.ok) << c.name;
    }
}

}  // namespace

// CrossCompile's warnings setting: with AreErrors a file the compiler only warns about fails, and
// each warning is an error line naming the file and line; Printed lets it build. clang for the
// ARM target builds with the toolchain's C library headers and refuses what gcc lets by.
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

// A rate with a fraction in a whole-number field, as the SPI's was written, and cast as the
// code writes it.
constexpr const char* kFractionFile =
    "#include <stdint.h>\n"
    "typedef struct { uint32_t Baudrate; } CFG_Type;\n"
    "void Init(CFG_Type* c)\n"
    "{\n"
    "\tc->Baudrate = 977.5;\n"
    "}\n";
constexpr const char* kCastFile =
    "#include <stdint.h>\n"
    "typedef struct { uint32_t Baudrate; } CFG_Type;\n"
    "void Init(CFG_Type* c)\n"
    "{\n"
    "\tc->Baudrate = (int)977.5;\n"
    "}\n";

TEST(CrossCompileClang, RefusesAFractionGccTakes)
{
    const std::string gcc = VANTRIX_ARM_GCC, clang = VANTRIX_ARM_CLANG, newlib = VANTRIX_ARM_NEWLIB_INCLUDE;
    ASSERT_TRUE(!gcc.empty() && !clang.empty() && !newlib.empty())
        << "arm-none-eabi-gcc, clang or the arm-none-eabi C library headers were not found when the build was "
        << "configured: run scripts/install-deps.sh";
    const std::vector<std::string> refused = {
        "Rate.c line 5: implicit conversion from 'double' to 'uint32_t' (aka 'unsigned int') changes value from "
        "977.5 to 977 [-Werror,-Wliteral-conversion]",
    };
    struct ClangCase {
        const char* name;
        CrossCompiler compiler;
        const char* text;
        bool ok;
        std::vector<std::string> errors;
    };
    const ClangCase cases[] = {
        {"fraction, gcc", ArmGcc(gcc), kFractionFile, true, {}},
        {"fraction, clang", ArmClang(clang, newlib), kFractionFile, false, refused},
        {"cast, clang", ArmClang(clang, newlib), kCastFile, true, {}},
    };
    for (const ClangCase& c : cases) {
        TempDir dir;
        WriteFileBytes(dir / "Rate.c", c.text);
        const CompileResult r = CrossCompile(c.compiler, "cortex-m0plus", dir.path(), "Rate.c", {}, dir / "Rate.o",
                                             CompileWarnings::AreErrors);
        EXPECT_EQ(r.ok, c.ok) << c.name << "\n" << r.output;
        EXPECT_EQ(r.errors, c.errors) << c.name << "\n" << r.output;
        EXPECT_EQ(fs::exists(dir / "Rate.o"), c.ok) << c.name;
    }
}

}  // namespace

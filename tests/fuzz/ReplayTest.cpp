// Every kept input of every fuzz target, run as an ordinary test: the seeds and each input a
// fuzzer once found failing. No fuzzing engine is needed; the sanitizer build runs them too.
#include <glob.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

struct Input {
    const FuzzTargetInfo* target;
    std::string path;  // relative to the source tree
};

std::vector<std::string> Glob(const std::string& pattern)
{
    std::vector<std::string> found;
    glob_t g{};
    if (::glob(pattern.c_str(), 0, nullptr, &g) == 0)
        for (std::size_t i = 0; i < g.gl_pathc; ++i)
            found.emplace_back(g.gl_pathv[i]);
    ::globfree(&g);
    return found;
}

const FuzzTargetInfo* TargetNamed(const std::string& name)
{
    for (const FuzzTargetInfo& t : kFuzzTargets)
        if (name == t.name)
            return &t;
    return nullptr;
}

// The patterns of seeds.txt and each target's corpus folder.
std::vector<std::pair<const FuzzTargetInfo*, std::string>> Patterns()
{
    std::vector<std::pair<const FuzzTargetInfo*, std::string>> patterns;
    for (const FuzzTargetInfo& t : kFuzzTargets)
        patterns.emplace_back(&t, std::string("tests/fuzz/corpus/") + t.name + "/*");
    std::ifstream seeds(VANTRIX_SOURCE_DIR "/tests/fuzz/seeds.txt");
    for (std::string line; std::getline(seeds, line);) {
        std::istringstream words(line);
        std::string name, pattern;
        if (line.empty() || line[0] == '#' || !(words >> name >> pattern))
            continue;
        if (const FuzzTargetInfo* t = TargetNamed(name))
            patterns.emplace_back(t, pattern);
    }
    return patterns;
}

std::vector<Input> Inputs()
{
    const std::string root = VANTRIX_SOURCE_DIR "/";
    std::vector<Input> inputs;
    for (const auto& [target, pattern] : Patterns())
        for (const std::string& path : Glob(root + pattern))
            if (fs::is_regular_file(path))
                inputs.push_back({target, path.substr(root.size())});
    return inputs;
}

std::string TestName(const ::testing::TestParamInfo<Input>& info)
{
    std::string name = std::string(info.param.target->name) + "_" + info.param.path;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FuzzReplay : public ::testing::TestWithParam<Input> {};

TEST_P(FuzzReplay, HoldsEveryProperty)
{
    std::ifstream in(VANTRIX_SOURCE_DIR "/" + GetParam().path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(in.good() || in.eof()) << GetParam().path;
    EXPECT_EQ(GetParam().target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
        << GetParam().target->name << " on " << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzReplay, ::testing::ValuesIn(Inputs()), TestName);

// Every target has inputs to replay, so a moved seed folder cannot silently empty the replay.
TEST(FuzzReplayInputs, EveryTargetHasSome)
{
    const std::vector<Input> inputs = Inputs();
    for (const FuzzTargetInfo& t : kFuzzTargets)
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(), [&](const Input& i) { return i.target == &t; }))
            << t.name;
}

} // namespace

// What langyue-cli says when it cannot do what was asked: a refused option is a usage error
// (2), a request that gives nothing is a failure (1), and either says why on standard error.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/test_support.h"

namespace langyue {
namespace {

using test::run_cli;

TEST(CliMessages, EachRefusalSaysWhyWithItsExitCode) {
    const struct {
        const char* arguments;
        int exit_code;
        const char* said;
    } cases[] = {
        {"generate combo --surname 李 --length 2 --chars 七宇", 1, "--filter off"},
        {"generate poem --surname 李 --length 2", 2, "--chars"},
        {"generate combo --surname 李 --length 2", 2, "--chars"},
        {"generate super --surname 李 --must 木 --forbid 火木", 2, "--must and --forbid"},
        {"chart 1899 12 31 12", 1, "历法范围"},
        {"chart 2101 1 1 12", 1, "历法范围"},
        {"poems search abc", 1, "no Chinese character"},
        {"poems search 明月 --limit 1x", 2, "--limit takes a positive number"},
        {"poems search 明月 --limit -1", 2, "--limit takes a positive number"},
    };
    for (const auto& c : cases) {
        const test::CliOutput run = run_cli(c.arguments);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << c.arguments << ": " << run.errors;
    }
}

TEST(CliMessages, LookupTakesTheCharacterWithoutTheBlanksAround) {
    for (const char* arguments : {"lookup ' 李'", "lookup '李 '", "lookup '　李　'"}) {
        const test::CliOutput run = run_cli(arguments);
        EXPECT_EQ(run.exit_code, 0) << arguments << ": " << run.errors;
        EXPECT_NE(run.text.find("\n汉字\t李\n"), std::string::npos) << arguments;
    }
}

// An escape sequence in an argument reaches the terminal written out, never as control bytes.
TEST(CliMessages, ControlCharactersInArgumentsAreShownEscaped) {
    for (const char* arguments :
         {"lookup \"$(printf 'x\\033[2J')\"", "generate high --surname 李 \"$(printf '\\033]0;t\\007')\" 1",
          "poems search 明月 --collection \"$(printf '\\033[31m')\""}) {
        const test::CliOutput run = run_cli(arguments);
        EXPECT_NE(run.exit_code, 0) << arguments;
        EXPECT_EQ(run.errors.find('\033'), std::string::npos) << arguments;
        EXPECT_NE(run.errors.find("\\x1b"), std::string::npos) << arguments << ": " << run.errors;
    }
}

// Thousands of characters are no reason to run for minutes or fill the memory: the poem
// characters are capped as the combination text is, and a search's query is cut, each said.
TEST(CliMessages, HugeCharacterListsAreCappedAndSaid) {
    std::string distinct;
    for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) {
        distinct += static_cast<char>(0xE0 | (c >> 12));
        distinct += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        distinct += static_cast<char>(0x80 | (c & 0x3F));
    }
    std::string moons;
    for (int i = 0; i < 5000; ++i) moons += "月";
    const struct {
        std::string arguments;
        const char* said;
    } cases[] = {
        {"generate poem --surname 李 --length 2 --filter off --chars " + distinct, "太多"},
        {"poems search " + moons, "only the first 20"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const test::CliOutput run = run_cli(c.arguments);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(run.exit_code, 0) << c.said << ": " << run.errors.substr(0, 300);
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors.substr(0, 300);
        EXPECT_LT(seconds.count(), 20.0) << c.said;
    }
}

}  // namespace
}  // namespace langyue

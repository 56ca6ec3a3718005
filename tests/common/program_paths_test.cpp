// Where the program finds its files: the build layout beside the executable, else an installed
// share/langyue found next to bin/ or through the XDG data folders.
#include "common/program_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace langyue {
namespace {
namespace fs = std::filesystem;

class ProgramPathsTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("program_paths_" + std::to_string(::getpid()));
        fs::create_directories(root_);
        setenv("XDG_DATA_HOME", (root_ / "home-share").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root_ / "system-share").string().append(":/nonexistent").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DATA_DIRS");
        unsetenv("XDG_CACHE_HOME");
        fs::remove_all(root_);
    }
    std::string place_database(const std::string& folder) {
        fs::create_directories(root_ / folder);
        std::ofstream(root_ / folder / "namedata.db") << "db";
        return (root_ / folder).string();
    }
    fs::path root_;
};

TEST_F(ProgramPathsTest, EachLayoutIsFoundWhereItLies) {
    const struct {
        const char* database_folder;
        const char* expected_help;
        bool scratch_in_cache;
    } cases[] = {
        {"build/data", "build/Help", false},              // the build folder
        {"usr/share/langyue", "usr/share/langyue/help", true},  // next to bin/
        {"home-share/langyue", "home-share/langyue/help", true},
        {"system-share/langyue", "system-share/langyue/help", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database_folder);
        const std::string data = place_database(c.database_folder);
        const std::string bin = c.scratch_in_cache ? "usr/bin" : "build";
        fs::create_directories(root_ / bin);
        const auto found = locate_program_files((root_ / bin).string());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->data_dir, data);
        EXPECT_EQ(found->help_dir, (root_ / c.expected_help).string());
        EXPECT_EQ(found->scratch_dir,
                  c.scratch_in_cache ? (root_ / "cache/langyue").string() : data);
        EXPECT_TRUE(fs::is_directory(found->scratch_dir));
        fs::remove_all(root_ / fs::path(c.database_folder).begin()->string());
    }
}

TEST_F(ProgramPathsTest, NoDatabaseAnywhereFindsNothing) {
    fs::create_directories(root_ / "usr/bin");
    EXPECT_FALSE(locate_program_files((root_ / "usr/bin").string()).has_value());
}

}  // namespace
}  // namespace langyue

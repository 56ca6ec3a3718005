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

// Pages are never written beside the program: no layout names a page folder (the running
// window makes one of its own, see page_folder.h), and finding the files keeps the one set.
TEST_F(ProgramPathsTest, EachLayoutIsFoundWhereItLies) {
    const struct {
        const char* database_folder;
        const char* bin;
        const char* expected_help;
    } cases[] = {
        {"build/data", "build", "build/Help"},  // the build folder
        {"usr/share/langyue", "usr/bin", "usr/share/langyue/help"},  // next to bin/
        {"home-share/langyue", "usr/bin", "home-share/langyue/help"},
        {"system-share/langyue", "usr/bin", "system-share/langyue/help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database_folder);
        const std::string data = place_database(c.database_folder);
        fs::create_directories(root_ / c.bin);
        const auto found = locate_program_files((root_ / c.bin).string());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->data_dir, data);
        EXPECT_EQ(found->help_dir, (root_ / c.expected_help).string());
        EXPECT_EQ(found->scratch_dir, "");
        fs::remove_all(root_ / fs::path(c.database_folder).begin()->string());
    }
}

TEST_F(ProgramPathsTest, FindingTheFilesKeepsThePageFolder) {
    const ProgramFiles saved = program_files();
    set_scratch_directory("/run/pages-1");
    use_program_files_of_executable();
    EXPECT_EQ(program_files().scratch_dir, "/run/pages-1");
    EXPECT_EQ(data_file("temp.html"), "/run/pages-1/temp.html");
    set_program_files(saved);
}

TEST_F(ProgramPathsTest, NoDatabaseAnywhereFindsNothing) {
    fs::create_directories(root_ / "usr/bin");
    EXPECT_FALSE(locate_program_files((root_ / "usr/bin").string()).has_value());
}

}  // namespace
}  // namespace langyue

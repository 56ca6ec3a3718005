// Writing a file safely: the whole new file or the whole old one, never a planted link
// written through, the old file's permissions kept, every failure said.
#include "common/safe_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/common/file_size_limit.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {
namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("safe_file_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    void put(const std::string& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The names in the folder, so a test sees that no temporary file was left behind.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    static mode_t mode_of(const std::string& file) {
        struct stat found {};
        ::stat(file.c_str(), &found);
        return found.st_mode & 07777;
    }

    fs::path folder_;
};

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNothingElse) {
    const std::string target = path("list.txt");
    put(target, "an earlier, longer text");
    const FileWriteOutcome written = write_file_safely(target, "new");
    EXPECT_TRUE(written);
    EXPECT_EQ(written.message, "");
    EXPECT_EQ(test::read_file(target), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"list.txt"});
}

// A full disk: the new bytes do not fit, so the earlier file stays whole, the temporary file
// goes, and the outcome names the file and the cause.
TEST_F(SafeFileTest, AFullDiskKeepsTheEarlierFileAndSaysSo) {
    const std::string target = path("report.html");
    put(target, "the earlier report");
    FileWriteOutcome written;
    {
        const test::FileSizeLimit full(64);
        written = write_file_safely(target, std::string(100000, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(test::read_file(target), "the earlier report");
    EXPECT_EQ(names(), std::vector<std::string>{"report.html"});
    const std::string said = gbk_to_utf8(written.message);
    EXPECT_NE(said.find(target), std::string::npos) << said;
    EXPECT_NE(said.find("文件超出允许的大小"), std::string::npos) << said;
}

// Whatever stands at the names an older writer used for its temporary file (a link to
// another file, a folder), nothing is written through it and the save still succeeds.
TEST_F(SafeFileTest, PlantedTemporariesAreNeitherFollowedNorInTheWay) {
    const std::string target = path("config.dat");
    const std::string victim = path("victim");
    put(victim, "not yours");
    for (const std::string& planted : {target + ".tmp", path(".config.dat.tmp")}) {
        fs::create_symlink(victim, planted);
    }
    fs::create_directory(target + ".tmp.d");
    EXPECT_TRUE(write_file_safely(target, "settings"));
    EXPECT_TRUE(write_file_safely(target, "settings again"));
    EXPECT_EQ(test::read_file(target), "settings again");
    EXPECT_EQ(test::read_file(victim), "not yours");
    EXPECT_EQ(names().size(), 5u);  // target, victim, two links, the folder: no temporary left
}

// A writer killed between making its temporary and renaming it leaves the temporary; the
// next write removes such a leftover once it is an hour old, and nothing else.
TEST_F(SafeFileTest, LeftoversOfKilledWritersAreRemovedWhenOld) {
    const std::string target = path("config.dat");
    const std::string old_leftover = path(".config.dat.abcdefghijkl.tmp");
    const std::string new_leftover = path(".config.dat.mnopqrstuvwx.tmp");
    const std::string other = path(".other.dat.abcdefghijkl.tmp");
    for (const std::string& file : {old_leftover, new_leftover, other}) put(file, "half");
    const timespec two_hours_ago[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    for (const std::string& file : {old_leftover, other}) {
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), two_hours_ago, 0), 0);
    }
    ASSERT_TRUE(write_file_safely(target, "settings"));
    EXPECT_FALSE(fs::exists(old_leftover));
    EXPECT_TRUE(fs::exists(new_leftover));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(SafeFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    const struct {
        mode_t before;
    } cases[] = {{0600}, {0640}, {0644}, {0444}};
    for (const auto& c : cases) {
        const std::string target = path("kept");
        put(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), c.before), 0);
        ASSERT_TRUE(write_file_safely(target, "new"));
        EXPECT_EQ(mode_of(target), c.before) << std::oct << c.before;
    }
    // A new file gets what any program's new file gets: 666 less the umask.
    const mode_t umask_before = ::umask(027);
    const std::string fresh = path("fresh");
    EXPECT_TRUE(write_file_safely(fresh, "new"));
    ::umask(umask_before);
    EXPECT_EQ(mode_of(fresh), 0640u);
}

TEST_F(SafeFileTest, ALinkedFileHasItsTargetReplaced) {
    const std::string real = path("real.txt");
    const std::string link = path("link.txt");
    put(real, "old");
    fs::create_symlink(real, link);
    ASSERT_TRUE(write_file_safely(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::read_file(real), "new");
}

TEST_F(SafeFileTest, AMissingFolderOrAFolderInTheWayIsSaid) {
    for (const std::string& target : {path("missing/list.txt"), folder_.string()}) {
        const FileWriteOutcome written = write_file_safely(target, "bytes");
        EXPECT_FALSE(written) << target;
        EXPECT_NE(gbk_to_utf8(written.message).find(target), std::string::npos) << target;
    }
}

}  // namespace
}  // namespace langyue

// The pages of a running program: a private folder of its own under the runtime or cache
// folder, removed when the run ends, and a page that cannot be written is told, never left
// standing as an earlier page.
#include "common/page_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/messages.h"
#include "common/program_paths.h"
#include "tests/common/file_size_limit.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {
namespace fs = std::filesystem;

class PageFolderTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("page_folder_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
        setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        saved_files_ = program_files();
        previous_handler_ = set_message_handler([this](const Message& message) {
            messages_.push_back(gbk_to_utf8(message.text));
            return MessageAnswer::kOk;
        });
    }
    void TearDown() override {
        set_message_handler(previous_handler_);
        set_program_files(saved_files_);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("XDG_CACHE_HOME");
        fs::remove_all(root_);
    }
    static bool starts_with(const std::string& text, const fs::path& prefix) {
        return text.rfind(prefix.string(), 0) == 0;
    }

    fs::path root_;
    ProgramFiles saved_files_;
    MessageHandler previous_handler_;
    std::vector<std::string> messages_;
};

TEST_F(PageFolderTest, EachRunHasAPrivateFolderRemovedWithIt) {
    std::string first_path;
    {
        const InstancePageFolder first;
        const InstancePageFolder second;  // another instance
        first_path = first.path();
        const fs::path expected = root_ / "run/langyue" / ("pages-" + std::to_string(getpid()) + "-");
        EXPECT_TRUE(starts_with(first.path(), expected)) << first.path();
        EXPECT_TRUE(starts_with(second.path(), expected)) << second.path();
        EXPECT_NE(first.path(), second.path());
        struct stat info {};
        ASSERT_EQ(stat(first.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        std::ofstream(first.path() + "/temp.html") << "page";
    }
    EXPECT_FALSE(fs::exists(first_path));
}

TEST_F(PageFolderTest, WithoutARuntimeFolderPagesGoToTheCache) {
    for (const char* runtime : {"", "relative/run", "/nonexistent/run"}) {
        SCOPED_TRACE(runtime);
        setenv("XDG_RUNTIME_DIR", runtime, 1);
        const InstancePageFolder folder;
        EXPECT_TRUE(starts_with(folder.path(), root_ / "cache/langyue/pages-")) << folder.path();
        EXPECT_TRUE(fs::is_directory(folder.path()));
    }
    // A runtime folder that refuses the folder (a file stands at its place) falls back too.
    std::ofstream(root_ / "run/langyue") << "not a folder";
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    const InstancePageFolder folder;
    EXPECT_TRUE(starts_with(folder.path(), root_ / "cache/langyue/pages-")) << folder.path();
}

// A runtime "langyue" that is a link, or a folder of another user's, is never changed: not
// its mode, not a folder inside it; the pages go to the cache instead.
TEST_F(PageFolderTest, ALinkedOrForeignRuntimeFolderIsLeftAlone) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const fs::path elsewhere = root_ / "elsewhere";
    const fs::path ended = elsewhere / ("pages-" + std::to_string(child) + "-abc123");
    fs::create_directories(ended);
    ASSERT_EQ(::chmod(elsewhere.c_str(), 0755), 0);
    const fs::path runtime_folder = root_ / "run/langyue";
    const struct {
        const char* what;
        bool needs_root;
        std::function<void()> make;
    } cases[] = {
        {"link", false, [&] { fs::create_directory_symlink(elsewhere, runtime_folder); }},
        {"another user's folder", true, [&] {
             fs::create_directories(runtime_folder / ("pages-" + std::to_string(child) + "-x"));
             ASSERT_EQ(::chmod(runtime_folder.c_str(), 0755), 0);
             ASSERT_EQ(::chown(runtime_folder.c_str(), 4321, 4321), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && ::geteuid() != 0) continue;
        fs::remove_all(runtime_folder);
        c.make();
        struct stat before {};
        ASSERT_EQ(::stat(runtime_folder.c_str(), &before), 0);
        {
            const InstancePageFolder folder;
            EXPECT_TRUE(starts_with(folder.path(), root_ / "cache/langyue/pages-")) << folder.path();
        }
        struct stat after {};
        ASSERT_EQ(::stat(runtime_folder.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(runtime_folder), fs::directory_iterator()),
                  1);
    }
}

// A run that crashed left its folder; the next run removes it, and keeps what is not a left
// folder: a running program's (this one's) and anything not named as ours.
TEST_F(PageFolderTest, FoldersOfEndedRunsAreRemoved) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const fs::path parent = root_ / "run/langyue";
    const fs::path ended = parent / ("pages-" + std::to_string(child) + "-abc123");
    const fs::path running = parent / ("pages-" + std::to_string(getpid()) + "-abc123");
    const fs::path other = parent / "pages-of-someone";
    for (const fs::path& folder : {ended, running, other}) {
        fs::create_directories(folder);
        std::ofstream(folder / "temp.html") << "page";
    }
    const InstancePageFolder folder;
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running / "temp.html"));
    EXPECT_TRUE(fs::exists(other / "temp.html"));
}

// A page that cannot be written takes its earlier page away (no view shows it as the new
// one) and is told with the file's name; a page without any page folder is told as well.
TEST_F(PageFolderTest, AFailedPageIsToldAndLeavesNoEarlierPage) {
    const fs::path folder = root_ / "pages";
    fs::create_directories(folder);
    set_scratch_directory(folder.string());
    ASSERT_TRUE(write_page("temp.html", "earlier"));
    EXPECT_EQ(test::read_file((folder / "temp.html").string()), "earlier");
    EXPECT_TRUE(messages_.empty());

    {
        const test::FileSizeLimit full(4);  // the new page's bytes have nowhere to go
        EXPECT_FALSE(write_page("temp.html", "a longer new page"));
    }
    EXPECT_FALSE(fs::exists(folder / "temp.html"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find((folder / "temp.html").string()), std::string::npos);

    set_scratch_directory("");
    EXPECT_FALSE(write_page("temp.html", "new"));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[1].find("temp.html"), std::string::npos);
    EXPECT_EQ(data_file("temp.html"), "");  // never a page at the root folder
}

// An action writing several pages into a failing folder says so once, naming each page.
TEST_F(PageFolderTest, ABatchOfFailuresIsToldOnce) {
    set_scratch_directory((root_ / "missing").string());
    {
        const PageWriteBatch one_message;
        EXPECT_FALSE(write_page("temp.html", "a"));
        EXPECT_FALSE(write_page("temp1.html", "b"));
        EXPECT_TRUE(messages_.empty());
    }
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("temp.html"), std::string::npos);
    EXPECT_NE(messages_[0].find("temp1.html"), std::string::npos);
}

}  // namespace
}  // namespace langyue

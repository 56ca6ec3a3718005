#include "common/page_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "common/program_paths.h"
#include "common/safe_file.h"
#include "text/gbk.h"

namespace langyue {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kFolderPrefix = "pages-";

// A folder only this user may enter; true when it is there (made now or before). A folder
// that is there already is used only when it is a real folder of this user's: a link, or a
// folder of someone else's, is never changed (chmod would reach its target) nor used.
bool make_private_folder(const std::string& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (::lstat(path.c_str(), &found) != 0) return false;
    }
    if (!S_ISDIR(found.st_mode) || found.st_uid != ::geteuid()) return false;
    if ((found.st_mode & 0777) != 0700) ::chmod(path.c_str(), 0700);
    return true;
}

// The pid in a folder name "pages-<pid>-XXXXXX", or 0 when the name is none of ours.
pid_t folder_owner(const std::string& name) {
    if (name.rfind(kFolderPrefix, 0) != 0) return 0;
    pid_t pid = 0;
    size_t i = kFolderPrefix.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        if (pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return i < name.size() && name[i] == '-' ? pid : 0;
}

bool is_running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the folders of programs that ended without removing their own.
void remove_abandoned_folders(const std::string& parent) {
    std::error_code error;
    std::vector<fs::path> abandoned;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        // Only real folders of this user's: a link named like one of ours is left alone.
        struct stat found {};
        if (::lstat(it->path().c_str(), &found) != 0 || !S_ISDIR(found.st_mode) ||
            found.st_uid != ::geteuid()) {
            continue;
        }
        const pid_t owner = folder_owner(it->path().filename().string());
        if (owner > 0 && owner != ::getpid() && !is_running(owner)) abandoned.push_back(it->path());
    }
    for (const fs::path& folder : abandoned) fs::remove_all(folder, error);
}

// A fresh "pages-<pid>-XXXXXX" under `parent`, or empty.
std::string make_instance_folder(const std::string& parent) {
    if (parent.empty() || !make_private_folder(parent)) return {};
    remove_abandoned_folders(parent);
    std::string name = parent + "/" + std::string(kFolderPrefix) + std::to_string(::getpid()) +
                       "-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    if (::mkdtemp(pattern.data()) == nullptr) return {};  // mkdtemp makes it 0700
    return pattern.data();
}

std::string runtime_parent() {
    const std::string runtime = user_runtime_directory();
    std::error_code error;
    return !runtime.empty() && fs::is_directory(runtime, error) ? runtime + "/langyue" : "";
}

std::string cache_parent() { return user_cache_directory() + "/langyue"; }

thread_local PageWriteBatch* current_batch = nullptr;

}  // namespace

std::string page_folders_parent() {
    const std::string runtime = runtime_parent();
    return runtime.empty() ? cache_parent() : runtime;
}

InstancePageFolder::InstancePageFolder() {
    path_ = make_instance_folder(runtime_parent());
    if (path_.empty()) path_ = make_instance_folder(cache_parent());
}

InstancePageFolder::~InstancePageFolder() {
    if (path_.empty()) return;
    std::error_code error;
    fs::remove_all(path_, error);
}

bool write_page(const std::string& name, const std::string& bytes) {
    const std::string path = data_file(name);
    std::string failure;
    if (path.empty()) {
        failure = utf8_to_gbk(name) + gbk("（没有可写的临时页面文件夹）");
    } else {
        const FileWriteOutcome written = write_file_safely(path, bytes);
        if (written) return true;
        std::error_code error;
        fs::remove(path, error);  // an earlier page must not be shown as this one
        failure = written.message;
    }
    if (current_batch != nullptr) {
        current_batch->failures_.push_back(failure);
    } else {
        show_error(gbk("页面文件无法写入，页面无法显示：") + failure);
    }
    return false;
}

PageWriteBatch::PageWriteBatch() : outer_(current_batch) { current_batch = this; }

PageWriteBatch::~PageWriteBatch() {
    current_batch = outer_;
    if (failures_.empty()) return;
    if (outer_ != nullptr) {  // the outer action tells them all at once
        outer_->failures_.insert(outer_->failures_.end(), failures_.begin(), failures_.end());
        return;
    }
    std::string text = gbk("页面文件无法写入，页面无法显示：");
    for (size_t i = 0; i < failures_.size(); ++i) {
        text += (i == 0 ? "" : gbk("；")) + failures_[i];
    }
    show_error(text);
}

}  // namespace langyue

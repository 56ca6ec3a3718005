#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "text/gbk.h"

namespace langyue {
namespace {

// The cause as the user reads it: the usual ones in Chinese, the rest as the system says them.
std::string cause_text(int error) {
    switch (error) {
        case ENOSPC: return gbk("磁盘已满");
        case EDQUOT: return gbk("超出磁盘配额");
        case EFBIG: return gbk("文件超出允许的大小");
        case EACCES:
        case EPERM: return gbk("没有写入权限");
        case ENOENT: return gbk("文件夹不存在");
        case EROFS: return gbk("只读的文件系统");
        case EISDIR: return gbk("同名的文件夹已存在");
        default: return utf8_to_gbk(std::strerror(error));
    }
}

FileWriteOutcome failed(const std::string& path, int error) {
    return {false, gbk("无法写入文件") + utf8_to_gbk(path) + gbk("（") + cause_text(error) +
                       gbk("），原有的文件没有改动。")};
}

// Where the bytes finally go: the target of a link, so the link itself stays.
std::string final_target(const std::string& path, int& error) {
    std::error_code failure;
    if (!std::filesystem::is_symlink(path, failure)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, failure);
    error = failure ? failure.value() : 0;
    return failure ? std::string() : resolved.string();
}

// Twelve random letters and digits for a temporary name nobody can guess in advance.
std::string random_suffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[12] = {};
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Without the kernel's random source the clock still varies the name; O_EXCL keeps
        // a guessed one from being used.
        auto tick = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& byte : random) byte = static_cast<unsigned char>(tick >>= 5);
    }
    std::string suffix;
    for (const unsigned char byte : random) suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

// How old a temporary must be before it is taken for the leftover of a writer that was
// killed between creating and renaming it: no write of a few kilobytes takes an hour.
constexpr auto kStaleTemporaryAge = std::chrono::hours(1);

// The temporaries of earlier writes of `target` that never got renamed (the writer was
// killed), removed so they do not pile up beside the file. Only regular files of this user's
// with exactly our pattern (".<name>.<12 letters>.tmp") and older than kStaleTemporaryAge.
void remove_stale_temporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = "." + name + ".";
    const auto now = std::chrono::system_clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry.size() != prefix.size() + 12 + 4 || entry.rfind(prefix, 0) != 0 ||
            entry.compare(entry.size() - 4, 4, ".tmp") != 0) {
            continue;
        }
        struct stat found {};
        if (::lstat(it->path().c_str(), &found) != 0 || !S_ISREG(found.st_mode) ||
            found.st_uid != ::geteuid()) {
            continue;
        }
        const auto modified = std::chrono::system_clock::from_time_t(found.st_mtime);
        if (now - modified > kStaleTemporaryAge) ::unlink(it->path().c_str());
    }
}

// Makes a fresh temporary file beside `target`; its descriptor, or -1 with `error` set.
int create_temporary(const std::string& target, std::string& temporary, int& error) {
    const std::filesystem::path where(target);
    const std::string folder = where.has_parent_path() ? where.parent_path().string() : ".";
    remove_stale_temporaries(folder, where.filename().string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + where.filename().string() + "." + random_suffix() + ".tmp";
        const int fd = ::open(temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = errno;
    temporary.clear();
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// An existing target's permission bits (and owner, where this user may give it) go to the
// new file; a new target keeps what open gave it under the umask.
bool keep_permissions(int fd, const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) return true;
    if (::fchmod(fd, existing.st_mode & 07777) != 0) return false;
    struct stat mine {};
    if (::fstat(fd, &mine) == 0 &&
        (mine.st_uid != existing.st_uid || mine.st_gid != existing.st_gid)) {
        [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    return true;
}

}  // namespace

FileWriteOutcome write_file_safely(const std::string& path, std::string_view bytes) {
    int error = 0;
    const std::string target = final_target(path, error);
    if (target.empty()) return failed(path, error != 0 ? error : ENOENT);

    std::string temporary;
    const int fd = create_temporary(target, temporary, error);
    if (fd < 0) return failed(path, error);

    bool ok = keep_permissions(fd, target) && write_all(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return failed(path, error);
    }
    return {true, {}};
}

}  // namespace langyue

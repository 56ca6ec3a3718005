#include "common/program_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace langyue {
namespace {
namespace fs = std::filesystem;

std::mutex path_mutex;
ProgramFiles current{"./data", "./Help", {}};

std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string home_directory() {
    const std::string home = environment("HOME");
    return home.empty() ? "/tmp" : home;
}

// $NAME when set to an absolute path, else home + fallback (the XDG base-directory rule).
std::string xdg_home(const char* name, const char* fallback) {
    const std::string value = environment(name);
    return !value.empty() && value.front() == '/' ? value : home_directory() + fallback;
}

std::vector<std::string> split_colons(const std::string& list) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool has_database(const std::string& dir) {
    std::error_code error;
    return fs::is_regular_file(dir + "/namedata.db", error);
}

std::string normal(const std::string& path) {
    return without_trailing_slash(fs::path(path).lexically_normal().string());
}

}  // namespace

void set_program_directory(const std::string& directory) {
    const std::string root = without_trailing_slash(directory);
    set_program_files({root + "/data", root + "/Help", root + "/data"});
}

void set_program_files(const ProgramFiles& files) {
    std::lock_guard lock(path_mutex);
    current = files;
}

void set_scratch_directory(const std::string& directory) {
    std::lock_guard lock(path_mutex);
    current.scratch_dir = directory;
}

ProgramFiles program_files() {
    std::lock_guard lock(path_mutex);
    return current;
}

std::optional<ProgramFiles> locate_program_files(const std::string& executable_dir) {
    const std::string root = without_trailing_slash(executable_dir);
    if (has_database(root + "/data")) return ProgramFiles{root + "/data", root + "/Help", {}};

    std::vector<std::string> share_dirs{normal(root + "/../share")};
    share_dirs.push_back(xdg_home("XDG_DATA_HOME", "/.local/share"));
    std::string system_dirs = environment("XDG_DATA_DIRS");
    if (system_dirs.empty()) system_dirs = "/usr/local/share:/usr/share";
    for (const std::string& dir : split_colons(system_dirs)) share_dirs.push_back(dir);

    for (const std::string& share : share_dirs) {
        const std::string dir = without_trailing_slash(share) + "/langyue";
        if (has_database(dir)) return ProgramFiles{dir, dir + "/help", {}};
    }
    return std::nullopt;
}

bool use_program_files_of_executable() {
    const std::string executable_dir = executable_directory();
    const std::string scratch = program_files().scratch_dir;
    const auto found = locate_program_files(executable_dir);
    if (found) {
        set_program_files(*found);
    } else {
        set_program_directory(executable_dir);
    }
    set_scratch_directory(scratch);
    return found.has_value();
}

std::string data_directory() { return program_files().data_dir; }
std::string help_directory() { return program_files().help_dir; }
std::string database_file() { return data_directory() + "/namedata.db"; }
std::string data_file(const std::string& name) {
    const std::string scratch = program_files().scratch_dir;
    return scratch.empty() ? std::string() : scratch + "/" + name;
}

std::string user_cache_directory() { return xdg_home("XDG_CACHE_HOME", "/.cache"); }

std::string user_runtime_directory() {
    const std::string value = environment("XDG_RUNTIME_DIR");
    return !value.empty() && value.front() == '/' ? without_trailing_slash(value) : "";
}

std::string executable_directory() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace langyue

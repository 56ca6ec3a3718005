// Two windows saving names into one settings file, killed (SIGKILL) at random moments thirty
// times: the file always parses, and every name a saver was told was saved is still there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "app/settings.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// A hundred characters: name number n is 李 + the characters n / 100 and n % 100.
const char kCharacters[] =
    "明月清风朗星辰云海山川江河湖泉溪林森松柏梅兰竹菊春夏秋冬晨曦晓阳光辉华英杰俊贤德仁义礼智信忠孝诚善美"
    "玉珍琪瑶琳琦瑞祥福禄寿喜乐安宁静雅婉柔嘉欣怡悦思远博文武斌彬浩然志宏伟佳丽芳菲雪霜露霞虹彩凤鸾鹤鹏瑾";

std::string nth_character(size_t n) { return std::string(kCharacters + 3 * n, 3); }

NamingRecord nth_record(int n) {
    return {record_name(gbk("李"), gbk(nth_character(static_cast<size_t>(n) / 100) +
                                       nth_character(static_cast<size_t>(n) % 100))),
            {"1", "2", "3", "4", "5", "6"}};
}

// One saver: adds its names one by one, each saved as the window saves, and reports each
// number on the pipe once its save returned success. Never returns.
[[noreturn]] void run_saver(const std::string& path, int first, int count, int report) {
    SavedSettings before = read_settings(path);
    for (int n = first; n < first + count; ++n) {
        SavedSettings now = before;
        now.records.push_back(nth_record(n));
        now.sex_index = n % 2;
        if (write_settings_changes(path, before, now)) {
            before = now;
            const ssize_t ignored = ::write(report, &n, sizeof n);
            (void)ignored;
        }
    }
    ::_exit(0);
}

struct Saver {
    pid_t pid = -1;
    int reports = -1;
};

Saver start_saver(const std::string& path, int first, int count) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_ends[0]);
        run_saver(path, first, count, pipe_ends[1]);
    }
    ::close(pipe_ends[1]);
    return {pid, pipe_ends[0]};
}

// Kills a saver and gathers the numbers it reported as saved.
void kill_saver(Saver& saver, std::set<int>& saved) {
    ::kill(saver.pid, SIGKILL);
    ::waitpid(saver.pid, nullptr, 0);
    int n = 0;
    while (::read(saver.reports, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) saved.insert(n);
    ::close(saver.reports);
}

TEST(SettingsUnderKills, NoSavedNameIsLostAndTheFileAlwaysParses) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings_kill_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "config.dat").string();

    constexpr int kNamesEach = 300;
    constexpr int kKills = 30;
    std::mt19937 random(20261213);
    std::set<int> saved;
    int next_first = 0;
    std::array<Saver, 2> savers;
    for (Saver& saver : savers) {
        saver = start_saver(path, next_first, kNamesEach);
        next_first += kNamesEach;
    }
    for (int kill = 0; kill < kKills; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + random() % 60));
        Saver& victim = savers[random() % savers.size()];
        kill_saver(victim, saved);
        std::string problem;
        read_settings(path, &problem);
        EXPECT_EQ(problem, "") << "after kill " << kill;
        if (next_first + kNamesEach > 10000) next_first = 0;
        victim = start_saver(path, next_first, kNamesEach);
        next_first += kNamesEach;
    }
    for (Saver& saver : savers) kill_saver(saver, saved);

    std::string problem;
    const SavedSettings last = read_settings(path, &problem);
    EXPECT_EQ(problem, "");
    std::set<std::string> names;
    for (const NamingRecord& record : last.records) names.insert(record.name);
    EXPECT_GT(saved.size(), 0u);
    size_t lost = 0;
    for (const int n : saved) lost += names.count(nth_record(n).name) == 0 ? 1 : 0;
    EXPECT_EQ(lost, 0u) << "of " << saved.size() << " saved names";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace langyue

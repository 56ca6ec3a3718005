// langyue-cli chart YYYY M D H: the eight-character chart of a date and hour, as the chart
// page shows it with its own date chosen (自定义日期), in UTF-8, followed by the strength of
// the day master and the favourable elements. Needs no database.
//   --no-hour               the hour is unknown (the hour argument may then be left out)
//   --zi-convention 23|0    the day changes at 23:00 (the default) or at midnight
#include <cstdio>
#include <string>

#include "calendar/birth_chart.h"
#include "cli/command_registry.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

bool is_decimal(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

constexpr const char* kUsage = "usage: langyue-cli chart YYYY M D H [--zi-convention 23|0]\n"
                               "       langyue-cli chart YYYY M D [H] --no-hour [--zi-convention 23|0]\n";

// The edit box's lines end in CR LF; the terminal's in LF.
std::string terminal_lines(const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i];
    }
    return lines;
}

int run_chart(const std::vector<std::string>& args) {
    ChartOptions options;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--no-hour") {
            options.hour_known = false;
        } else if (args[i] == "--zi-convention" && i + 1 < args.size() &&
                   (args[i + 1] == "23" || args[i + 1] == "0")) {
            options.zi = args[++i] == "23" ? ZiConvention::kDayChangesAt23
                                           : ZiConvention::kDayChangesAtMidnight;
        } else if (is_decimal(args[i])) {
            numbers.push_back(args[i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (numbers.size() == 3 && !options.hour_known) numbers.push_back("0");
    if (numbers.size() != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The combo boxes hold plain decimal texts without leading zeros.
    std::string texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = std::to_string(std::stoi(numbers[i]));
    BirthChart chart;
    const ChartTexts result =
        compute_birth_chart(chart, texts[0], texts[1], texts[2], texts[3], options);
    const std::string lines = terminal_lines(gbk_to_utf8(result.chart));
    if (result.five_elements.empty()) {  // no such date: the chart text says why
        std::fprintf(stderr, "%s\n", lines.c_str());
        return 1;
    }
    std::printf("%s\n", lines.c_str());
    if (!result.balance_text.empty())
        std::printf("%s", terminal_lines(gbk_to_utf8(result.balance_text)).c_str());
    return 0;
}

const CommandRegistration chart("chart", "chart YYYY M D [H] [--no-hour] [--zi-convention 23|0]", run_chart);

}  // namespace
}  // namespace langyue::cli

// langyue-cli chart YYYY M D H [MIN]: the eight-character chart of a date and hour, as the
// chart page shows it with its own date chosen (自定义日期), in UTF-8, followed by the strength
// of the day master and the favourable elements. Needs no database. With the minute the year
// and month change at the exact moment of the term, and a birth close to an edge is noted.
//   --no-hour               the hour is unknown (the hour argument may then be left out)
//   --zi-convention 23|0    the day changes at 23:00 (the default) or at midnight
//   --longitude DEG         the birthplace's longitude (east): day and hour in true solar time
//   --place CITY            the same, the longitude taken from the table of cities
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/birth_chart.h"
#include "calendar/birth_places.h"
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

constexpr const char* kUsage =
    "usage: langyue-cli chart YYYY M D H [MIN] [--zi-convention 23|0]"
    " [--longitude DEG | --place CITY]\n"
    "       langyue-cli chart YYYY M D [H] --no-hour [--zi-convention 23|0]\n";

// A longitude east in degrees, as "87.62"; nothing for other text.
std::optional<double> parse_longitude(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(value > 0 && value < 180))
        return std::nullopt;
    return value;
}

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
    BirthMoment birth;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--longitude" || args[i] == "--place") && i + 1 < args.size()) {
            const bool by_name = args[i] == "--place";
            const std::string& value = args[++i];
            const auto place = by_name ? find_birth_place(value) : std::nullopt;
            birth.longitude = by_name ? (place ? std::optional(place->longitude) : std::nullopt)
                                      : parse_longitude(value);
            birth.place = place ? place->city : std::string();
            if (!birth.longitude) {
                std::fprintf(stderr, by_name ? "出生地不在本软件的城市表中：%s（可用 --longitude 给出经度）\n"
                                             : "经度应为东经度数，例如 87.62：%s\n",
                             value.c_str());
                return 2;
            }
        } else if (args[i] == "--no-hour") {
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
    const bool to_the_minute = numbers.size() == 5 || birth.longitude;
    if (numbers.size() < 4 || numbers.size() > 5 || (to_the_minute && !options.hour_known)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    BirthChart chart;
    ChartTexts result;
    if (to_the_minute) {
        const int minute = numbers.size() == 5 ? std::stoi(numbers[4]) : 0;
        birth.clock = {std::stoi(numbers[0]), std::stoi(numbers[1]), std::stoi(numbers[2]),
                       std::stoi(numbers[3]), minute, 0};
        result = compute_birth_chart(chart, birth, options);
    } else {
        // The combo boxes hold plain decimal texts without leading zeros.
        std::string texts[4];
        for (int i = 0; i < 4; ++i) texts[i] = std::to_string(std::stoi(numbers[i]));
        result = compute_birth_chart(chart, texts[0], texts[1], texts[2], texts[3], options);
    }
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

const CommandRegistration chart(
    "chart",
    "chart YYYY M D [H [MIN]] [--no-hour] [--zi-convention 23|0] [--longitude DEG | --place CITY]",
    run_chart);

}  // namespace
}  // namespace langyue::cli

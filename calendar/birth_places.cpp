#include "calendar/birth_places.h"

#include <charconv>

#include "common/embedded_resources.h"

namespace langyue {
namespace {

// One row "province<TAB>city<TAB>longitude"; comment lines start with '#'.
std::optional<BirthPlace> parse_row(std::string_view line) {
    const std::size_t first_tab = line.find('\t');
    const std::size_t second_tab =
        first_tab == std::string_view::npos ? first_tab : line.find('\t', first_tab + 1);
    if (second_tab == std::string_view::npos) return std::nullopt;
    BirthPlace place;
    place.province = std::string(line.substr(0, first_tab));
    place.city = std::string(line.substr(first_tab + 1, second_tab - first_tab - 1));
    const std::string_view number = line.substr(second_tab + 1);
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), place.longitude);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return place;
}

std::vector<BirthPlace> read_places() {
    std::vector<BirthPlace> places;
    const std::string_view text = embedded_resource("data/city_longitudes.tsv");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            if (auto place = parse_row(line)) places.push_back(std::move(*place));
        start = end + 1;
    }
    return places;
}

}  // namespace

const std::vector<BirthPlace>& birth_places() {
    static const std::vector<BirthPlace> places = read_places();
    return places;
}

std::optional<BirthPlace> find_birth_place(std::string_view city) {
    constexpr std::string_view kCitySuffix = "市";
    if (city.size() > kCitySuffix.size() && city.ends_with(kCitySuffix))
        city.remove_suffix(kCitySuffix.size());
    for (const BirthPlace& place : birth_places())
        if (place.city == city) return place;
    return std::nullopt;
}

}  // namespace langyue

// The birthplaces the chart knows by name: the cities of resources/data/city_longitudes.tsv
// (provincial capitals and prefecture-level cities) with their longitudes, for true solar time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace langyue {

struct BirthPlace {
    std::string province;  // UTF-8, as the table names it: 新疆, 广东
    std::string city;      // UTF-8: 乌鲁木齐
    double longitude = 0;  // degrees east
};

// Every place of the table, in its order (by province, the capital first).
const std::vector<BirthPlace>& birth_places();

// The place of a city name (UTF-8), with or without a trailing 市 (乌鲁木齐, 乌鲁木齐市);
// nothing when the table does not hold it.
std::optional<BirthPlace> find_birth_place(std::string_view city);

}  // namespace langyue

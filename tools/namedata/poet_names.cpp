#include "tools/namedata/poet_names.h"

#include "tools/namedata/character_rules.h"

namespace namedata {
namespace {

bool is_cut(const std::string& name) { return to_u32(name).size() == 1; }

}  // namespace

std::vector<std::string> full_poet_names(const std::vector<std::string>& authors,
                                         const ReviewedPoetNames& reviewed) {
    std::vector<std::string> names = authors;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        if (!is_cut(authors[i])) continue;
        const std::string& surname = authors[i];
        // The full names next to the run of cut names this one stands in.
        std::size_t before = i;
        while (before > 0 && is_cut(authors[before - 1])) --before;
        std::size_t after = i;
        while (after < authors.size() && is_cut(authors[after])) ++after;
        const std::string previous = before > 0 ? authors[before - 1] : std::string();
        const std::string next = after < authors.size() ? authors[after] : std::string();
        if (previous.size() > surname.size() && previous.starts_with(surname)) {
            names[i] = previous;
        } else if (next.size() > surname.size() && next.starts_with(surname)) {
            names[i] = next;
        } else if (const auto found = reviewed.find({previous, surname}); found != reviewed.end()) {
            names[i] = found->second;
        } else {
            names[i] = surname + "某";
        }
    }
    return names;
}

}  // namespace namedata

// The settings reader and writer under the fuzz harness (tests/fuzz/fuzz_cli.py): reads a
// settings file as the window does at start, saves one change the way the window does
// (write_settings_changes), reads the file again and checks that every value the change did
// not touch came back as it was read. Exit 0 when so (or when the file was refused with a
// message, as the window would refuse it), 3 with a line on standard error naming what was
// lost. A crash or an abort is the harness's finding.
#include <cstdio>
#include <string>

#include "app/settings.h"

namespace {

template <typename Value>
bool same(const char* key, const Value& before, const Value& after) {
    if (before == after) return true;
    std::fprintf(stderr, "settings_probe: %s changed though nobody changed it\n", key);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace langyue;
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_probe <config.dat>\n");
        return 2;
    }
    const std::string path = argv[1];
    std::string problem;
    const SavedSettings read = read_settings(path, &problem);
    SavedSettings changed = read;
    changed.sex_index = 1 - read.sex_index;
    if (!write_settings_changes(path, read, changed)) {
        // A file that is there but cannot be read is not written over; that is no loss.
        if (!problem.empty()) return 0;
        std::fprintf(stderr, "settings_probe: a readable file could not be saved\n");
        return 3;
    }
    const SavedSettings again = read_settings(path);
    bool kept = same("sex", changed.sex_index, again.sex_index);
    kept = same("surname", read.surname, again.surname) && kept;
    kept = same("name length", read.name_length_index, again.name_length_index) && kept;
    kept = same("combination", read.combination_text, again.combination_text) && kept;
    kept = same("english", read.english_given_name, again.english_given_name) && kept;
    kept = same("scoring", read.scoring_given_name, again.scoring_given_name) && kept;
    kept = same("filter", read.filter_names, again.filter_names) && kept;
    kept = same("records", read.records, again.records) && kept;
    return kept ? 0 : 3;
}

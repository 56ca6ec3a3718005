#include "tools/namedata/example_words.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/namedata/table_file.h"

namespace fs = std::filesystem;

namespace namedata {
namespace {

constexpr std::string_view kWordSeparator = "、";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool read_stop_list(const fs::path& path, std::set<std::string>& words, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const std::string word = trimmed(line);
        if (!word.empty()) words.insert(word);
    }
    return true;
}

}  // namespace

std::vector<std::string> split_words(const std::string& field) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= field.size()) {
        size_t end = field.find(kWordSeparator, start);
        if (end == std::string::npos) end = field.size();
        const std::string word = trimmed(field.substr(start, end - start));
        if (!word.empty()) words.push_back(word);
        start = end + kWordSeparator.size();
    }
    return words;
}

bool ExampleWords::read(const std::string& data_dir, std::string& error) {
    std::vector<fs::path> lists;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(data_dir, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("char_words") && name.ends_with(".tsv")) lists.push_back(entry.path());
    }
    std::sort(lists.begin(), lists.end());
    for (const auto& path : lists) {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
        if (!read_tsv(path.string(), header, rows, error)) return false;
        if (header != std::vector<std::string>{"汉字", "常用词语"}) {
            error = path.string() + ": needs the columns 汉字 and 常用词语";
            return false;
        }
        for (const auto& row : rows) {
            if (!reviewed_.emplace(row[0], split_words(row[1])).second) {
                error = path.string() + ": " + row[0] + " is listed twice";
                return false;
            }
        }
    }
    const fs::path stop_list = fs::path(data_dir) / "phrase_stoplist.txt";
    if (fs::exists(stop_list) && !read_stop_list(stop_list, stopped_, error)) return false;
    return true;
}

std::optional<std::vector<std::string>> ExampleWords::reviewed(const std::string& character) const {
    const auto found = reviewed_.find(character);
    if (found == reviewed_.end()) return std::nullopt;
    return found->second;
}

}  // namespace namedata

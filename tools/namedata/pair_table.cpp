#include "tools/namedata/pair_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "tools/namedata/character_rules.h"

namespace fs = std::filesystem;

namespace namedata {
namespace {

constexpr int kMinimumPoemCount = 5;
constexpr double kMinimumAssociation = 30.0;
// A word of the phrase list the poems use often is a word of the poems too (春风, 清风, 月明,
// 白云): its two characters are so common that chance alone puts them side by side often,
// so a looser measure suffices for a pair the phrase list already calls a word.
constexpr double kMinimumWordAssociation = 3.0;
constexpr int kMinimumWordPoemCount = 10;
constexpr int kPhraseWordCount = 3;

}  // namespace

std::u32string pool_characters(const std::string& pool_dir, std::string& error) {
    std::vector<fs::path> files;
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(pool_dir, code)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    if (code || files.empty()) {
        error = "no pools in " + pool_dir;
        return {};
    }
    std::sort(files.begin(), files.end());
    std::u32string characters;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        for (const char32_t c : to_u32(text.str())) {
            if (is_ideograph(c) && characters.find(c) == std::u32string::npos) characters += c;
        }
    }
    return characters;
}

bool build_pair_rows(const std::u32string& pool, const std::vector<std::string>& poem_contents,
                     const std::string& phrase_list, const ChineseConvert& convert,
                     const Rows& nickname_doubles, Rows& rows, std::string& error) {
    const std::unordered_set<char32_t> in_pool(pool.begin(), pool.end());
    std::map<std::u32string, int> poem_counts;
    std::unordered_map<char32_t, long> character_counts;
    long total = 0;
    for (const std::string& content : poem_contents) {
        const std::u32string text = to_u32(content);
        for (size_t i = 0; i < text.size(); ++i) {
            if (!is_ideograph(text[i])) continue;
            ++character_counts[text[i]];
            ++total;
            if (i + 1 < text.size() && in_pool.count(text[i]) && in_pool.count(text[i + 1])) {
                ++poem_counts[text.substr(i, 2)];
            }
        }
    }
    // A poem pair counts when it is seen often and far more often than its two characters'
    // own frequencies make likely by chance (先北, 常以 are chance neighbours of common
    // characters; 明月 is not). How often chance alone would put the two side by side:
    const auto expected = [&](const std::u32string& pair) {
        return static_cast<double>(character_counts[pair[0]]) *
               static_cast<double>(character_counts[pair[1]]) / static_cast<double>(std::max(total, 1L));
    };
    const auto associated = [&](const std::u32string& pair, int count) {
        return count >= kMinimumPoemCount && count >= kMinimumAssociation * expected(pair);
    };
    const auto used_as_word = [&](const std::u32string& pair, int count) {
        return count >= kMinimumWordPoemCount && count >= kMinimumWordAssociation * expected(pair);
    };

    std::ifstream in(phrase_list);
    if (!in) {
        error = "cannot read " + phrase_list;
        return false;
    }
    // Two-character words, one a line, converted in one call so OpenCC sees each word whole.
    std::string words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string word = line.substr(0, line.find('\t'));
        const std::u32string letters = to_u32(word);
        if (letters.size() == 2 && is_ideograph(letters[0]) && is_ideograph(letters[1])) {
            words += word + "\n";
        }
    }
    std::map<std::u32string, int> counts;
    for (const auto& [pair, count] : poem_counts) {
        if (associated(pair, count)) counts[pair] = count;
    }
    std::istringstream simplified(convert.to_simplified(words));
    std::unordered_set<std::string> seen;
    while (std::getline(simplified, line)) {
        const std::u32string pair = to_u32(line);
        if (pair.size() != 2 || !in_pool.count(pair[0]) || !in_pool.count(pair[1]) ||
            !seen.insert(line).second) {
            continue;
        }
        const auto poem = counts.find(pair);  // the poem count, when it passed
        int in_poems = poem == counts.end() ? 0 : poem->second;
        if (in_poems == 0) {
            const auto raw = poem_counts.find(pair);
            if (raw != poem_counts.end() && used_as_word(pair, raw->second)) in_poems = raw->second;
        }
        counts[pair] = in_poems + kPhraseWordCount;
    }
    for (const std::vector<std::string>& row : nickname_doubles) {
        const std::u32string pair = row.empty() ? std::u32string() : to_u32(row[0]);
        if (row.size() < 2 || pair.size() != 2 || pair[0] != pair[1] ||
            (row[1] != "宜" && row[1] != "忌")) {
            error = "nickname_doubles.tsv: not a doubled character with 宜 or 忌: " +
                    (row.empty() ? std::string() : row[0]);
            return false;
        }
        if (row[1] == "忌") {
            counts.erase(pair);
        } else if (!counts.count(pair)) {
            counts[pair] = kPhraseWordCount;
        }
    }
    for (const auto& [pair, count] : counts) rows.push_back({to_utf8(pair), std::to_string(count)});
    return true;
}

}  // namespace namedata

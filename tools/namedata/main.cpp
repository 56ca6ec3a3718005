// namedata: builds the program's database file.
//
//   namedata --out FILE --tables DIR [--tables DIR ...]
//            [--unihan DIR --opencc DIR --wubi FILE --phrases FILE --data DIR]
//            [--poems DIR --opencc DIR] [--pools DIR]
//
// With --unihan, LM_CNWord is derived from the installed sources (Unihan files with
// CJKRadicals.txt, OpenCC's tables, the Wubi-86 table, the phrase list) and our own files
// in --data (traditional_overrides.tsv, stroke_overrides.tsv, element_overrides.tsv,
// char_meanings_*.tsv, name_characters_*.tsv), and LM_姓氏读音 from
// surname_readings.tsv there. With --poems (the quantangshi folder of chinese-poetry),
// LM_Poet and LM_全唐诗 are derived from the Tang poems. Every other table is filled from the
// first --tables DIR that holds "<table>.tsv"; a table no folder holds stays empty. The
// reviewed name lists come in several files each (name_characters_*.tsv for LM_名字用字,
// name_avoid_words_*.tsv for LM_忌讳词语), all read from the first folder holding any. With
// --poems, --phrases and --pools (resources/pools), LM_字对 is made from the poems and the
// phrase list over the pool characters, with the reviewed nickname_doubles.tsv of --data.
//
// Every text must have a GBK form, since the program reads everything as GBK: a text without
// one stops the build with a message naming the table, row and column. The file is written
// beside FILE and renamed into place, so a failed build never leaves a half-written database.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "db/table_definitions.h"
#include "text/gbk.h"
#include "tools/namedata/character_table.h"
#include "tools/namedata/chinese_convert.h"
#include "tools/namedata/pair_table.h"
#include "tools/namedata/poem_tables.h"
#include "tools/namedata/surname_table.h"
#include "tools/namedata/table_file.h"
#include "tools/namedata/unihan.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "namedata: %s\n", message.c_str());
    return 1;
}

bool has_gbk_form(const std::string& text) {
    return text.empty() || langyue::utf8_to_gbk_noting_dropped(text).dropped.empty();
}

struct Options {
    std::string out;
    std::vector<std::string> table_dirs;
    std::string unihan, opencc, wubi, phrases, data, poems, pools;
};

// Rows of the tables made from installed sources, by table name (UTF-8).
using Generated = std::map<std::string, std::vector<std::vector<std::string>>>;

bool generate(const Options& options, Generated& generated, std::string& error) {
    if (options.unihan.empty() && options.poems.empty()) return true;
    namedata::ChineseConvert convert;
    if (!convert.load(options.opencc)) {
        error = convert.error();
        return false;
    }
    if (!options.unihan.empty()) {
        namedata::Unihan unihan;
        if (!unihan.load(options.unihan)) {
            error = unihan.error();
            return false;
        }
        const namedata::CharacterSources sources{&unihan, &convert, options.wubi,
                                                 options.phrases, options.data};
        if (!namedata::build_character_rows(sources, generated["LM_CNWord"], error) ||
            !namedata::build_surname_rows(unihan, options.data, generated["LM_姓氏读音"],
                                          error)) {
            return false;
        }
    }
    if (!options.poems.empty() &&
        !namedata::build_poem_rows(options.poems, convert, generated["LM_Poet"],
                                   generated["LM_全唐诗"], error)) {
        return false;
    }
    if (!options.poems.empty() && !options.phrases.empty() && !options.pools.empty()) {
        const std::u32string pool = namedata::pool_characters(options.pools, error);
        if (pool.empty()) return false;
        std::vector<std::string> contents;
        for (const auto& poem : generated["LM_全唐诗"]) contents.push_back(poem.at(3));
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> doubles;
        if (!options.data.empty() &&
            !namedata::read_tsv(options.data + "/nickname_doubles.tsv", header, doubles, error)) {
            return false;
        }
        if (!namedata::build_pair_rows(pool, contents, options.phrases, convert, doubles,
                                       generated["LM_字对"], error)) {
            return false;
        }
    }
    return true;
}

// The files a table is read from in a folder: "<table>.tsv", or for the reviewed name lists
// every file of their pattern, in name order.
std::vector<fs::path> table_files(const fs::path& dir, const std::string& table) {
    static const std::map<std::string, std::string> kSplitLists = {
        {"LM_名字用字", "name_characters_"}, {"LM_忌讳词语", "name_avoid_words_"}};
    std::vector<fs::path> files;
    if (const auto split = kSplitLists.find(table); split != kSplitLists.end()) {
        std::error_code code;
        for (const auto& entry : fs::directory_iterator(dir, code)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(split->second, 0) == 0 && entry.path().extension() == ".tsv") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
    } else if (fs::exists(dir / (table + ".tsv"))) {
        files.push_back(dir / (table + ".tsv"));
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::map<std::string, std::string*> single = {
        {"--out", &options.out},    {"--unihan", &options.unihan},   {"--opencc", &options.opencc},
        {"--wubi", &options.wubi},  {"--phrases", &options.phrases}, {"--data", &options.data},
        {"--poems", &options.poems}, {"--pools", &options.pools}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables")
            options.table_dirs.push_back(argv[i + 1]);
        else if (const auto found = single.find(option); found != single.end()) {
            *found->second = argv[i + 1];
        } else {
            return fail("unknown option " + option);
        }
    }
    if (options.out.empty()) {
        return fail("usage: namedata --out FILE --tables DIR [--tables DIR ...] [sources]");
    }
    if (!options.unihan.empty() && (options.opencc.empty() || options.wubi.empty() ||
                                    options.phrases.empty() || options.data.empty())) {
        return fail("--unihan needs --opencc, --wubi, --phrases and --data");
    }
    if (!options.poems.empty() && options.opencc.empty()) return fail("--poems needs --opencc");

    Generated generated;
    std::string error;
    if (!generate(options, generated, error)) return fail(error);

    const std::string temporary = options.out + ".part";
    {
        namedata::TableFile file(temporary);
        if (!file.ok()) return fail(file.error());
        for (const auto& table : langyue::all_tables()) {
            const std::string name = langyue::gbk_to_utf8(table.name);
            std::vector<std::vector<std::string>> rows;
            std::string source = name;
            if (auto found = generated.find(name); found != generated.end()) {
                rows = std::move(found->second);
            } else {
                for (const auto& dir : options.table_dirs) {
                    const std::vector<fs::path> paths = table_files(dir, name);
                    if (paths.empty()) continue;
                    for (const fs::path& path : paths) {
                        std::vector<std::string> header;
                        std::vector<std::vector<std::string>> part;
                        if (!namedata::read_tsv(path.string(), header, part, error)) {
                            return fail(error);
                        }
                        if (header != file.columns(name)) {
                            return fail(path.string() + ": header differs from the columns of " +
                                        name);
                        }
                        rows.insert(rows.end(), part.begin(), part.end());
                        source = path.string();
                    }
                    break;
                }
            }
            const auto columns = file.columns(name);
            for (size_t r = 0; r < rows.size(); ++r) {
                for (size_t c = 0; c < rows[r].size() && c < columns.size(); ++c) {
                    if (!has_gbk_form(rows[r][c])) {
                        return fail(source + ": row " + std::to_string(r + 1) + ", column " +
                                    columns[c] + ": text without a GBK form: " + rows[r][c]);
                    }
                }
                if (!file.insert(name, rows[r])) return fail(file.error());
            }
        }
        if (!file.finish()) return fail(file.error());
    }
    std::error_code rename_error;
    fs::rename(temporary, options.out, rename_error);
    if (rename_error) return fail("cannot rename " + temporary + ": " + rename_error.message());
    return 0;
}

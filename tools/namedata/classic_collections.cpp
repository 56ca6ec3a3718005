#include "tools/namedata/classic_collections.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tools/namedata/poem_tables.h"
#include "tools/namedata/poem_text.h"
#include "tools/namedata/poet_names.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace namedata {
namespace {

// <prefix><n>.json files of a folder ordered by <n> (files whose <n> is no number, like
// ci.song.2019y.json, come last).
std::vector<fs::path> numbered_files(const fs::path& dir, const std::string& prefix) {
    std::vector<std::pair<long, fs::path>> numbered;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(dir, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".json")) continue;
        char* end = nullptr;
        const long number = std::strtol(name.c_str() + prefix.size(), &end, 10);
        numbered.emplace_back(*end == '.' ? number : 1L << 40, entry.path());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<fs::path> paths;
    for (auto& [number, path] : numbered) paths.push_back(std::move(path));
    return paths;
}

bool read_json(const fs::path& path, json& value, std::string& error) {
    std::ifstream in(path);
    value = json::parse(in, nullptr, false);
    if (value.is_discarded()) {
        error = "cannot read " + path.string();
        return false;
    }
    return true;
}

std::string text_of(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::vector<std::string> lines_of(const json& object, const char* key) {
    std::vector<std::string> lines;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return lines;
    for (const auto& line : *found) {
        if (line.is_string()) lines.push_back(line.get<std::string>());
    }
    return lines;
}

// The hits of the four search engines a rank entry counts, as one figure that no single
// engine's outlier decides: their geometric mean.
double fame_of(const json& entry) {
    double logs = 0;
    for (const char* engine : {"baidu", "google", "bing", "so360"}) {
        const auto found = entry.find(engine);
        const double hits = found != entry.end() && found->is_number() ? found->get<double>() : 0;
        logs += std::log(std::max(hits, 1.0));
    }
    return std::exp(logs / 4);
}

// Fame by "<author>\t<title>" (as the corpus writes them) from the rank files of a folder.
using FameTable = std::map<std::string, double>;

bool read_fame(const fs::path& dir, const std::string& prefix, const char* title_key,
               FameTable& fame, std::string& error) {
    for (const auto& path : numbered_files(dir, prefix)) {
        json file;
        if (!read_json(path, file, error)) return false;
        for (const auto& entry : file) {
            double& known = fame[text_of(entry, "author") + "\t" + text_of(entry, title_key)];
            known = std::max(known, fame_of(entry));
        }
    }
    return true;
}

// A few texts of 楚辞 and 诗经 write each sentence as a paragraph without its closing mark
// (帝子降兮北渚，目眇眇兮愁予): such a paragraph gets a full stop, so that its sentence stays
// one line when the paragraphs are joined.
std::vector<std::string> closed_sentences(std::vector<std::string> lines) {
    static const std::vector<std::string> marks = {"。", "？", "！", "；", "，", "：", "”",
                                                   "」", "』", "）", ".", "?", "!", ";", ","};
    for (std::string& line : lines) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) continue;
        const bool closed = std::any_of(marks.begin(), marks.end(), [&](const std::string& mark) {
            return line.ends_with(mark);
        });
        if (!closed) line += "。";
    }
    return lines;
}

// Appends a text when its fields convert; a text that does not is left out.
class Collector {
public:
    Collector(const ChineseConvert& convert, std::vector<ClassicText>& texts)
        : convert_(convert), texts_(texts) {}

    void add(const std::string& collection, const std::string& group, const std::string& title,
             const std::string& source, const std::vector<std::string>& lines, double fame = 0,
             bool anthology = false) {
        ClassicText text{collection,
                         group_text(group),
                         convert(title),
                         convert(source),
                         convert(join_poem_lines(closed_sentences(lines))),
                         fame,
                         anthology};
        if (text.group.empty() || text.title.empty() || text.source.empty() ||
            clause_initials(text.content).empty()) {
            return;
        }
        texts_.push_back(std::move(text));
    }

private:
    // The corpus writes the dot of tune names (十二时・忆少年) as the katakana middle dot,
    // which GBK lacks; the Chinese middle dot replaces it.
    std::string convert(std::string text) const {
        for (size_t at = text.find("・"); at != std::string::npos; at = text.find("・", at)) {
            text.replace(at, std::string("・").size(), "·");
        }
        return simplified_gbk_text(convert_, text);
    }
    // A poet's name repeats for every poem: converted once.
    const std::string& group_text(const std::string& group) {
        auto found = groups_.find(group);
        if (found == groups_.end()) found = groups_.emplace(group, convert(group)).first;
        return found->second;
    }

    const ChineseConvert& convert_;
    std::vector<ClassicText>& texts_;
    std::map<std::string, std::string> groups_;
};

// Poems of unknown authorship gathered under one name have no fame of their own: they follow
// the named poets.
bool is_anonymous(const std::string& group) {
    return group == "无名氏" || group == "不详" || group == "佚名";
}

bool read_shijing(const fs::path& dist, Collector& collect, std::string& error) {
    const fs::path path = dist / "shijing" / "shijing.json";
    if (!fs::exists(path)) return true;
    json file;
    if (!read_json(path, file, error)) return false;
    for (const auto& poem : file) {
        const std::string chapter = text_of(poem, "chapter");
        const std::string section = text_of(poem, "section");
        const std::string title = text_of(poem, "title");
        // 国风 is cited by its state (诗经·周南·关雎), the odes by their part (诗经·小雅·采薇).
        const std::string part = chapter == "国风" ? section : chapter;
        collect.add("诗经", chapter + "·" + section, title, "诗经·" + part + "·" + title,
                    lines_of(poem, "content"));
    }
    return true;
}

bool read_chuci(const fs::path& dist, Collector& collect, std::string& error) {
    const fs::path path = dist / "chuci" / "chuci.json";
    if (!fs::exists(path)) return true;
    json file;
    if (!read_json(path, file, error)) return false;
    for (const auto& poem : file) {
        const std::string section = text_of(poem, "section");
        const std::string title = text_of(poem, "title");
        const std::string name = section == title || section.empty() ? title : section + "·" + title;
        collect.add("楚辞", text_of(poem, "author"), name, "楚辞·" + name,
                    lines_of(poem, "content"));
    }
    return true;
}

// The ids of the poems of an anthology file (唐诗三百首), or "<author>\t<title>\t<first line>"
// when its entries carry no id (宋词三百首).
std::set<std::string> anthology_keys(const fs::path& path, const char* title_key) {
    std::set<std::string> keys;
    json file;
    std::string ignored;
    if (!fs::is_regular_file(path) || !read_json(path, file, ignored)) return keys;
    for (const auto& poem : file) {
        const std::string id = text_of(poem, "id");
        const auto lines = lines_of(poem, "paragraphs");
        keys.insert(!id.empty() ? id
                                : text_of(poem, "author") + "\t" + text_of(poem, title_key) +
                                      "\t" + (lines.empty() ? "" : lines.front()));
    }
    return keys;
}

// 唐诗 and 宋诗 (quantangshi/poet.<era>.<n>.json), 宋词 (songci/ci.song.<n>.json): poems
// with an author, a title (宋词: the tune) and lines, ranked by rank/poet or rank/ci.
struct PoemFolder {
    const char* collection;
    const char* folder;
    const char* prefix;
    const char* title_key;
    const char* rank_folder;
    const char* rank_prefix;
    const char* anthology;
    const char* school_texts;  // below dist, or empty
    bool mend_cut_names = false;  // poets' names cut to the surname (宋词: poet_names.h)
};

// Cut names of 宋词 that no neighbouring poem explains, named from the author table's account
// of the poet (author.song.json), by the poet named in full before them.
const ReviewedPoetNames& reviewed_song_ci_poets() {
    static const ReviewedPoetNames names = {
        // 字杲卿，韩城人，大中祥符八年进士；离亭燕（一带江山如画）.
        {{"滕宗谅", "张"}, "张昪"},
        // 曾任苏州司理，存词二首.
        {{"苏舜钦", "解"}, "解昉"},
        // 字质夫，浦城人；水龙吟（柳花）, which 苏轼 answered.
        {{"寿涯禅师", "章"}, "章楶"},
        // 字伯高，号桥斋，金华人；词存三首.
        {{"刘翰", "杜"}, "杜旟"},
    };
    return names;
}

// Every poem's author in the folder's order, the cut names mended; empty when the folder's
// names need no mending.
bool mended_authors(const std::vector<fs::path>& paths, const PoemFolder& kind,
                    std::vector<std::string>& authors, std::string& error) {
    if (!kind.mend_cut_names) return true;
    for (const auto& path : paths) {
        json file;
        if (!read_json(path, file, error)) return false;
        for (const auto& poem : file) authors.push_back(text_of(poem, "author"));
    }
    authors = full_poet_names(authors, reviewed_song_ci_poets());
    return true;
}

// The lines of the poems of a school anthology (mengxue/tangshisanbaishou.json) by
// "<author>	<title>": the wording generations learnt (床前明月光), where the complete Tang
// corpus follows older editions (床前看月光). Poems of a numbered set are left out, since
// their titles are written differently in the corpus.
std::map<std::string, std::vector<std::string>> school_texts(const fs::path& path) {
    std::map<std::string, std::vector<std::string>> texts;
    json file;
    std::string ignored;
    if (!fs::is_regular_file(path) || !read_json(path, file, ignored)) return texts;
    for (const auto& part : file.value("content", json::array())) {
        for (const auto& poem : part.value("content", json::array())) {
            if (!text_of(poem, "subchapter").empty()) continue;
            texts[text_of(poem, "author") + "\t" + text_of(poem, "chapter")] =
                lines_of(poem, "paragraphs");
        }
    }
    return texts;
}

bool read_poems(const fs::path& dist, const PoemFolder& kind, Collector& collect,
                std::string& error) {
    const auto paths = numbered_files(dist / kind.folder, kind.prefix);
    if (paths.empty()) return true;
    FameTable fame;
    if (!read_fame(dist / "rank" / kind.rank_folder, kind.rank_prefix, kind.title_key, fame,
                   error)) {
        return false;
    }
    const auto anthology = anthology_keys(dist / kind.folder / kind.anthology, kind.title_key);
    const auto school = school_texts(*kind.school_texts ? dist / kind.school_texts : fs::path());
    std::vector<std::string> mended;
    if (!mended_authors(paths, kind, mended, error)) return false;
    std::size_t index = 0;
    for (const auto& path : paths) {
        json file;
        if (!read_json(path, file, error)) return false;
        for (const auto& poem : file) {
            // The rank and anthology files know the poet as the corpus writes him.
            const std::string author = text_of(poem, "author");
            const std::string poet = mended.empty() ? author : mended[index];
            ++index;
            const std::string title = text_of(poem, kind.title_key);
            // 存目 entries list a lost poem's title and first line, not a poem.
            if (title.starts_with("存目")) continue;
            auto lines = lines_of(poem, "paragraphs");
            const std::string id = text_of(poem, "id");
            const std::string key = !id.empty() ? id
                                                : author + "\t" + title + "\t" +
                                                      (lines.empty() ? "" : lines.front());
            // Search engines count the word 句 (a surviving fragment) everywhere: the hits of a
            // fragment say nothing about its fame.
            const bool fragment = title == "句" || title.starts_with("句 ");
            const auto known = fragment ? fame.end() : fame.find(author + "\t" + title);
            bool in_anthology = anthology.count(key) > 0;
            if (const auto learnt = school.find(author + "\t" + title); learnt != school.end()) {
                lines = learnt->second;
                in_anthology = true;
            }
            collect.add(kind.collection, poet, title, poet + "《" + title + "》", lines,
                        known != fame.end() ? known->second : 0, in_anthology);
        }
    }
    return true;
}

// 论语 and the books of sishuwujing: one text per chapter, grouped by book.
bool read_books(const fs::path& dist, Collector& collect, std::string& error) {
    const struct {
        const char* collection;
        const char* path;
        const char* book;
    } books[] = {{"论语", "lunyu/lunyu.json", "论语"},
                 {"四书五经", "sishuwujing/daxue.json", "大学"},
                 {"四书五经", "sishuwujing/zhongyong.json", "中庸"},
                 {"四书五经", "sishuwujing/mengzi.json", "孟子"}};
    for (const auto& book : books) {
        const fs::path path = dist / book.path;
        if (!fs::exists(path)) continue;
        json file;
        if (!read_json(path, file, error)) return false;
        // 大学 and 中庸 are one chapter each, written as a single object.
        const bool whole_book = file.is_object();
        if (whole_book) file = json::array({file});
        for (const auto& chapter : file) {
            const std::string title = text_of(chapter, "chapter");
            const std::string source = whole_book ? book.book : std::string(book.book) + "·" + title;
            collect.add(book.collection, book.book, whole_book ? book.book : title, source,
                        lines_of(chapter, "paragraphs"));
        }
    }
    return true;
}

}  // namespace

const std::vector<std::string>& classic_collection_names() {
    static const std::vector<std::string> names = {"诗经", "楚辞", "唐诗", "宋词",
                                                   "宋诗", "论语", "四书五经"};
    return names;
}

bool read_classic_collections(const std::string& dist_dir, const ChineseConvert& convert,
                              std::vector<ClassicText>& texts, std::string& error) {
    const fs::path dist(dist_dir);
    Collector collect(convert, texts);
    const PoemFolder tang{"唐诗", "quantangshi", "poet.tang.", "title", "poet",
                          "poet.tang.rank.", "唐诗三百首.json",
                          "mengxue/tangshisanbaishou.json"};
    const PoemFolder ci{"宋词", "songci", "ci.song.", "rhythmic", "ci",
                        "ci.song.rank.", "宋词三百首.json", "", true};
    const PoemFolder song{"宋诗", "quantangshi", "poet.song.", "title", "poet",
                          "poet.song.rank.", "", ""};
    return read_shijing(dist, collect, error) && read_chuci(dist, collect, error) &&
           read_poems(dist, tang, collect, error) && read_poems(dist, ci, collect, error) &&
           read_poems(dist, song, collect, error) && read_books(dist, collect, error);
}

void order_by_fame(std::vector<ClassicText>& texts) {
    struct GroupFame {
        bool anonymous = false;
        bool anthology = false;
        double fame = 0;
        size_t first_seen = 0;
    };
    std::map<std::pair<std::string, std::string>, GroupFame> groups;
    std::vector<const GroupFame*> group_of(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        auto [found, fresh] = groups.try_emplace({texts[i].collection, texts[i].group});
        if (fresh) {
            found->second.first_seen = i;
            found->second.anonymous = is_anonymous(texts[i].group);
        }
        found->second.anthology |= texts[i].anthology;
        found->second.fame += texts[i].fame;
        group_of[i] = &found->second;
    }
    const auto& names = classic_collection_names();
    std::vector<long> collection_rank(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        collection_rank[i] =
            std::find(names.begin(), names.end(), texts[i].collection) - names.begin();
    }
    std::vector<size_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (collection_rank[a] != collection_rank[b]) return collection_rank[a] < collection_rank[b];
        const GroupFame& gx = *group_of[a];
        const GroupFame& gy = *group_of[b];
        if (&gx != &gy) {
            if (gx.anonymous != gy.anonymous) return gy.anonymous;
            if (gx.anthology != gy.anthology) return gx.anthology;
            if (gx.fame != gy.fame) return gx.fame > gy.fame;
            return gx.first_seen < gy.first_seen;
        }
        if (texts[a].anthology != texts[b].anthology) return texts[a].anthology;
        return texts[a].fame > texts[b].fame;
    });
    std::vector<ClassicText> ordered;
    ordered.reserve(texts.size());
    for (const size_t i : order) ordered.push_back(std::move(texts[i]));
    texts = std::move(ordered);
}

}  // namespace namedata

#include "analysis/report_pages.h"

#include <optional>
#include <unordered_map>

#include "analysis/name_analysis.h"
#include "common/embedded_resources.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "common/safe_file.h"
#include "db/character_table.h"
#include "db/surname_table.h"
#include "text/gbk.h"
#include "text/html_escape.h"

namespace langyue {
namespace {

// The page templates as GBK text, each converted once.
const std::string& report_template() {
    static const std::string page = gbk(embedded_resource("templates/name_report.html"));
    return page;
}
const std::string& character_template() {
    static const std::string page = gbk(embedded_resource("templates/character_page.html"));
    return page;
}
const std::string& surname_template() {
    static const std::string page = gbk(embedded_resource("templates/surname_page.html"));
    return page;
}

// Replaces placeholders given as UTF-8 names, in the order given.
class PageFiller {
public:
    explicit PageFiller(std::string page) : page_(std::move(page)) {}
    PageFiller& set(const std::string& placeholder_utf8, const std::string& value_gbk) {
        replace_placeholder(page_, placeholder_gbk(placeholder_utf8), value_gbk);
        return *this;
    }
    // For text that came from the user rather than from the database (whose texts carry
    // their own markup such as <BR>): shown as text, never read as markup.
    PageFiller& set_text(const std::string& placeholder_utf8, const std::string& value_gbk) {
        return set(placeholder_utf8, html_escape(value_gbk));
    }
    // Like set, but an empty value leaves out the whole paragraph holding the placeholder
    // (heading included): a section with nothing known is not shown at all.
    PageFiller& set_section(const std::string& placeholder_utf8, const std::string& value_gbk) {
        if (value_gbk.empty()) {
            remove_paragraphs_holding(page_, placeholder_gbk(placeholder_utf8));
            return *this;
        }
        return set(placeholder_utf8, value_gbk);
    }
    std::string take() { return std::move(page_); }

private:
    // Placeholder names are fixed texts: each is converted to GBK once per thread, not at
    // every page.
    static const std::string& placeholder_gbk(const std::string& utf8) {
        thread_local std::unordered_map<std::string, std::string> converted;
        auto found = converted.find(utf8);
        if (found == converted.end()) found = converted.emplace(utf8, gbk(utf8)).first;
        return found->second;
    }

    std::string page_;
};

std::string number_text(int value) { return std::to_string(value); }

// The judgement of the name as a name: its verdict, quality and reasons; a name not judged
// shows no such section.
void fill_judgement(PageFiller& page, const std::optional<NameJudgement>& judgement) {
    if (!judgement) {
        page.set_section("{名字评价}", {});
        return;
    }
    const std::string reasons = joined_reasons(*judgement);
    page.set("{名字评价}", gbk(verdict_text(judgement->verdict)))
        .set("{名字品质}", number_text(judgement->quality))
        .set("{名字评语}", gbk(reasons.empty() ? "未见不妥之处" : reasons + "。"));
}

}  // namespace

void remove_paragraphs_holding(std::string& page, const std::string& placeholder) {
    if (placeholder.empty()) return;
    // "<p>" and "</p>" are ASCII and '<' is never the second byte of a GBK character, so the
    // byte search cannot match inside a Chinese character.
    for (size_t at = page.find(placeholder); at != std::string::npos;
         at = page.find(placeholder, at)) {
        const size_t open = page.rfind("<p>", at);
        const size_t close = page.find("</p>", at);
        if (open == std::string::npos || close == std::string::npos) {
            page.erase(at, placeholder.size());
            continue;
        }
        size_t end = close + 4;
        if (end < page.size() && page[end] == '\n') ++end;
        page.erase(open, end - open);
        at = open;
    }
}

void replace_placeholder(std::string& page, const std::string& placeholder,
                         const std::string& value) {
    if (placeholder.empty()) return;
    for (size_t at = page.find(placeholder); at != std::string::npos;
         at = page.find(placeholder, at + value.size())) {
        page.replace(at, placeholder.size(), value);
    }
}

std::string girls_number_note(const NameAnalysis& analysis) {
    if (analysis.sex != NameSex::kGirl) return {};
    const FiveGrids& g = analysis.grids;
    const std::pair<const char*, int> grids[] = {
        {"人格", g.person}, {"地格", g.earth}, {"总格", g.total}, {"外格", g.outer}};
    std::string found;
    for (const auto& [name, number] : grids) {
        if (number != 21 && number != 23 && number != 28 && number != 33) continue;
        found += (found.empty() ? "" : "、") + std::string(name) + std::to_string(number);
    }
    if (found.empty()) return {};
    return gbk("<br>&nbsp;&nbsp;女孩用名提示：按传统说法，21、23、28、33这几个数不宜用于女孩的名字"
               "（旧说21、23、33为首领之数，刚强过甚，28多离别之叹）。本名的" +
               found + "正在其中，可斟酌选用。");
}

std::string fill_name_report(const NameAnalysis& analysis, const std::string& citation,
                             const std::string& chart_line) {
    PageFiller page(report_template());
    page.set("{诗句出处}", citation.empty() ? std::string()
                                            : gbk("<p class=\"title\">") + html_escape(citation) +
                                                  "</p>");
    // The character rows, field by field, first then second character; a part of one
    // character leaves its second row empty.
    const auto fill_part = [&page, &analysis](const std::string& part,
                                              const std::vector<std::string>& characters,
                                              Slot first) {
        const auto value = [&](int field, size_t i) -> std::string {
            if (i >= characters.size()) return {};
            const SlotFacts& slot = analysis.slot_facts[first + i];
            switch (field) {
                case 0:
                    return html_escape(characters[i]);
                case 1:
                    return html_escape(slot.traditional_form);
                case 2:
                    return number_text(slot.simplified_strokes);
                case 3:
                    return number_text(slot.traditional_strokes);
                case 4:
                    return html_escape(slot.element);
                default:
                    return html_escape(slot.pinyin);
            }
        };
        const std::string fields[] = {"{简体" + part + "#}",     "{繁体" + part + "#}",
                                      "{简体" + part + "#笔划}", "{繁体" + part + "#笔划}",
                                      "{" + part + "#五行}",     "{" + part + "#拼音}"};
        for (int field = 0; field < 6; ++field) {
            for (size_t i = 0; i < 2; ++i) {
                std::string placeholder = fields[field];
                placeholder.replace(placeholder.find('#'), 1, std::to_string(i + 1));
                page.set(placeholder, value(field, i));
            }
        }
    };
    fill_judgement(page, analysis.judgement);
    fill_part("姓氏", analysis.surname_characters, kSurname1);
    fill_part("名字", analysis.given_characters, kGiven1);

    // Grids in the order 人 天 地 总 外, each group of placeholders after the other.
    const FiveGrids& g = analysis.grids;
    struct Grid {
        const char* name;
        int number;
        size_t index;  // into readings and grid_elements (heaven, person, earth, total, outer)
    };
    const Grid grids[] = {{"人格", g.person, 1},
                          {"天格", g.heaven, 0},
                          {"地格", g.earth, 2},
                          {"总格", g.total, 3},
                          {"外格", g.outer, 4}};
    const auto each = [&](const char* suffix, auto value) {
        for (const Grid& grid : grids) {
            page.set("{" + std::string(grid.name) + suffix + "}", value(grid));
        }
    };
    each("", [](const Grid& grid) { return number_text(grid.number); });
    each("五行", [&](const Grid& grid) { return html_escape(analysis.grid_elements[grid.index]); });
    each("吉凶", [&](const Grid& grid) { return analysis.readings[grid.index].verdict; });
    each("释义", [&](const Grid& grid) { return analysis.readings[grid.index].explanation; });
    each("总论", [&](const Grid& grid) { return analysis.readings[grid.index].summary; });
    each("数理暗示", [&](const Grid& grid) { return analysis.readings[grid.index].hint; });

    const ThreeTalentReading& talent = analysis.talent_reading;
    page.set("{三才}", html_escape(analysis.pattern))
        .set("{三才吉凶}", talent.verdict)
        .set("{三才总论}", talent.summary)
        .set("{三才释义}", talent.aspects)
        .set("{基础运}", talent.basic_fortune)
        .set("{成功运}", talent.success_fortune)
        .set("{人际关系}", talent.relationships)
        .set("{性格}", talent.character)
        .set("{总分建议}", analysis.advice)
        .set("{女孩用名提示}", girls_number_note(analysis))
        .set("{评分总分}", number_text(analysis.shown_score()))
        .set("{八字喜用神}", chart_line.empty() ? std::string()
                                                : gbk("<p class=\"chart\"><b>八字喜用神：</b>") +
                                                      html_escape(chart_line) + "</p>");
    return page.take();
}

std::string fill_character_page(const std::string& character) {
    // A character without a row gets the page with every field empty, its counts too.
    const std::optional<CharacterRow> row = CharacterTable().find(character);
    const CharacterRow shown = row.value_or(CharacterRow{});
    const auto count = [&row](int strokes) {
        return row ? std::to_string(strokes) : std::string();
    };
    return PageFiller(character_template())
        .set_text("{汉字}", character)
        .set_text("{拼音}", shown.pinyin)
        .set_text("{简体笔划}", count(shown.simplified_strokes))
        .set_text("{部首}", shown.radical)
        .set_text("{繁体笔划}", count(shown.traditional_strokes))
        .set("{基本解释}", shown.basic_meaning)
        .set("{详细解释}", shown.detailed_meaning)
        .take();
}

bool write_character_page(const std::string& character, int position) {
    return write_page("temp" + std::to_string(position) + ".html", fill_character_page(character));
}

std::string fill_surname_page(const std::string& surname) {
    // A surname without a row gets the page without its sections.
    const SurnameRow row = SurnameTable().find(surname).value_or(SurnameRow{});
    return PageFiller(surname_template())
        .set_text("{姓氏}", surname)
        .set_section("{姓氏起源}", row.origin)
        .set_section("{聚集地}", row.regions)
        .set_section("{历史名人}", row.famous_people)
        .take();
}

bool write_surname_page(const std::string& surname) {
    return write_page("temp5.html", fill_surname_page(surname));
}

FileWriteOutcome write_gbk_file(const std::string& path, const std::string& bytes) {
    return write_file_safely(path, bytes);
}

}  // namespace langyue

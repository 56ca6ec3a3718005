// The three page formats of a name's detail: the name report, the character page and the
// surname page. Each is a template whose brace placeholders are replaced in a fixed order;
// pages are written as GBK files to the run's page folder (common/page_folder.h).
#pragma once

#include <string>

#include "common/safe_file.h"

namespace langyue {

struct NameAnalysis;

// Replaces every occurrence of `placeholder` in `page` by `value` (plain, case-sensitive).
void replace_placeholder(std::string& page, const std::string& placeholder,
                         const std::string& value);

// Removes every <p>…</p> paragraph of `page` that holds `placeholder` (a placeholder
// outside any paragraph is removed alone).
void remove_paragraphs_holding(std::string& page, const std::string& placeholder);

// The name report of an analysis (GBK page text). A name taken from a classic text opens with
// the citation of its line (出自李白《静夜思》：“…”); other names pass none. chart_line (GBK):
// the sentence on how the name meets the birth chart's 喜用神 (favourable_match_text), shown
// under the character table; empty leaves that place empty. A judged name
// (NameAnalysis::judgement) gets a section 名字品评 under the numerology note: the verdict,
// the quality and the reasons.
std::string fill_name_report(const NameAnalysis& analysis, const std::string& citation = {},
                             const std::string& chart_line = {});

// The traditional note of a girl's report: the grid numbers 21, 23, 28 and 33 are held not to
// suit girls' names. Names the grids (person, earth, total, outer; the heaven grid is the
// surname's alone) that hold one; empty for a boy, an unknown sex, or when none does.
std::string girls_number_note(const NameAnalysis& analysis);

// The character page of one character, from its first row in the character table (used
// unchanged; a character without a row gets a page with empty fields).
std::string fill_character_page(const std::string& character);
// Writes the character page to temp<position>.html (position 1 to 4) of the page folder;
// a failure is told (write_page).
bool write_character_page(const std::string& character, int position);

// The surname page, from the first row of the surname table whose 姓 is the whole surname. A
// section whose column is empty (nothing known) is left out, heading and all.
std::string fill_surname_page(const std::string& surname);
// Writes the surname page to temp5.html of the page folder; a failure is told (write_page).
bool write_surname_page(const std::string& surname);

// Writes bytes to a file the user named (a report) through write_file_safely: the earlier
// file is replaced only by a whole new one, and the outcome says why a write failed. Pages
// for the views go through write_page instead.
FileWriteOutcome write_gbk_file(const std::string& path, const std::string& bytes);

}  // namespace langyue

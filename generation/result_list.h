// Result lists: the typed row of a listed name, the operations on rows held outside a view,
// and the export.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/name_row.h"
#include "common/safe_file.h"

namespace langyue {

struct NameAnalysis;

// The row of a rated name from the record rate_candidate leaves.
NameRow make_name_row(const std::string& surname, const std::string& given,
                      const NameAnalysis& record, int score);

// Sorts by score, highest first; rows of equal score keep their order.
void sort_by_score(std::vector<NameRow>& rows);

// The export file's text: the header line, then one line per row numbered from 1; columns
// separated by four blanks, lines ended by CR LF (GBK).
std::string result_list_export_text(const std::vector<NameRow>& rows);

// Writes the export text to `path` through write_file_safely: an earlier file is replaced
// only once the new one is whole; the outcome says why when it could not be written.
FileWriteOutcome export_result_list(const std::vector<NameRow>& rows, const std::string& path);
// The classic page's text written unchanged, the same way.
FileWriteOutcome export_classic_text(const std::string& text, const std::string& path);

// The export files in the data folder.
inline constexpr const char* kHighScoreExportFile = "NameList.txt";
inline constexpr const char* kSuperLuckyExportFile = "100NameList.txt";
inline constexpr const char* kClassicExportFile = "ClassNameList.txt";

}  // namespace langyue

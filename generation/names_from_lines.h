// Names from a line (诗句取名): two characters of one line of a classic text, taken in their
// order, each pair rated and listed with the line it came from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace langyue {

// The lines of a text (GBK): its sentences, cut after 。？！；, commas kept inside, quotation
// marks and spaces around a sentence dropped.
std::vector<std::string> text_lines(const std::string& content);

// The Chinese characters of a line (GBK), punctuation left out.
std::vector<std::string> line_characters(const std::string& line);

// The name judgement plugs in here (a judgement of a name's meaning and sound, built apart
// from the numerology; see line_name_judgement.h): surname and given name (GBK) to a quality
// from 0 to 100.
using LineJudgement = std::function<int(const std::string& surname, const std::string& given)>;

struct LineName {
    std::string given;  // GBK, two characters
    std::string line;   // the line it came from
    int numerology = 0;              // the numerology's score, as result lists show it
    std::optional<int> judgement;    // when a judgement is plugged in
    // What the list is ordered by: the numerology alone, or, with a judgement, the mean of both.
    int rank_score() const { return judgement ? (numerology + *judgement) / 2 : numerology; }
};

// Every pair of characters (first before second in one line, the same character twice
// allowed) after `surname`: a pair is left out when it holds a surname character or a
// character the character table does not know well enough to rate; a pair found in several
// lines keeps its first. Rated through the name database; best first, ties in line order.
std::vector<LineName> names_from_lines(const std::string& content, const std::string& surname,
                                       const LineJudgement& judgement = {});

// How a name report cites the line of a name: 出自李白《静夜思》：“床前明月光，疑是地上霜。”
// (a source without a title mark gets one: 出自《诗经·小雅·采薇》). GBK in and out.
std::string source_citation(const std::string& source, const std::string& line);

}  // namespace langyue

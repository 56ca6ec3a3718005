// The example words (常用词语) shown with a character: the team's reviewed lists for the name
// characters (char_words_*.tsv) and the stop list of phrase-list entries no reader should be
// shown as a common word (people, brands, jargon: phrase_stoplist.txt).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace namedata {

class ExampleWords {
public:
    // Reads every char_words*.tsv (columns 汉字 and 常用词语, words separated by 、) and
    // phrase_stoplist.txt (one word a line, # starts a comment) under `data_dir`. Missing
    // files mean no reviewed words and an empty stop list. False with a message when a file
    // is malformed.
    bool read(const std::string& data_dir, std::string& error);

    // The reviewed words of `character`, in the order the reviewer chose; an empty list when
    // the reviewer found no common word. Nothing when the character has no reviewed row.
    std::optional<std::vector<std::string>> reviewed(const std::string& character) const;

    // Whether a phrase-list word may be shown: it is not on the stop list.
    bool may_show(const std::string& word) const { return stopped_.count(word) == 0; }

    size_t stop_list_size() const { return stopped_.size(); }

private:
    std::map<std::string, std::vector<std::string>> reviewed_;
    std::set<std::string> stopped_;
};

// Splits a 常用词语 field at 、 into its words (empty parts dropped).
std::vector<std::string> split_words(const std::string& field);

}  // namespace namedata

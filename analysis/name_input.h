// The checks on a typed name part (surname, given name, a fixed character of the generation
// setting), shared by the window and langyue-cli so both refuse the same texts with the same
// Chinese message. Qt-free.
#pragma once

#include <string>
#include <string_view>

namespace langyue {

enum class NamePart {
    kSurname,              // one or two Chinese characters; an unknown surname is noted
    kGivenName,            // one or two Chinese characters
    kGenerationCharacter,  // one Chinese character
};

struct NameInputCheck {
    std::string text;   // GBK: the typed text with spaces (half- and full-width) taken out
    std::string error;  // GBK message when the text is refused; empty when accepted
    std::string note;   // GBK remark on an accepted text (a surname not in the surname list)

    bool accepted() const { return error.empty(); }
};

// Checks a typed text (UTF-8, as a window box or a command line holds it). Spaces anywhere
// are taken out, since no name holds one; letters, digits, punctuation and characters without
// a GBK form are refused rather than dropped, because a name missing a character is another
// name.
NameInputCheck check_name_input(std::string_view typed_utf8, NamePart part);

// The same for a text already in GBK (the settings file, the naming records).
NameInputCheck check_name_input_gbk(std::string_view typed_gbk, NamePart part);

// A GBK text with its spaces (half- and full-width, tabs, line breaks) taken out, wherever
// they stand: no name part holds one.
std::string without_name_blanks(std::string_view text_gbk);

// Whether the surname (GBK) is a row of the surname table (百家姓). False when the database
// is not open, so the note then errs on the side of saying too much.
bool is_known_surname(const std::string& surname_gbk);

}  // namespace langyue

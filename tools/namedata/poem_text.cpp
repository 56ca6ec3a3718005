#include "tools/namedata/poem_text.h"

#include <optional>
#include <vector>

#include "tools/namedata/character_rules.h"

namespace namedata {
namespace {

constexpr std::u32string_view kOpeners = U"（(【[《「『〖";
constexpr std::u32string_view kClosers = U"）)】]》」』〗";

// Leaves out every bracket of the text that has no partner; pairs nest (《…（…）…》), and a
// closer passes over brackets of other kinds opened after its partner, which are left out.
std::u32string paired_brackets(const std::u32string& text) {
    std::vector<bool> keep(text.size(), true);
    std::vector<std::size_t> open;  // positions of the brackets still open
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kOpeners.find(text[i]) != std::u32string_view::npos) {
            open.push_back(i);
        } else if (const std::size_t kind = kClosers.find(text[i]);
                   kind != std::u32string_view::npos) {
            // The nearest open bracket of its kind; those opened after it are strays.
            auto partner = open.end();
            for (auto at = open.begin(); at != open.end(); ++at)
                if (text[*at] == kOpeners[kind]) partner = at;
            if (partner == open.end()) {
                keep[i] = false;  // a closer of no open bracket
            } else {
                for (auto stray = partner + 1; stray != open.end(); ++stray) keep[*stray] = false;
                open.erase(partner, open.end());
            }
        }
    }
    for (const std::size_t i : open) keep[i] = false;
    std::u32string paired;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (keep[i]) paired += text[i];
    return paired;
}

// Balances one kind of quotation mark (“” or ‘’) as balanced_marks says.
std::u32string paired_quotes(const std::u32string& text, char32_t opener, char32_t closer) {
    std::u32string out;
    std::optional<std::size_t> open_at;  // where, in `out`, the open quotation began
    for (const char32_t c : text) {
        if (c == opener) {
            if (open_at) {
                // The speech before this one lost its closing mark: it ends with its last
                // sentence.
                std::size_t end = out.size();
                for (std::size_t i = out.size(); i > *open_at + 1; --i) {
                    if (out[i - 1] == U'。' || out[i - 1] == U'？' || out[i - 1] == U'！') {
                        end = i;
                        break;
                    }
                }
                out.insert(end, 1, closer);
            }
            open_at = out.size();
            out += c;
        } else if (c == closer) {
            if (!open_at) continue;  // nothing open: a stray mark
            open_at.reset();
            out += c;
        } else {
            out += c;
        }
    }
    if (open_at) out += closer;
    return out;
}

}  // namespace

std::string balanced_marks(const std::string& text) {
    std::u32string marks = paired_brackets(to_u32(text));
    marks = paired_quotes(marks, U'“', U'”');
    marks = paired_quotes(marks, U'‘', U'’');
    return to_utf8(marks);
}

std::string join_poem_lines(const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) {
        for (const char c : line) {
            switch (c) {
                case ',': content += "，"; break;
                case '.': content += "。"; break;
                case '?': content += "？"; break;
                case '!': content += "！"; break;
                case ':': content += "："; break;
                case ';': content += "；"; break;
                default: content += c;
            }
        }
    }
    return balanced_marks(content);
}

std::string clause_initials(const std::string& content) {
    std::u32string initials;
    bool at_clause_start = true;
    for (const char32_t c : to_u32(content)) {
        if (c == U'，' || c == U'。') {
            at_clause_start = true;
        } else if (at_clause_start && is_ideograph(c)) {
            initials += c;
            at_clause_start = false;
        }
    }
    return to_utf8(initials);
}

bool has_placeholder(const std::string& text) {
    return text.find("□") != std::string::npos || text.find('{') != std::string::npos ||
           text.find('}') != std::string::npos;
}

}  // namespace namedata

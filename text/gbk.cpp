#include "text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace langyue {
namespace {

// Length of the UTF-8 sequence its lead byte announces (1 for a stray byte).
size_t utf8_sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

char32_t decode_utf8(const unsigned char* bytes, size_t length) {
    if (length == 1) return bytes[0];
    char32_t code = bytes[0] & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (bytes[i] & 0x3F);
    return code;
}

// One conversion with glibc's iconv. A sequence the source encoding reads but the target
// lacks, or that is not valid at all, is stepped over: `skip` says how many bytes, `note`
// hears of it. Conversion goes on after it, so one bad character costs only itself.
template <typename Skip, typename Note>
std::string convert(std::string_view input, const char* from, const char* to, Skip skip, Note note) {
    if (input.empty()) return {};
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(input.size() * 2 + 16, '\0');
    char* in_ptr = const_cast<char*>(input.data());
    size_t in_left = input.size();
    size_t used = 0;
    while (in_left > 0) {
        char* out_ptr = out.data() + used;
        size_t out_left = out.size() - used;
        const size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        used = static_cast<size_t>(out_ptr - out.data());
        if (result != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut short at the end): leave it out and go on.
        size_t length = skip(reinterpret_cast<const unsigned char*>(in_ptr), in_left);
        if (length > in_left || length == 0) length = in_left;
        note(reinterpret_cast<const unsigned char*>(in_ptr), length);
        in_ptr += length;
        in_left -= length;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    }
    iconv_close(cd);
    out.resize(used);
    return out;
}

}  // namespace

GbkConversion utf8_to_gbk_noting_dropped(std::string_view utf8) {
    GbkConversion result;
    result.gbk = convert(
        utf8, "UTF-8", "CP936",
        [](const unsigned char* bytes, size_t left) {
            const size_t length = utf8_sequence_length(bytes[0]);
            // A broken sequence (continuation bytes missing) costs only its lead byte.
            for (size_t i = 1; i < length && i < left; ++i)
                if ((bytes[i] & 0xC0) != 0x80) return size_t{1};
            return length;
        },
        [&](const unsigned char* bytes, size_t length) {
            // A stray byte (no lead of a sequence, or a sequence cut short) is no character.
            const bool lead = bytes[0] < 0x80 || (bytes[0] >= 0xC2 && bytes[0] <= 0xF4);
            const size_t expected = utf8_sequence_length(bytes[0]);
            result.dropped.push_back(lead && length == expected ? decode_utf8(bytes, length)
                                                                : char32_t{0xFFFD});
        });
    return result;
}

std::string utf8_to_gbk(std::string_view utf8) { return utf8_to_gbk_noting_dropped(utf8).gbk; }

std::string gbk_to_utf8(std::string_view gbk) {
    return convert(
        gbk, "CP936", "UTF-8",
        [](const unsigned char* bytes, size_t left) {
            // A lead byte takes its trail byte with it, unless the trail is plain ASCII.
            return bytes[0] >= 0x81 && left > 1 && bytes[1] >= 0x40 ? size_t{2} : size_t{1};
        },
        [](const unsigned char*, size_t) {});
}

std::string code_point_names(const std::vector<char32_t>& codes) {
    std::string names;
    for (char32_t code : codes) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
        if (!names.empty()) names += gbk("、");
        names += buffer;
    }
    return names;
}

std::string dropped_characters_message(const std::vector<char32_t>& dropped) {
    if (dropped.empty()) return {};
    return gbk("输入中有") + std::to_string(dropped.size()) + gbk("个字符（") +
           code_point_names(dropped) +
           gbk("）不在本软件使用的GBK字符集中，已略去，其余文字照常使用。");
}

}  // namespace langyue

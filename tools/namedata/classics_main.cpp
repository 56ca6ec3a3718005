// classicsdata: builds data/classics.db, the classic collections of the program's poetry page.
//
//   classicsdata --out FILE --poetry DIST --opencc DIR
//
// DIST is the dist folder of the npm package chinese-poetry; DIR holds OpenCC's tables
// (/usr/share/opencc). The texts are converted to simplified characters, texts with a lost
// character or without a GBK form are left out, and each collection is put in fame order. The
// file is written beside FILE and renamed into place.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tools/namedata/chinese_convert.h"
#include "tools/namedata/classic_collections.h"
#include "tools/namedata/classics_file.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "classicsdata: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    for (const char* required : {"--out", "--poetry", "--opencc"}) {
        if (!options.count(required)) {
            return fail("usage: classicsdata --out FILE --poetry DIST --opencc DIR");
        }
    }
    namedata::ChineseConvert convert;
    if (!convert.load(options["--opencc"])) return fail(convert.error());
    std::vector<namedata::ClassicText> texts;
    std::string error;
    if (!namedata::read_classic_collections(options["--poetry"], convert, texts, error)) {
        return fail(error);
    }
    namedata::order_by_fame(texts);
    const std::string out = options["--out"];
    const std::string temporary = out + ".part";
    if (!namedata::write_classics_file(temporary, texts, error)) return fail(error);
    std::error_code rename_error;
    std::filesystem::rename(temporary, out, rename_error);
    if (rename_error) return fail("cannot rename " + temporary + ": " + rename_error.message());
    return 0;
}

#include "reference/article_reader.h"

#include "analysis/report_pages.h"
#include "common/embedded_resources.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "db/article_table.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// The template file keeps one line per text line for editing; the page uses CR LF between
// lines and no break after the last one.
std::string crlf_template(std::string_view source) {
    std::string page;
    page.reserve(source.size() + 16);
    for (const char c : source) {
        if (c == '\r') continue;
        if (c == '\n') {
            page += "\r\n";
        } else {
            page += c;
        }
    }
    while (page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0) {
        page.resize(page.size() - 2);
    }
    return page;
}

}  // namespace

std::vector<std::string> article_titles(const std::string& table, const std::string& category) {
    return ArticleTable(table).titles_in(category);
}

const std::string& article_page_template() {
    static const std::string page =
        gbk(crlf_template(embedded_resource("templates/article_page.html")));
    return page;
}

std::string fill_article_page(const std::string& table, const std::string& title) {
    static const std::string title_placeholder = gbk("{文章标题}");
    static const std::string body_placeholder = gbk("{文章内容}");
    const std::optional<ArticleRow> article = ArticleTable(table).find(title);
    std::string page = article_page_template();
    replace_placeholder(page, title_placeholder, title);
    replace_placeholder(page, body_placeholder, article ? article->body : std::string());
    return page;
}

bool write_article_page(const std::string& table, const std::string& title) {
    return write_page("temp.html", fill_article_page(table, title));
}

std::string article_page_file() { return data_file("temp.html"); }

}  // namespace langyue

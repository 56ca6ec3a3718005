// The article reader's data side: the titles of one category, the article page made from its
// template, and the page file temp.html of the page folder. Tables are named as the knowledge
// menus name them ("育儿百科" or "算命风水"); every text is GBK.
#pragma once

#include <string>
#include <vector>

namespace langyue {

// The titles of a category in the table's row order. A category without articles, a table
// of another name or a database that is not loaded gives no title.
std::vector<std::string> article_titles(const std::string& table, const std::string& category);

// The article page template with CR LF line breaks and none after the last line.
const std::string& article_page_template();

// The page of the first article of `table` with this title: the template with the title and
// the body put in unchanged (the body is an HTML fragment, not escaped). When no article has
// this title the body is empty.
std::string fill_article_page(const std::string& table, const std::string& title);

// Writes fill_article_page to temp.html of the page folder, replacing it; false (and told,
// see write_page) when it cannot be written.
bool write_article_page(const std::string& table, const std::string& title);

// The file write_article_page writes (temp.html in the run's page folder).
std::string article_page_file();

}  // namespace langyue

// The two article tables the knowledge menus open: 育儿百科 (parenting) and 算命风水 (fortune
// and naming lore). Each article has a category, a title and a body, an HTML fragment.
// Every text is GBK.
//
// Threads: an ArticleTable serves one thread at a time (its lookup statements are kept
// between calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct ArticleRow {
    std::string title;  // 标题
    std::string body;   // 内容
};

class ArticleTable {
public:
    // The table a menu names (GBK): "育儿百科" or "算命风水". Any other name gives a table
    // that finds nothing, so no statement is ever made from an unknown name.
    explicit ArticleTable(const std::string& name, NameDatabase& db = name_database());

    // The titles of a category (GBK), in the table's order; empty for a category without
    // articles.
    std::vector<std::string> titles_in(const std::string& category) const;
    // The first article with this title; none when there is none.
    std::optional<ArticleRow> find(const std::string& title) const;

private:
    mutable PreparedLookup titles_;
    mutable PreparedLookup article_;
};

}  // namespace langyue

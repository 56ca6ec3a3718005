#include "db/article_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

// The statements of a known table; empty ones (which never prepare) for any other name.
struct ArticleStatements {
    std::string titles;
    std::string article;
};

ArticleStatements statements_of(const std::string& name) {
    static const std::string parenting = gbk("育儿百科");
    static const std::string fortune = gbk("算命风水");
    if (name != parenting && name != fortune) return {};
    const std::string table = gbk("LM_") + name;
    return {gbk("select 标题 from ") + table + gbk(" where 分类标题=?"),
            gbk("select 标题, 内容 from ") + table + gbk(" where 标题=?")};
}

}  // namespace

ArticleTable::ArticleTable(const std::string& name, NameDatabase& db)
    : titles_(db, statements_of(name).titles), article_(db, statements_of(name).article) {}

std::vector<std::string> ArticleTable::titles_in(const std::string& category) const {
    return rows_for(titles_, category, [](ColumnWalk& column) { return column.text(); });
}

std::optional<ArticleRow> ArticleTable::find(const std::string& title) const {
    return first_row(article_, title, [](ColumnWalk& column) {
        ArticleRow row;
        row.title = column.text();
        row.body = column.text();
        return row;
    });
}

}  // namespace langyue

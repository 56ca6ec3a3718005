#include "db/classics_library.h"

#include <sqlite3.h>

#include <tuple>

#include "common/program_paths.h"
#include "db/classics_schema.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// A prepared statement with its values bound in order (GBK texts become UTF-8), finalized
// when it goes out of scope.
class Query {
public:
    Query(sqlite3* connection, const std::string& sql) {
        if (connection != nullptr) sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement_, nullptr);
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& bind_utf8(const std::string& text) {
        sqlite3_bind_text(statement_, ++slot_, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Query& bind_gbk(const std::string& text) { return bind_utf8(gbk_to_utf8(text)); }
    Query& bind(long long number) {
        sqlite3_bind_int64(statement_, ++slot_, number);
        return *this;
    }
    bool next() { return statement_ != nullptr && sqlite3_step(statement_) == SQLITE_ROW; }
    std::string text(int column) const {
        const auto* value = sqlite3_column_text(statement_, column);
        if (value == nullptr) return {};
        return utf8_to_gbk(std::string_view(reinterpret_cast<const char*>(value),
                                             static_cast<size_t>(sqlite3_column_bytes(statement_, column))));
    }
    long long number(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
    int slot_ = 0;
};

constexpr const char* kPoemColumns = "Id, 集, 作者, 标题, 出处, 内容";

ClassicPoem poem_of_row(const Query& row) {
    return {static_cast<int>(row.number(0)), row.text(1), row.text(2), row.text(3), row.text(4),
            row.text(5)};
}

}  // namespace

ClassicsLibrary::~ClassicsLibrary() {
    if (connection_ != nullptr) sqlite3_close_v2(connection_);
}

bool ClassicsLibrary::open(const std::string& path) {
    std::lock_guard lock(use_);
    if (connection_ != nullptr) sqlite3_close_v2(connection_);
    connection_ = nullptr;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return false;
    }
    Query check(connection, "SELECT count(*) FROM LM_古诗文集");
    if (!check.next()) {
        sqlite3_close(connection);
        return false;
    }
    connection_ = connection;
    return true;
}

std::vector<std::string> ClassicsLibrary::collections() const {
    std::lock_guard lock(use_);
    std::vector<std::string> names;
    Query rows(connection_, "SELECT 集 FROM LM_古诗文集 ORDER BY Id");
    while (rows.next()) names.push_back(rows.text(0));
    return names;
}

std::pair<long long, long long> ClassicsLibrary::id_range(const std::string& collection) const {
    Query row(connection_, "SELECT 首篇, 末篇 FROM LM_古诗文集 WHERE 集 = ?");
    row.bind_gbk(collection);
    if (!row.next()) return {0, -1};
    return {row.number(0), row.number(1)};
}

std::vector<ClassicPoet> ClassicsLibrary::poets(const std::string& collection) const {
    std::lock_guard lock(use_);
    std::vector<ClassicPoet> poets;
    Query rows(connection_, "SELECT 作者, 篇数, 首篇 FROM LM_古诗文作者 WHERE 集 = ? ORDER BY Id");
    rows.bind_gbk(collection);
    while (rows.next()) {
        poets.push_back({rows.text(0), static_cast<int>(rows.number(1)),
                         static_cast<int>(rows.number(2))});
    }
    return poets;
}

std::vector<ClassicPoem> ClassicsLibrary::poems_where(const std::string& condition,
                                                      const std::vector<std::string>& texts,
                                                      const std::vector<long long>& numbers) const {
    std::vector<ClassicPoem> poems;
    Query rows(connection_, std::string("SELECT ") + kPoemColumns + " FROM LM_古诗文 WHERE " +
                                condition);
    for (const auto& text : texts) rows.bind_gbk(text);
    for (const long long number : numbers) rows.bind(number);
    while (rows.next()) poems.push_back(poem_of_row(rows));
    return poems;
}

std::vector<ClassicPoem> ClassicsLibrary::poems_of(const ClassicPoet& poet) const {
    std::lock_guard lock(use_);
    return poems_where("Id BETWEEN ? AND ? ORDER BY Id", {},
                       {poet.first_id, poet.first_id + poet.poem_count - 1});
}

std::optional<ClassicPoem> ClassicsLibrary::poem(int id) const {
    std::lock_guard lock(use_);
    auto found = poems_where("Id = ?", {}, {id});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<ClassicPoem> ClassicsLibrary::find_title(const std::string& collection,
                                                       const std::string& title) const {
    std::lock_guard lock(use_);
    const auto [first, last] = id_range(collection);
    for (const char* condition : {"标题 = ? AND Id BETWEEN ? AND ? ORDER BY Id LIMIT 1",
                                  "instr(标题, ?) > 0 AND Id BETWEEN ? AND ? ORDER BY Id LIMIT 1"}) {
        auto found = poems_where(condition, {title}, {first, last});
        if (!found.empty()) return std::move(found.front());
    }
    return std::nullopt;
}

std::vector<ClassicPoem> ClassicsLibrary::search(const std::string& query,
                                                 const std::string& collection,
                                                 size_t limit) const {
    const std::string tokens = classics::index_tokens(gbk_to_utf8(query));
    if (tokens.empty() || limit == 0) return {};
    std::lock_guard lock(use_);
    long long first = 1, last = (1LL << 62);
    if (!collection.empty()) std::tie(first, last) = id_range(collection);
    // The index answers in rowid order, which is fame order: the limit stops the walk early,
    // so a common character in the Song poems costs no more than a rare one.
    std::vector<ClassicPoem> poems;
    Query rows(connection_, std::string("SELECT ") + kPoemColumns +
                                " FROM LM_古诗文 WHERE Id IN (SELECT rowid FROM LM_古诗文索引 "
                                "WHERE LM_古诗文索引 MATCH ? AND rowid BETWEEN ? AND ? "
                                "ORDER BY rowid LIMIT ?) ORDER BY Id");
    rows.bind_utf8("\"" + tokens + "\"").bind(first).bind(last).bind(static_cast<long long>(limit));
    while (rows.next()) poems.push_back(poem_of_row(rows));
    return poems;
}

ClassicsLibrary& classics_library() {
    static ClassicsLibrary library;
    static std::once_flag opened;
    std::call_once(opened, [] { library.open(data_directory() + "/classics.db"); });
    return library;
}

}  // namespace langyue

#include "db/classics_library.h"

#include <sqlite3.h>
#include <sys/stat.h>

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
        if (connection == nullptr) return;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            failed_ = true;
        }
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
    bool next() {
        if (statement_ == nullptr) return false;
        const int status = sqlite3_step(statement_);
        if (status != SQLITE_ROW && status != SQLITE_DONE) failed_ = true;
        return status == SQLITE_ROW;
    }
    // Whether the statement could not be prepared or a step ended in an error (a damaged
    // page, an I/O error) rather than at the last row: its rows may then be partial.
    bool failed() const { return failed_; }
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
    bool failed_ = false;
};

// The message for a classics file that cannot be used (GBK), naming the file.
std::string classics_problem(const std::string& path, const char* cause) {
    return gbk("古诗文库") + utf8_to_gbk(path) + gbk(cause) +
           gbk("，古诗文的查找和选诗取名无法使用；请重新安装程序或重新生成该文件。");
}

// The query's Chinese characters as index tokens, at most kSearchCharacterLimit of them.
std::string search_tokens(const std::string& query_gbk) {
    const std::string tokens = classics::index_tokens(gbk_to_utf8(query_gbk));
    size_t kept = 0;
    for (size_t at = 0; at < tokens.size(); ++at) {
        if (tokens[at] == ' ' && ++kept == ClassicsLibrary::kSearchCharacterLimit) {
            return tokens.substr(0, at);
        }
    }
    return tokens;
}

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
    path_ = path;
    problem_.clear();
    // Only a regular file is opened: a pipe or a device in its place would hang the reads.
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0) {
        problem_ = classics_problem(path, "不存在");
        return false;
    }
    if (!S_ISREG(found.st_mode)) {
        problem_ = classics_problem(path, "不是普通文件");
        return false;
    }
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        problem_ = classics_problem(path, "无法打开");
        return false;
    }
    Query check(connection, "SELECT count(*) FROM LM_古诗文集");
    if (!check.next()) {
        sqlite3_close(connection);
        problem_ = classics_problem(path, "已损坏或不是古诗文库");
        return false;
    }
    connection_ = connection;
    return true;
}

std::string ClassicsLibrary::problem() const {
    std::lock_guard lock(use_);
    return problem_;
}

void ClassicsLibrary::note_failure(bool failed) const {
    if (failed && problem_.empty()) {
        problem_ = classics_problem(path_, "已损坏，读取出错，结果可能不完整");
    }
}

std::vector<std::string> ClassicsLibrary::collections() const {
    std::lock_guard lock(use_);
    std::vector<std::string> names;
    Query rows(connection_, "SELECT 集 FROM LM_古诗文集 ORDER BY Id");
    while (rows.next()) names.push_back(rows.text(0));
    note_failure(rows.failed());
    return names;
}

std::pair<long long, long long> ClassicsLibrary::id_range(const std::string& collection) const {
    Query row(connection_, "SELECT 首篇, 末篇 FROM LM_古诗文集 WHERE 集 = ?");
    row.bind_gbk(collection);
    if (!row.next()) {
        note_failure(row.failed());
        return {0, -1};
    }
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
    note_failure(rows.failed());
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
    note_failure(rows.failed());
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
    const std::string tokens = search_tokens(query);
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
    note_failure(rows.failed());
    return poems;
}

ClassicsLibrary& classics_library() {
    static ClassicsLibrary library;
    static std::once_flag opened;
    std::call_once(opened, [] { library.open(data_directory() + "/classics.db"); });
    return library;
}

}  // namespace langyue

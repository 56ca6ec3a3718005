#include "tools/namedata/classics_file.h"

#include <sqlite3.h>

#include <cstdio>

#include "db/classics_schema.h"

namespace namedata {
namespace {

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    // Binds the values in order (texts, or integers for the positions given as numbers) and
    // runs the statement once.
    template <typename... Values>
    bool run(const Values&... values) {
        sqlite3_reset(statement_);
        int slot = 0;
        (bind(++slot, values), ...);
        return sqlite3_step(statement_) == SQLITE_DONE;
    }

private:
    void bind(int slot, const std::string& text) {
        sqlite3_bind_text(statement_, slot, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bind(int slot, long long number) { sqlite3_bind_int64(statement_, slot, number); }
    sqlite3_stmt* statement_ = nullptr;
};

bool write_rows(sqlite3* connection, const std::vector<ClassicText>& texts) {
    Statement text_row(connection, "INSERT INTO LM_古诗文 VALUES (?,?,?,?,?,?)");
    Statement index_row(connection,
                        "INSERT INTO LM_古诗文索引 (rowid, 标题, 作者, 内容) VALUES (?,?,?,?)");
    Statement group_row(connection, "INSERT INTO LM_古诗文作者 VALUES (?,?,?,?,?)");
    Statement collection_row(connection, "INSERT INTO LM_古诗文集 VALUES (?,?,?,?)");
    if (!text_row.ok() || !index_row.ok() || !group_row.ok() || !collection_row.ok()) {
        return false;
    }
    long long groups = 0, collections = 0;
    long long group_start = 1, collection_start = 1;
    for (size_t i = 0; i < texts.size(); ++i) {
        const ClassicText& text = texts[i];
        const long long id = static_cast<long long>(i) + 1;
        using langyue::classics::index_tokens;
        if (!text_row.run(id, text.collection, text.group, text.title, text.source,
                          text.content) ||
            !index_row.run(id, index_tokens(text.title), index_tokens(text.group),
                           index_tokens(text.content))) {
            return false;
        }
        const bool last = i + 1 == texts.size();
        const bool collection_ends = last || texts[i + 1].collection != text.collection;
        if (collection_ends || texts[i + 1].group != text.group) {
            if (!group_row.run(++groups, text.collection, text.group, id - group_start + 1,
                               group_start)) {
                return false;
            }
            group_start = id + 1;
        }
        if (collection_ends) {
            if (!collection_row.run(++collections, text.collection, collection_start, id)) {
                return false;
            }
            collection_start = id + 1;
        }
    }
    return true;
}

}  // namespace

bool write_classics_file(const std::string& path, const std::vector<ClassicText>& texts,
                         std::string& error) {
    std::remove(path.c_str());
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        error = "cannot create " + path;
        return false;
    }
    // One transaction and no journal: the file is built anew and renamed into place.
    char* message = nullptr;
    const std::string setup = std::string("PRAGMA journal_mode=OFF; PRAGMA encoding='UTF-8'; BEGIN;") +
                              langyue::classics::kSchema;
    bool ok = sqlite3_exec(connection, setup.c_str(), nullptr, nullptr, &message) == SQLITE_OK &&
              write_rows(connection, texts) &&
              sqlite3_exec(connection,
                           "INSERT INTO LM_古诗文索引(LM_古诗文索引) VALUES('optimize'); COMMIT",
                           nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) error = message ? message : sqlite3_errmsg(connection);
    sqlite3_free(message);
    sqlite3_close(connection);
    return ok;
}

}  // namespace namedata

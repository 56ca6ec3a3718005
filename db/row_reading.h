// How the table readers of this folder take rows off a cursor: a lookup prepared once and run
// for many keys, the rows of a whole query, and the columns of a row in the order the SELECT
// names them. Only the readers in db/ use this; everyone else asks a reader.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/name_database.h"

namespace langyue {

// A statement (GBK) with one "?", prepared on its first run and afterwards only run again, so
// a lookup repeated for thousands of keys is prepared once. It is prepared anew when the
// connection was reopened or written since (NameDatabase::serial), so a reader kept across a
// reload never reads the old file. One thread at a time: each thread keeps its own lookups;
// the connection under them is serialized and may be shared.
class PreparedLookup {
public:
    PreparedLookup(NameDatabase& db, std::string statement)
        : db_(&db), statement_(std::move(statement)) {}

    // Runs the statement for `key` (GBK text, or a number). The cursor returned stands on the
    // first row found; null when nothing was found or the statement cannot be prepared (a
    // table the file lacks, a database not open).
    QueryCursor* run(const std::string& key);
    QueryCursor* run(int key);
    // Ends the run once its rows are read (QueryCursor::reset).
    void done() { cursor_.reset(); }

private:
    bool ready();

    NameDatabase* db_;
    std::string statement_;
    QueryCursor cursor_;
    std::uint64_t prepared_at_ = 0;  // the serial the statement was prepared under
};

// Reads the columns of the current row one after the other, in the order the SELECT names
// them, so no reader counts positions.
class ColumnWalk {
public:
    explicit ColumnWalk(const QueryCursor& row) : row_(row) {}
    std::string text() { return row_.column_text(next_++); }
    int number() { return row_.column_int(next_++); }

private:
    const QueryCursor& row_;
    int next_ = 0;
};

// The first row a lookup finds for `key`, read by `read_row(ColumnWalk&)`; none when the
// lookup finds nothing.
template <typename Key, typename ReadRow>
auto first_row(PreparedLookup& lookup, const Key& key, ReadRow read_row)
    -> std::optional<decltype(read_row(std::declval<ColumnWalk&>()))> {
    QueryCursor* row = lookup.run(key);
    if (row == nullptr) return std::nullopt;
    ColumnWalk columns(*row);
    auto found = read_row(columns);
    lookup.done();
    return found;
}

// Every row a lookup finds for `key`, in the engine's order; empty when it finds nothing.
template <typename Key, typename ReadRow>
auto rows_for(PreparedLookup& lookup, const Key& key, ReadRow read_row) {
    std::vector<decltype(read_row(std::declval<ColumnWalk&>()))> rows;
    for (QueryCursor* row = lookup.run(key); row != nullptr && row->has_row(); row->next_row()) {
        ColumnWalk columns(*row);
        rows.push_back(read_row(columns));
    }
    lookup.done();
    return rows;
}

// Every row of a query without parameters (GBK), in the engine's order; empty when the query
// finds nothing or cannot be prepared.
template <typename ReadRow>
auto every_row(NameDatabase& db, const std::string& statement, ReadRow read_row) {
    std::vector<decltype(read_row(std::declval<ColumnWalk&>()))> rows;
    for (QueryCursor row = db.query(statement); row.has_row(); row.next_row()) {
        ColumnWalk columns(row);
        rows.push_back(read_row(columns));
    }
    return rows;
}

}  // namespace langyue

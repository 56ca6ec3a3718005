// The classic collections (诗经, 楚辞, 唐诗, 宋词, 宋诗, 论语, 四书五经) read from
// data/classics.db. Unlike the name database, this file is never copied into memory: it is
// opened read-only and every list or search reads the pages it needs, so that a quarter of a
// million Song poems cost neither start-up time nor resident memory.
//
// Texts in and out are GBK, as everywhere in the program. Failures are values: a library
// that could not be opened answers every question with an empty result.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace langyue {

struct ClassicPoem {
    int id = 0;               // fame order within the whole file
    std::string collection;   // 唐诗
    std::string poet;         // 李白, or the part of a book without a poet (国风·周南, 孟子)
    std::string title;
    std::string source;       // as a report cites it: 李白《静夜思》, 诗经·小雅·采薇
    std::string content;
};

struct ClassicPoet {
    std::string name;
    int poem_count = 0;
    int first_id = 0;  // a poet's texts are the Ids first_id … first_id + poem_count - 1
};

class ClassicsLibrary {
public:
    ClassicsLibrary() = default;
    ~ClassicsLibrary();
    ClassicsLibrary(const ClassicsLibrary&) = delete;
    ClassicsLibrary& operator=(const ClassicsLibrary&) = delete;

    // Opens a classics file read-only (closing one already open). False when it is missing,
    // no regular file (a pipe there would hang every read), cannot be opened or is not a
    // classics file; problem() then says which.
    bool open(const std::string& path);
    bool is_open() const { return connection_ != nullptr; }

    // Empty while the file serves; otherwise a message (GBK) naming the file and what is wrong
    // with it: missing, no file, not a classics file, or damaged (a read ended in an error,
    // so a list or search may have come back partial). For the window and the command line.
    std::string problem() const;

    // The collections in the order offered, 唐诗 among them.
    std::vector<std::string> collections() const;
    // The poets (or book parts) of a collection, most famous first.
    std::vector<ClassicPoet> poets(const std::string& collection) const;
    // A poet's texts, most famous first.
    std::vector<ClassicPoem> poems_of(const ClassicPoet& poet) const;
    std::optional<ClassicPoem> poem(int id) const;
    // The first text of a collection (fame order) whose title is `title`, or, when none is,
    // whose title contains it.
    std::optional<ClassicPoem> find_title(const std::string& collection,
                                          const std::string& title) const;

    // Texts whose title, poet or text holds the Chinese characters of `query` as a run (other
    // characters of the query are ignored), most famous first, at most `limit`; an empty
    // collection searches them all. Empty when the query holds no Chinese character. Only the
    // first kSearchCharacterLimit characters are searched: the index's cost grows with the
    // query's length (a thousand characters take seconds), and no line is longer.
    static constexpr size_t kSearchCharacterLimit = 20;
    std::vector<ClassicPoem> search(const std::string& query, const std::string& collection,
                                    size_t limit) const;

private:
    // Notes a read that ended in an error (see problem()); called under use_.
    void note_failure(bool failed) const;
    // The Id range of a collection; {0, -1} when unknown.
    std::pair<long long, long long> id_range(const std::string& collection) const;
    std::vector<ClassicPoem> poems_where(const std::string& condition,
                                         const std::vector<std::string>& texts,
                                         const std::vector<long long>& numbers) const;

    sqlite3* connection_ = nullptr;
    std::string path_;
    mutable std::string problem_;
    mutable std::mutex use_;
};

// The program's library: <program directory>/data/classics.db, opened at its first use.
ClassicsLibrary& classics_library();

}  // namespace langyue

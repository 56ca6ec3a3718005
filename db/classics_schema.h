// The layout of data/classics.db, shared by its builder and its reader (UTF-8 names).
//
//   LM_古诗文      Id (fame order), 集, 作者, 标题, 出处, 内容
//   LM_古诗文作者  Id (fame order), 集, 作者, 篇数, 首篇 (the Id of the group's first text)
//   LM_古诗文集    Id (the offered order), 集, 首篇, 末篇
//   LM_古诗文索引  full-text index (rowid = LM_古诗文.Id) of 标题, 作者, 内容, each written
//                  as its Chinese characters separated by spaces
#pragma once

#include <string>
#include <string_view>

namespace langyue::classics {

inline constexpr const char* kSchema =
    "CREATE TABLE LM_古诗文 (Id INTEGER PRIMARY KEY, 集 TEXT, 作者 TEXT, 标题 TEXT, "
    "出处 TEXT, 内容 TEXT);"
    "CREATE TABLE LM_古诗文作者 (Id INTEGER PRIMARY KEY, 集 TEXT, 作者 TEXT, 篇数 INTEGER, "
    "首篇 INTEGER);"
    "CREATE TABLE LM_古诗文集 (Id INTEGER PRIMARY KEY, 集 TEXT, 首篇 INTEGER, 末篇 INTEGER);"
    "CREATE VIRTUAL TABLE LM_古诗文索引 USING fts5(标题, 作者, 内容, content='', "
    "columnsize=0);";

// A text as the index holds it: each Chinese character a token (the characters separated by
// spaces), everything else a separator. A query written the same way and quoted finds the
// characters as a run.
std::string index_tokens(std::string_view utf8);

}  // namespace langyue::classics

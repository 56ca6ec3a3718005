#include "db/load_name_database.h"

#include <algorithm>
#include <cctype>

#include "common/messages.h"
#include "common/program_paths.h"
#include "db/table_definitions.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// A file path for a message (GBK): each character GBK lacks (an emoji, a Korean letter) is
// shown as "?", so the message still names the file.
std::string path_for_message(const std::string& path_utf8) {
    std::string shown;
    for (size_t i = 0; i < path_utf8.size();) {
        const auto lead = static_cast<unsigned char>(path_utf8[i]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, path_utf8.size() - i);
        const std::string converted = utf8_to_gbk(path_utf8.substr(i, length));
        shown += converted.empty() ? "?" : converted;
        i += length;
    }
    return shown;
}

// Whether a declared column type is the definition's kind: INTEGER for kFieldInteger, any
// text type for kFieldVarChar.
bool same_kind(const std::string& declared, int field_type) {
    std::string upper;
    for (const char c : declared) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool integer = upper.rfind("INT", 0) == 0;
    const bool text = upper.find("CHAR") != std::string::npos || upper.find("TEXT") != std::string::npos;
    return field_type == kFieldInteger ? integer : text;
}

// Why the attached file's tables are not what the program reads, or empty text. A table with
// other columns, a column of another kind, integers stored as text or an empty character
// table would give zeros and empty lists in silence, so such a file is refused. (Only the
// character table must have rows: a trimmed test file may leave the others empty.)
std::string table_problem(NameDatabase& database, const std::string& schema) {
    for (const TableDef& table : name_tables()) {
        QueryCursor column =
            database.query("PRAGMA " + schema + ".table_info(\"" + table.name + "\")");
        size_t position = 0;
        std::string integer_columns;
        for (; !column.column_text(1).empty(); column.next_row(), ++position) {
            if (position >= table.fields.size() ||
                column.column_text(1) != table.fields[position].name ||
                !same_kind(column.column_text(2), table.fields[position].type)) {
                return gbk("表") + table.name + gbk("的列") + column.column_text(1) + gbk("不对");
            }
            if (table.fields[position].type == kFieldInteger) {
                integer_columns += (integer_columns.empty() ? "" : " or ") +
                                   ("typeof(\"" + table.fields[position].name + "\") not in "
                                    "('integer','null')");
            }
        }
        if (position != table.fields.size()) return gbk("表") + table.name + gbk("缺少列");
        const std::string from = " from " + schema + ".\"" + table.name + "\"";
        if (table.name == "LM_CNWord" && database.query("select count(*)" + from).column_int(0) == 0) {
            return gbk("表") + table.name + gbk("没有数据");
        }
        if (!integer_columns.empty() &&
            database.query("select count(*)" + from + " where " + integer_columns).column_int(0) != 0) {
            return gbk("表") + table.name + gbk("的数字列存有文字");
        }
    }
    return {};
}

}  // namespace

bool load_name_database(NameDatabase& database, const std::string& program_dir) {
    const std::vector<TableDef>& tables = all_tables();
    // No create flag: attaching a missing file must fail rather than create an empty one.
    if (!database.open_memory()) {
        show_error(gbk("打开内存数据库失败！"));
        return false;
    }
    std::string error;
    for (const TableDef& table : tables) {
        if (!database.create_table(table.name, table.fields, error)) {
            database.close();
            show_error(error);
            return false;
        }
    }
    const std::string schema = "new_db";
    // The path is bound as the file system's bytes, so any folder name works.
    const std::string path = program_dir + "/data/namedata.db";
    const auto refuse = [&](const std::string& cause) {
        database.close();
        show_error(gbk("无法载入数据库文件") + path_for_message(path) + gbk("：") + cause);
        return false;
    };
    if (!database.attach(path, schema, error)) return refuse(error);
    if (const std::string problem = table_problem(database, schema); !problem.empty()) {
        return refuse(problem);
    }
    database.begin();
    for (size_t i = 0; i < tables.size(); ++i) {
        const TableDef& table = tables[i];
        // The judgement tables are optional: a file made before them leaves them empty.
        if (i >= name_tables().size() &&
            database.query("select 1 from " + schema + ".sqlite_master where name='" + table.name +
                           "'").column_int(0) != 1) {
            continue;
        }
        const std::string copy =
            "insert into " + table.name + " select * from " + schema + "." + table.name;
        if (!database.exec(copy, error)) {
            database.rollback();
            return refuse(error);
        }
    }
    database.commit();
    database.detach(schema, error);
    for (const char* index : {"CREATE INDEX NewIndex1 on LM_CNWord(汉字 ASC)",
                              "CREATE INDEX NewIndex2 on LM_八一灵动数(Id ASC)",
                              "CREATE INDEX NewIndex3 on LM_三才配置(三才 ASC)"}) {
        database.query(gbk(index)).finalize();
    }
    return true;
}

bool load_name_database() { return load_name_database(name_database(), program_directory()); }

}  // namespace langyue

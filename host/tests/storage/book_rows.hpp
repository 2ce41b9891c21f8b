#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "storage/sqlite_handles.hpp"

namespace markhaven::storage {

// What the book at `path` holds, read through a connection of its own: its
// version and mark, then every row of every table with each value quoted. Two
// books that hold the same answer the same.
inline std::vector<std::string> rowsOfBook(const std::string& path) {
    Database book = Database::open(path, Database::Mode::ReadWrite);
    std::vector<std::string> rows = {book.firstText("PRAGMA user_version").value_or(""),
                                     book.firstText("PRAGMA application_id").value_or("")};
    std::vector<std::string> tables;
    Statement names(book.handle(),
                    "SELECT name FROM sqlite_schema WHERE type = 'table'"
                    " AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (names.step()) {
        tables.push_back(names.text(0));
    }
    for (const std::string& table : tables) {
        const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(book.handle(), sql.c_str(), -1, &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::string row = table;
            for (int column = 0; column < sqlite3_column_count(read); ++column) {
                const auto* text = sqlite3_column_text(read, column);
                row += text == nullptr
                           ? std::string(" NULL")
                           : " '" + std::string(reinterpret_cast<const char*>(text)) + "'";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(read);
    }
    return rows;
}

}  // namespace markhaven::storage

/*
 * Runs SQL on one SQLite connection and copies the results into JSON. Execute, Row and Value all
 * go through Rows, which prepares, binds, steps to the end and finalizes a statement within the
 * call, so no statement stays open between calls. A Transaction brackets calls on the same
 * connection.
 */
#include "local_server/store/database.h"

#include "base/files.h"
#include "base/log.h"

#include <sqlite3.h>

namespace Pourwell::LocalServer
{
namespace
{
constexpr int BusyTimeoutMilliseconds = 3000;

int Bind(sqlite3_stmt* statement, int index, const Json& value)
{
    if (value.IsNull())
        return sqlite3_bind_null(statement, index);
    if (value.IsBool() || value.IsInteger())
        return sqlite3_bind_int64(statement, index, value.LongOr(value.BoolOr(false)));
    if (value.IsNumber())
        return sqlite3_bind_double(statement, index, value.AsDouble());
    const std::string text = value.IsString() ? value.AsString() : value.Dump();
    // SQLite must take its own copy, since the text is gone when this function returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column))
    {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is passed along, so that a text with a zero byte inside is not cut short.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}
} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    if (!Files::Exists(file))
    {
        Files::CreateFolders(std::filesystem::absolute(file).parent_path());
        // Appending nothing creates the file. The open call below does not ask SQLite to create
        // one and would fail without it.
        Files::Append(file, "");
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails. It has to be closed, and Check reads the error text from it.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // SQLite leaves foreign keys unenforced unless a connection asks for them, and the tables'
    // cascading deletes depend on them.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Execute(const char* sql, Values values)
{
    Rows(sql, values);
    // Counts the rows that the statement changed itself, not those that a foreign key's cascade
    // removed with them.
    return sqlite3_changes(_connection.get());
}

std::vector<Json> Database::Rows(const char* sql, Values values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const Json& value : values)
        Check(Bind(statement, ++index, value));

    std::vector<Json> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement))
    {
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
    Check(result);
    return rows;
}

Json Database::Row(const char* sql, Values values)
{
    const std::vector<Json> rows = Rows(sql, values);
    return rows.empty() ? Json() : rows.front();
}

Json Database::Value(const char* sql, Values values)
{
    const Json row = Row(sql, values);
    return row.IsNull() ? Json() : row.Members().front().value;
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw IoError(Format("The server's database failed: {0}", sqlite3_errmsg(_connection.get())));
}

Transaction::Transaction(Database& db) : _db(db)
{
    // Takes the write lock at the start, so a competing writer is waited for here, within the busy
    // timeout, and not halfway through the changes.
    _db.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!_committed)
        Guarded("[LocalServer] Rollback", [this] { _db.RunScript("ROLLBACK"); }, LogLevel::Warning);
}

void Transaction::Commit()
{
    _db.RunScript("COMMIT");
    // Set after the COMMIT, so that one that throws still leads to a rollback in the destructor.
    _committed = true;
}
} // namespace Pourwell::LocalServer

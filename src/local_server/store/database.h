#pragma once

#include "base/json_value.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Pourwell::LocalServer
{
/// An SQLite file. Statements are constant texts whose values are bound; rows are objects keyed by column name.
/// Failures throw IoError.
class Database
{
public:
    /// Objects and arrays are bound as their JSON text.
    using Values = std::initializer_list<Json>;

    /// Creates the file, for its owner alone, if need be.
    explicit Database(const std::filesystem::path& file);

    /// Several statements, without values.
    void RunScript(const char* sql);
    /// Answers how many rows changed.
    int Execute(const char* sql, Values values = {});
    std::vector<Json> Rows(const char* sql, Values values = {});
    /// The first row, or null.
    Json Row(const char* sql, Values values = {});
    /// The first column of the first row, or null.
    Json Value(const char* sql, Values values = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Rolls back unless it is committed.
class Transaction
{
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _db;
    bool _committed = false;
};
} // namespace Pourwell::LocalServer

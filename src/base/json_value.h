#pragma once

#include "base/errors.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pourwell
{
/// Text that is not JSON, or a value of another type than the one asked for.
class JsonError : public FormatError
{
public:
    using FormatError::FormatError;
};

struct JsonMember;

/// A JSON value. Objects keep their keys in insertion order, and integers stay apart from fractions.
/// Build one with Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}}).
class Json
{
public:
    static constexpr int DefaultMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);

    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value))
    {
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Object();

    /// Accepts a byte-order mark and comments. Of two equal keys the later one counts. Throws JsonError.
    static Json Parse(std::string_view text, int maxDepth = DefaultMaxDepth);
    static std::optional<Json> TryParse(std::string_view text, int maxDepth = DefaultMaxDepth);
    /// One line without spaces, or indented by that many spaces a level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// An integer or a fraction.
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These throw JsonError for another type, or for a number that does not fit. A fraction is not an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<JsonMember>& Members() const;

    // These give the fallback instead.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    std::int64_t LongOr(std::int64_t fallback) const;
    double DoubleOr(double fallback) const;
    std::string StringOr(std::string_view fallback = {}) const;

    /// The member, or a null pointer when it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Prefers an exact match.
    const Json* FindIgnoreCase(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or the null value when it is absent or this is no object.
    const Json& operator[](std::string_view key) const;
    /// The number of items or members; 0 for anything else.
    int Size() const;

    /// Null becomes an object first. A key that is there already keeps its place. Returns the stored value.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);
    /// Null becomes an array first.
    void Append(Json value);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    template <typename T>
    const T& Expect(const char* typeName) const;
    std::vector<JsonMember>& EditMembers();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>>
        _value;
};

struct JsonMember
{
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};
} // namespace Pourwell

#pragma once

// JSON for everyone: the Json value, and records that list their fields once for both reading and writing.
//
//     struct Reward
//     {
//         int gold = 0;
//         std::optional<std::string> title;
//
//         POURWELL_JSON_FIELDS(gold, title)
//     };
//
// Where the keys differ from the fields' names, write the function that the macro stands for:
//
//     void Fields(JsonFields& fields) { fields("gold_amount", gold); }
//
// Fields are written in that order. On reading, an absent key leaves its field as it is and an unknown key is
// ignored; null empties an optional or a pointer, and leaves a text, list, map or record as it is. A type with a form
// of its own specialises JsonConverter.

#include "base/enum.h"
#include "base/json_value.h"

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>

#define POURWELL_JSON_FIELDS(...)                                                                                      \
    void Fields(::Pourwell::JsonFields& jsonFields)                                                                    \
    {                                                                                                                  \
        jsonFields.Listed(#__VA_ARGS__, __VA_ARGS__);                                                                  \
    }

namespace Pourwell
{
class Decimal;
struct Color;
struct Vec2;
struct Vec2Int;

struct JsonOptions
{
    /// Reading: a key also matches in another case.
    bool ignoreCase = false;
    /// Reading: numbers and flags may come as text and text as numbers, and null leaves any field as it is.
    bool lenient = false;
    /// Writing: enums as names instead of numbers. Reading takes both, and names in any case.
    bool enumsAsNames = false;
    /// Writing: fields that are null are left out.
    bool omitNulls = false;
    /// Writing text: spaces per level; 0 writes one line.
    int indent = 0;
};

/// Has static Json Write(const T&, const JsonOptions&) and static void Read(const Json&, T&, const JsonOptions&).
template <typename T>
struct JsonConverter;

template <typename T>
Json ToJson(const T& value, const JsonOptions& options = {})
{
    return JsonConverter<T>::Write(value, options);
}

/// Reads over an existing value. Like all reading, it throws JsonError for a value of the wrong type or range.
template <typename T>
void ReadJson(const Json& json, T& value, const JsonOptions& options = {})
{
    JsonConverter<T>::Read(json, value, options);
}

template <typename T>
T FromJson(const Json& json, const JsonOptions& options = {})
{
    T value{};
    ReadJson(json, value, options);
    return value;
}

template <typename T>
std::string ToJsonText(const T& value, const JsonOptions& options = {})
{
    return ToJson(value, options).Dump(options.indent);
}

template <typename T>
T FromJsonText(std::string_view text, const JsonOptions& options = {})
{
    return FromJson<T>(Json::Parse(text), options);
}

/// What a record's Fields function is given: it either reads or writes each field named to it.
class JsonFields
{
public:
    JsonFields(const Json* source, Json* target, const JsonOptions& options);

    bool IsReading() const { return _source != nullptr; }
    /// Reading: whether the key is there, even as null.
    bool Has(std::string_view key) const;

    template <typename T>
    void operator()(std::string_view key, T& field)
    {
        Visit(key, &field, &ReadField<T>, &WriteField<T>);
    }

    /// A field that is left out when it is absent, whatever the options say.
    template <typename T>
    void OmitIfAbsent(std::string_view key, std::optional<T>& field)
    {
        if (IsReading() || field)
            (*this)(key, field);
    }

    template <typename... T>
    void Listed(std::string_view names, T&... fields)
    {
        ((*this)(TakeName(names), fields), ...);
    }

private:
    using Reader = void (*)(const Json&, void*, const JsonOptions&);
    using Writer = Json (*)(const void*, const JsonOptions&);

    template <typename T>
    static void ReadField(const Json& json, void* field, const JsonOptions& options)
    {
        JsonConverter<T>::Read(json, *static_cast<T*>(field), options);
    }

    template <typename T>
    static Json WriteField(const void* field, const JsonOptions& options)
    {
        return JsonConverter<T>::Write(*static_cast<const T*>(field), options);
    }

    static std::string_view TakeName(std::string_view& names);
    void Visit(std::string_view key, void* field, Reader read, Writer write);

    const Json* _source;
    Json* _target;
    const JsonOptions& _options;
};

namespace JsonDetail
{
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest, const JsonOptions& options);
std::int64_t ReadEnumName(const std::string& name, const EnumTable& table);

/// The converters that json.cpp defines.
template <typename T>
struct BuiltIn
{
    static Json Write(const T& value, const JsonOptions& options);
    static void Read(const Json& json, T& value, const JsonOptions& options);
};

template <typename T, typename... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <typename T>
concept Map = requires { typename T::mapped_type; };
} // namespace JsonDetail

/// Vectors are [x, y], colours "#RRGGBBAA", and a Json field takes whatever stands there.
template <JsonDetail::OneOf<bool, float, double, std::uint64_t, std::string, Json, Decimal, Vec2, Vec2Int, Color> T>
struct JsonConverter<T> : JsonDetail::BuiltIn<T>
{
};

template <typename T>
    requires(std::integral<T> && !JsonDetail::OneOf<T, bool, std::uint64_t>)
struct JsonConverter<T>
{
    static Json Write(T value, const JsonOptions&) { return Json(value); }

    static void Read(const Json& json, T& value, const JsonOptions& options)
    {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(JsonDetail::ReadInteger(json, Limits::min(), Limits::max(), options));
    }
};

/// A number that names no enumerator is kept, for validation to judge.
template <typename E>
    requires std::is_enum_v<E>
struct JsonConverter<E>
{
    using Number = std::underlying_type_t<E>;

    static Json Write(E value, [[maybe_unused]] const JsonOptions& options)
    {
        if constexpr (NamedEnum<E>)
        {
            if (options.enumsAsNames && IsDefined(value))
                return Json(EnumName(value));
        }
        return Json(static_cast<Number>(value));
    }

    static void Read(const Json& json, E& value, const JsonOptions& options)
    {
        if constexpr (NamedEnum<E>)
        {
            if (json.IsString())
            {
                value = static_cast<E>(JsonDetail::ReadEnumName(json.AsString(), EnumTable::Of<E>()));
                return;
            }
        }
        value = static_cast<E>(FromJson<Number>(json, options));
    }
};

template <typename T>
struct JsonConverter<std::optional<T>>
{
    static Json Write(const std::optional<T>& value, const JsonOptions& options)
    {
        return value ? ToJson(*value, options) : Json();
    }

    static void Read(const Json& json, std::optional<T>& value, const JsonOptions& options)
    {
        if (json.IsNull())
            value.reset();
        else
            value = FromJson<T>(json, options);
    }
};

template <typename T>
struct JsonConverter<std::shared_ptr<T>>
{
    using Value = std::remove_const_t<T>;

    static Json Write(const std::shared_ptr<T>& value, const JsonOptions& options)
    {
        return value ? ToJson<Value>(*value, options) : Json();
    }

    static void Read(const Json& json, std::shared_ptr<T>& value, const JsonOptions& options)
    {
        value = json.IsNull() ? nullptr : std::make_shared<Value>(FromJson<Value>(json, options));
    }
};

template <typename T>
struct JsonConverter<std::vector<T>>
{
    static Json Write(const std::vector<T>& values, const JsonOptions& options)
    {
        Json json = Json::Array();
        for (const T& value : values)
            json.Append(ToJson(value, options));
        return json;
    }

    static void Read(const Json& json, std::vector<T>& values, const JsonOptions& options)
    {
        if (json.IsNull())
            return;
        values.clear();
        values.reserve(json.Items().size());
        for (const Json& item : json.Items())
            values.push_back(FromJson<T>(item, options));
    }
};

/// Any map with text keys is an object.
template <JsonDetail::Map T>
struct JsonConverter<T>
{
    static Json Write(const T& map, const JsonOptions& options)
    {
        Json json = Json::Object();
        for (const auto& [key, value] : map)
            json.Set(key, ToJson(value, options));
        return json;
    }

    static void Read(const Json& json, T& map, const JsonOptions& options)
    {
        if (json.IsNull())
            return;
        map.clear();
        for (const JsonMember& member : json.Members())
            map[member.key] = FromJson<typename T::mapped_type>(member.value, options);
    }
};

template <typename T>
    requires requires(T& record, JsonFields& fields) { record.Fields(fields); }
struct JsonConverter<T>
{
    static Json Write(const T& record, const JsonOptions& options)
    {
        Json json = Json::Object();
        JsonFields fields(nullptr, &json, options);
        const_cast<T&>(record).Fields(fields); // One function serves both ways; writing changes nothing.
        return json;
    }

    static void Read(const Json& json, T& record, const JsonOptions& options)
    {
        if (json.IsNull())
            return;
        JsonFields fields(&json, nullptr, options);
        record.Fields(fields);
    }
};
} // namespace Pourwell

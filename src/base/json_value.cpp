/*
 * Holds a JSON value in one variant, whose active alternative is the value's type, and gives
 * checked access to it. The throwing accessors end in Expect, which raises JsonError for another
 * type, while the ones with a fallback test the type first. Object members lie in a vector that
 * lookups scan from the front, so adding or removing a member can invalidate pointers and
 * references from Find, Set and operator[]. Set and Append turn null into a container but throw
 * for other unsuitable types.
 */
#include "base/json_value.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell
{
// Defaulted here rather than in the class body, where JsonMember is still incomplete and a vector
// of it cannot be copied or destroyed.
Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) {}

Json::Json(bool value) : _value(value) {}

Json::Json(std::int64_t value) : _value(value) {}

// Goes through text because a plain cast would store 0.1f as 0.10000000149011612. If the text does
// not parse, the widened float is used.
Json::Json(float value) : _value(ParseDouble(FormatNumber(value, "R")).value_or(value)) {}

Json::Json(double value) : _value(value) {}

// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* text) : _value(std::string(text)) {}

Json::Json(std::string_view text) : _value(std::string(text)) {}

Json::Json(std::string text) : _value(std::move(text)) {}

// Taking the operand by value makes json = json["child"] work: other already holds the child when
// the old content is destroyed.
Json& Json::operator=(Json other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json json;
    json._value = std::vector<Json>(items);
    return json;
}

Json Json::Object(std::initializer_list<JsonMember> members)
{
    Json json = Object();
    // Set merges repeated keys: {{"a", 1}, {"a", 2}} gives one member with 2.
    for (const JsonMember& member : members)
        json.Set(member.key, member.value);
    return json;
}

Json Json::Object()
{
    Json json;
    json._value = std::vector<JsonMember>();
    return json;
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<std::int64_t>(_value);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<std::vector<Json>>(_value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<std::vector<JsonMember>>(_value);
}

template <typename T>
const T& Json::Expect(const char* typeName) const
{
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    throw JsonError(std::string("Expected ") + typeName + ".");
}

bool Json::AsBool() const
{
    return Expect<bool>("true or false");
}

int Json::AsInt() const
{
    // Clamping changes just the values outside int: 2147483648 becomes 2147483647, differs, and
    // throws.
    if (AsLong() != ClampToInt(AsLong()))
        throw JsonError("The integer is out of range.");
    return static_cast<int>(AsLong());
}

std::int64_t Json::AsLong() const
{
    return Expect<std::int64_t>("an integer");
}

float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>("a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>("a string");
}

const std::vector<Json>& Json::Items() const
{
    return Expect<std::vector<Json>>("an array");
}

std::vector<Json>& Json::Items()
{
    // as_const picks the const overload; without it this method would call itself without end.
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

const std::vector<JsonMember>& Json::Members() const
{
    return Expect<std::vector<JsonMember>>("an object");
}

std::vector<JsonMember>& Json::EditMembers()
{
    return const_cast<std::vector<JsonMember>&>(Members());
}

bool Json::BoolOr(bool fallback) const
{
    return IsBool() ? AsBool() : fallback;
}

int Json::IntOr(int fallback) const
{
    return IsInteger() && AsLong() == ClampToInt(AsLong()) ? AsInt() : fallback;
}

std::int64_t Json::LongOr(std::int64_t fallback) const
{
    return IsInteger() ? AsLong() : fallback;
}

double Json::DoubleOr(double fallback) const
{
    return IsNumber() ? AsDouble() : fallback;
}

std::string Json::StringOr(std::string_view fallback) const
{
    return IsString() ? AsString() : std::string(fallback);
}

const Json* Json::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    const auto found = std::ranges::find(Members(), key, &JsonMember::key);
    return found != Members().end() ? &found->value : nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoreCase(std::string_view key) const
{
    if (const Json* exact = Find(key); exact || !IsObject())
        return exact;
    for (const JsonMember& member : Members())
    {
        if (EqualsIgnoreCase(member.key, key))
            return &member.value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // One shared null stands in for what is absent, so lookups chain: json["a"]["b"] is null even
    // when "a" is missing.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

int Json::Size() const
{
    if (IsArray())
        return CountOf(Items());
    return IsObject() ? CountOf(Members()) : 0;
}

Json& Json::Set(std::string_view key, Json value)
{
    if (IsNull())
        *this = Object();
    // For a value that is neither null nor an object, Find gives a null pointer and EditMembers
    // then throws.
    if (Json* existing = Find(key))
        return *existing = std::move(value);
    EditMembers().push_back({std::string(key), std::move(value)});
    return EditMembers().back().value;
}

bool Json::Remove(std::string_view key)
{
    return IsObject() && std::erase_if(EditMembers(), [key](const JsonMember& each) { return each.key == key; }) > 0;
}

void Json::Append(Json value)
{
    if (IsNull())
        *this = Array();
    Items().push_back(std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // The stored types must match too, so 1 and 1.0 differ, and so do objects with the same
    // members in another order.
    return _value == other._value;
}
} // namespace Pourwell

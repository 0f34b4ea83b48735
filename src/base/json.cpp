/*
 * Supplies the parts of the JSON converters that need not be templates in the header. For a
 * built-in type, BuiltIn forwards to the Encode or Decode overload for it. For a record, its
 * Fields function calls JsonFields once per field, and Visit either writes the field into the
 * target object or looks up its key in the source and reads it. Bad input surfaces as a JsonError,
 * to which each enclosing Visit adds its key.
 */
#include "base/json.h"

#include "base/color.h"
#include "base/decimal.h"
#include "base/strings.h"
#include "base/vectors.h"

namespace Pourwell
{
namespace
{
template <typename T>
T Require(const std::optional<T>& value, const char* expected)
{
    if (!value)
        throw JsonError(std::string("Expected ") + expected + ".");
    return *value;
}

// The result refers into the given value, so it must not outlive it.
const std::vector<Json>& Pair(const Json& json)
{
    if (json.Items().size() != 2)
        throw JsonError("Expected [x, y].");
    return json.Items();
}

// Serves the types that Json is built from directly; the plain overloads below win over it for
// theirs.
template <typename T>
Json Encode(const T& value)
{
    return Json(value);
}

Json Encode(const Decimal& value)
{
    return value.ToDouble();
}

Json Encode(const Color& value)
{
    return value.ToString();
}

Json Encode(const Vec2& value)
{
    return Json::Array({value.x, value.y});
}

Json Encode(const Vec2Int& value)
{
    return Json::Array({value.x, value.y});
}

// Lenient reading also takes text, and numbers, where anything but zero is true.
void Decode(const Json& json, bool& value, const JsonOptions& options)
{
    if (options.lenient && json.IsString())
        value = Require(ParseBool(json.AsString()), "true or false");
    else
        value = options.lenient && json.IsNumber() ? json.AsDouble() != 0.0 : json.AsBool();
}

void Decode(const Json& json, double& value, const JsonOptions& options)
{
    value = options.lenient && json.IsString() ? Require(ParseDouble(json.AsString()), "a number") : json.AsDouble();
}

void Decode(const Json& json, float& value, const JsonOptions& options)
{
    // Goes through the double reader and so shares its leniency.
    value = static_cast<float>(FromJson<double>(json, options));
}

/// Travels as the signed integer of the same bits.
void Decode(const Json& json, std::uint64_t& value, const JsonOptions& options)
{
    // A stored -1 comes back as 18446744073709551615.
    value = static_cast<std::uint64_t>(FromJson<std::int64_t>(json, options));
}

// Null leaves the text as it is, in strict reading too. Lenient reading turns 12 into "12" and
// true into "true".
void Decode(const Json& json, std::string& value, const JsonOptions& options)
{
    if (options.lenient && (json.IsNumber() || json.IsBool()))
        value = json.Dump();
    else if (!json.IsNull())
        value = json.AsString();
}

void Decode(const Json& json, Json& value, const JsonOptions&)
{
    value = json;
}

void Decode(const Json& json, Decimal& value, const JsonOptions&)
{
    // A number is parsed from its JSON text, the same way as a string.
    value = Require(Decimal::Parse(json.IsString() ? json.AsString() : json.Dump()), "a decimal number");
}

void Decode(const Json& json, Color& value, const JsonOptions&)
{
    value = Require(Color::Parse(json.AsString()), "a colour");
}

void Decode(const Json& json, Vec2& value, const JsonOptions&)
{
    value = {Pair(json)[0].AsFloat(), Pair(json)[1].AsFloat()};
}

void Decode(const Json& json, Vec2Int& value, const JsonOptions&)
{
    value = {Pair(json)[0].AsInt(), Pair(json)[1].AsInt()};
}
} // namespace

// Pass either a source, to read, or a target, to write, and null for the other. The options are
// held by reference and must outlive this object.
JsonFields::JsonFields(const Json* source, Json* target, const JsonOptions& options)
    : _source(source), _target(target), _options(options)
{
    if (source && !source->IsObject())
        throw JsonError("Expected an object.");
}

bool JsonFields::Has(std::string_view key) const
{
    // Follows the same case rule as Visit, and is false whenever writing.
    return _source && (_options.ignoreCase ? _source->FindIgnoreCase(key) : _source->Find(key));
}

// Cuts the next name off the front of the list: "gold, title" yields "gold" and leaves ", title",
// whose separators the next call skips. At least one name must remain, which holds because Listed
// calls it once per field of the list that the macro turned to text.
std::string_view JsonFields::TakeName(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

// The field comes as an untyped pointer, with read and write made for its real type, so one
// compiled body serves every field type.
void JsonFields::Visit(std::string_view key, void* field, Reader read, Writer write)
{
    if (!IsReading())
    {
        Json value = write(field, _options);
        if (!value.IsNull() || !_options.omitNulls)
            _target->Set(key, std::move(value));
        return;
    }

    const Json* value = _options.ignoreCase ? _source->FindIgnoreCase(key) : _source->Find(key);
    // A strict null goes on to the reader, which is how an optional gets emptied.
    if (!value || (_options.lenient && value->IsNull()))
        return;
    try
    {
        read(*value, field, _options);
    }
    catch (const JsonError& error)
    {
        // Nested records build a path from the outside in, as in "reward: gold: The integer is out
        // of range." Fields read before the failure keep their new values.
        throw JsonError(std::string(key) + ": " + error.what());
    }
}

namespace JsonDetail
{
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest, const JsonOptions& options)
{
    std::int64_t value = 0;
    if (options.lenient && json.IsString())
        value = Require(ParseLong(json.AsString()), "an integer");
    else if (options.lenient && json.IsNumber() && !json.IsInteger())
        value = TruncateToLong(RoundHalfToEven(json.AsDouble()));
    else
        value = json.AsLong();
    // The limits are those of the field's own type, so 200 for a signed 8-bit field throws here
    // and isn't wrapped by the caller's cast.
    if (value < lowest || value > highest)
        throw JsonError("The integer is out of range.");
    return value;
}

std::int64_t ReadEnumName(const std::string& name, const EnumTable& table)
{
    // Names are tried first; text such as "7" then counts as the number, even if no enumerator has
    // it.
    if (const auto value = table.ValueOf(Trim(name), /*ignoreCase=*/true))
        return *value;
    if (const auto number = ParseInt(name))
        return *number;
    throw JsonError("Requested value '" + name + "' was not found.");
}

template <typename T>
Json BuiltIn<T>::Write(const T& value, const JsonOptions&)
{
    return Encode(value);
}

template <typename T>
void BuiltIn<T>::Read(const Json& json, T& value, const JsonOptions& options)
{
    Decode(json, value, options);
}

// The template bodies are visible only here, so each type in the header's list for BuiltIn needs a
// line below, or its users fail to link.
template struct BuiltIn<bool>;
template struct BuiltIn<float>;
template struct BuiltIn<double>;
template struct BuiltIn<std::uint64_t>;
template struct BuiltIn<std::string>;
template struct BuiltIn<Json>;
template struct BuiltIn<Decimal>;
template struct BuiltIn<Vec2>;
template struct BuiltIn<Vec2Int>;
template struct BuiltIn<Color>;
} // namespace JsonDetail
} // namespace Pourwell

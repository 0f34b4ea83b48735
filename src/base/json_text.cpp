// Json to and from text. The only file that sees the JSON library.
#include "base/json_value.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "base/strings.h"

#include <nlohmann/json.hpp>

namespace Pourwell
{
/// Builds a Json from the parser's callbacks, without recursion.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    explicit JsonBuilder(int maxDepth) : _maxDepth(maxDepth) {}

    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override
    {
        // The parser reports non-negative integers here. One above MaxLong, such as
        // 9223372036854775808, becomes a double, since a cast to std::int64_t would turn it
        // negative.
        return value <= static_cast<std::uint64_t>(MaxLong) ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& name) override
    {
        Level& level = _open.back();
        std::vector<JsonMember>& members = level.container.EditMembers();
        // The map finds a repeated key without a scan. In {"a":1,"b":2,"a":3} the third key finds
        // index 0 and adds no member, so 3 later overwrites 1 in the first place. The map takes
        // its own copy of the name, which leaves the original free for the move below.
        const auto [entry, isNew] = level.memberIndexes.try_emplace(name, members.size());
        if (isNew)
            members.push_back({std::move(name), Json()});
        level.currentMember = entry->second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The text itself stays out of the message: it may hold a credential.
        throw JsonError("Invalid JSON at position " + std::to_string(position) + ".");
    }

private:
    struct Level
    {
        Json container;
        std::map<std::string, std::size_t> memberIndexes;
        std::size_t currentMember = 0;
    };

    // Stores a finished value: as the result when no container is open, else as the next array
    // item or as the value of the key read last. Returning true tells the parser to go on.
    bool Add(Json value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (Level& level = _open.back(); level.container.IsArray())
            level.container.Items().push_back(std::move(value));
        else
            level.container.EditMembers()[level.currentMember].value = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Checked before the push, so maxDepth containers may be nested and one more throws: with
        // 1, [] passes and [[]] does not.
        if (CountOf(_open) >= _maxDepth)
            throw JsonError("The maximum depth of " + std::to_string(_maxDepth) + " has been exceeded.");
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close()
    {
        // The container must leave _open before Add runs, because Add stores into whatever is
        // innermost at that moment, which has to be the parent.
        Json container = std::move(_open.back().container);
        _open.pop_back();
        return Add(std::move(container));
    }

    int _maxDepth;
    std::vector<Level> _open;
    Json _result;
};

namespace
{
class JsonWriter
{
public:
    explicit JsonWriter(int indent) : _indent(indent) {}

    std::string TakeText() { return std::move(_text); }

    // IsInteger is asked before IsNumber, which is true for integers too; the other order would
    // write 7 as 7.0.
    void Write(const Json& json)
    {
        if (json.IsNull())
            _text += "null";
        else if (json.IsBool())
            _text += json.AsBool() ? "true" : "false";
        else if (json.IsInteger())
            _text += std::to_string(json.AsLong());
        else if (json.IsNumber())
            WriteFraction(json.AsDouble());
        else if (json.IsString())
            WriteString(json.AsString());
        else if (json.IsArray())
            WriteList('[', json.Items(), ']');
        else
            WriteList('{', json.Members(), '}');
    }

private:
    void Write(const JsonMember& member)
    {
        WriteString(member.key);
        _text += _indent > 0 ? ": " : ":";
        Write(member.value);
    }

    void WriteFraction(double value)
    {
        // JSON has no notation for NaN or infinity, so such a value reads back as null.
        if (!std::isfinite(value))
        {
            _text += "null";
            return;
        }
        const std::string digits = FormatNumber(value, "R");
        // A whole double gets ".0" so that it parses back as a fraction: FormatNumber gives "5"
        // for 5.0, and "5.0" is written. "1E+20" has an exponent and stays.
        _text += digits.find_first_of(".E") == std::string::npos ? digits + ".0" : digits;
    }

    /// Most keys and texts are plain ASCII and need no escape: they are copied as they stand, which is what the
    /// library's writer would give, at a fraction of its cost. Anything else goes through the library.
    void WriteString(const std::string& text)
    {
        if (std::ranges::all_of(text, NeedsNoEscape))
        {
            _text.append(1, '"').append(text).append(1, '"');
            return;
        }
        // With ensure_ascii off, UTF-8 text is kept as it is. The replace handler puts U+FFFD for
        // invalid bytes, where the default one would throw.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    static bool NeedsNoEscape(char character)
    {
        constexpr char FirstPrintable = ' ';
        constexpr char LastAscii = '\x7f';
        // Bytes above 0x7f fail one of the two range checks whether char is signed or not, so such
        // text goes to the library.
        return character >= FirstPrintable && character <= LastAscii && character != '"' && character != '\\';
    }

    template <typename Element>
    void WriteList(char open, const std::vector<Element>& elements, char close)
    {
        _text += open;
        ++_depth;
        for (const Element& element : elements)
        {
            // Compares addresses, not values, so that an item equal to the first still gets its
            // comma.
            if (&element != &elements.front())
                _text += ',';
            BreakLine();
            Write(element);
        }
        // Lowered before the break so that the closing bracket lines up with the line that opened
        // it. An empty list gets no break and becomes [] or {}.
        --_depth;
        if (!elements.empty())
            BreakLine();
        _text += close;
    }

    void BreakLine()
    {
        if (_indent > 0)
            _text.append("\n").append(static_cast<std::size_t>(_indent) * _depth, ' ');
    }

    int _indent;
    std::size_t _depth = 0;
    std::string _text;
};
} // namespace

Json Json::Parse(std::string_view text, int maxDepth)
{
    JsonBuilder builder(maxDepth);
    // The returned bool can be ignored: on bad text parse_error throws JsonError instead of
    // returning false.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text, int maxDepth)
{
    try
    {
        return Parse(text, maxDepth);
    }
    catch (const JsonError&)
    {
        // Other exceptions, such as std::bad_alloc, still reach the caller.
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const
{
    JsonWriter writer(indent);
    writer.Write(*this);
    return writer.TakeText();
}
} // namespace Pourwell

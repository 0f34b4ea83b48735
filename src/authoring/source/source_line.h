#pragma once

#include "base/errors.h"
#include "base/format.h"
#include "levels/model/cell_pos.h"

#include <functional>

namespace Pourwell::Authoring
{
/// The words of one line of a level source, a solution or a recipe, taken from left to right. Each Take throws
/// FormatError when the next word is not what it asks for.
class SourceLine
{
public:
    explicit SourceLine(std::string_view text);

    /// Hands over each line that is neither blank nor a "//" comment, and refuses words that the reader leaves. Errors
    /// come out as FormatError with the line's number.
    static void ForEach(std::string_view text, const std::function<void(SourceLine&)>& read);

    bool AtEnd() const { return _next == _words.size(); }
    bool NextIsNumber() const;
    bool NextIsCell() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string TakeWord();
    int TakeNumber();
    /// "X,Y".
    Core::CellPos TakeCell();
    /// The cells up to the next other word.
    std::vector<Core::CellPos> TakeCells();
    /// "X,Y WIDTHxHEIGHT".
    Core::CellRect TakeArea();

    template <NamedEnum E>
    std::optional<E> TryTake()
    {
        const std::optional<E> value = ParseEnum<E>(Peek());
        if (value)
            ++_next;
        return value;
    }

    template <NamedEnum E>
    E Take()
    {
        if (const std::optional<E> value = TryTake<E>())
            return *value;
        Refuse(Format("a name such as {0}", EnumValues<E>().back()));
    }

    /// The names up to the next other word.
    template <NamedEnum E>
    std::vector<E> TakeAll()
    {
        std::vector<E> values;
        while (const std::optional<E> value = TryTake<E>())
            values.push_back(*value);
        return values;
    }

    [[noreturn]] void Refuse(std::string_view expected) const;

private:
    std::string_view Peek() const;
    std::optional<Core::CellPos> PeekPair(char separator) const;

    std::vector<std::string> _words;
    size_t _next = 0;
};

/// As TakeCell and TakeArea read them.
std::string CellWord(Core::CellPos cell);
std::string AreaWords(Core::CellRect area);
} // namespace Pourwell::Authoring

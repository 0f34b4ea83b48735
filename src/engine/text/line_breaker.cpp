#include "engine/text/line_breaker.h"

#include "base/strings.h"

namespace Pourwell
{
namespace
{
constexpr char32_t NoBreakSpace = U'\u00A0';
/// Closing punctuation, small kana, the long vowel mark and iteration marks: they never begin a line.
constexpr std::u32string_view NeverFirst =
    U"、。，．・：；！？）」』】〕〉》］｝〟ー々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"…‥～〜％,.!?):;%";
/// Opening brackets: they never end a line.
constexpr std::u32string_view NeverLast = U"（「『【〔〈《［｛〝(";
/// A phrase ends after these, where the next character may begin a line.
constexpr std::u32string_view EndsPhrase = U"、。，．・：；！？）」』】〕〉》］｝〟…‥,.!?):;";
/// Hiragana that stand alone as particles. Another one between two kanji is the first word's ending, as in 受け取る.
constexpr std::u32string_view Particles = U"をがにはでとへのもやか";

/// What a character is for finding where Japanese phrases begin and end.
enum class Script
{
    Space,
    Hiragana,
    Katakana,
    Kanji,
    Punctuation,
    /// Letters, digits and the signs between them, as in "1x1" or "Lv.3", which keep their spaces' breaks.
    Latin
};

/// Where a line may end, from the best place to the last resort.
enum class Break
{
    Never,
    /// Between two characters of one run of kana or kanji.
    WithinWord,
    /// Where one run of kanji, kana or Latin meets another inside a phrase, as before a particle or in バナー広告.
    BetweenWords,
    /// At a space, after punctuation, or where a new phrase begins.
    BetweenPhrases
};

bool IsBreakingSpace(char32_t character)
{
    return character != NoBreakSpace && IsWhiteSpace(character);
}

bool IsOneOf(char32_t character, std::u32string_view set)
{
    return set.find(character) != std::u32string_view::npos;
}

/// Kana, ideographs and full-width forms. Korean is written with spaces and breaks at them.
bool IsWrittenWithoutSpaces(char32_t character)
{
    return (character >= U'\u3001' && character <= U'\u30FF') || (character >= U'\u31F0' && character <= U'\u31FF') ||
           (character >= U'\u3400' && character <= U'\u9FFF') || (character >= U'\uF900' && character <= U'\uFAFF') ||
           (character >= U'\uFF01' && character <= U'\uFF9F');
}

bool IsFullWidthLetterOrDigit(char32_t character)
{
    return (character >= U'\uFF10' && character <= U'\uFF19') || (character >= U'\uFF21' && character <= U'\uFF3A') ||
           (character >= U'\uFF41' && character <= U'\uFF5A');
}

Script ScriptOf(char32_t character)
{
    if (IsBreakingSpace(character))
        return Script::Space;
    if ((character >= U'\u3041' && character <= U'\u3096') || (character >= U'\u309D' && character <= U'\u309F'))
        return Script::Hiragana;
    if ((character >= U'\u30A1' && character <= U'\u30FA') || (character >= U'\u30FC' && character <= U'\u30FF') ||
        (character >= U'\u31F0' && character <= U'\u31FF') || (character >= U'\uFF66' && character <= U'\uFF9F'))
        return Script::Katakana;
    if ((character >= U'\u3005' && character <= U'\u3007') || (character >= U'\u3400' && character <= U'\u9FFF') ||
        (character >= U'\uF900' && character <= U'\uFAFF'))
        return Script::Kanji;
    if (IsFullWidthLetterOrDigit(character) || !IsWrittenWithoutSpaces(character))
        return Script::Latin;
    return Script::Punctuation;
}

bool IsWord(Script script)
{
    return script == Script::Kanji || script == Script::Katakana;
}

/// A single hiragana between two kanji that is no particle, as the け of 受け取る.
bool IsInnerEnding(std::span<const TextGlyph> glyphs, int hiragana)
{
    return hiragana > 0 && ScriptOf(glyphs[hiragana - 1].character) == Script::Kanji &&
           !IsOneOf(glyphs[hiragana].character, Particles);
}

/// Whether, and how well, a line may end between the glyph before `next` and `next`.
Break BreakBefore(std::span<const TextGlyph> glyphs, int next)
{
    const char32_t before = glyphs[next - 1].character;
    const char32_t after = glyphs[next].character;
    if (IsBreakingSpace(before))
        return Break::BetweenPhrases;
    if (IsOneOf(after, NeverFirst) || IsOneOf(before, NeverLast))
        return Break::Never;
    if (before == U'-' && after >= U'A')
        return Break::BetweenPhrases;
    if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after))
        return Break::Never;

    const Script scriptBefore = ScriptOf(before);
    const Script scriptAfter = ScriptOf(after);
    if (IsOneOf(before, EndsPhrase) || IsOneOf(after, NeverLast))
        return Break::BetweenPhrases;
    if (scriptBefore == Script::Hiragana && (IsWord(scriptAfter) || scriptAfter == Script::Latin))
    {
        const bool endsAWord = scriptAfter == Script::Kanji && IsInnerEnding(glyphs, next - 1);
        return endsAWord ? Break::BetweenWords : Break::BetweenPhrases;
    }
    return scriptBefore == scriptAfter ? Break::WithinWord : Break::BetweenWords;
}

/// The width of the phrase that begins at a glyph, without the spaces after it.
float PhraseWidth(std::span<const TextGlyph> glyphs, int first)
{
    float width = 0.0f;
    float pen = 0.0f;
    for (int index = first; index < CountOf(glyphs); ++index)
    {
        const char32_t character = glyphs[index].character;
        if (character == U'\n' || (index > first && BreakBefore(glyphs, index) == Break::BetweenPhrases))
            break;
        pen += glyphs[index].box.width;
        if (!IsBreakingSpace(character))
            width = pen;
    }
    return width;
}

/// A line that ends after punctuation is preferred to a longer one that ends between phrases, down to this share of
/// the line's width.
constexpr float PunctuationFill = 0.5f;

/// The places where the line could have ended so far: the line as it stood before each.
class BreakChoices
{
public:
    void Offer(Break kind, const TextLine& line, std::span<const TextGlyph> glyphs)
    {
        TextLine splitting = line;
        splitting.splitsWord = true;
        switch (kind)
        {
        case Break::Never:
            break;
        case Break::WithinWord:
            _withinWord = splitting;
            break;
        case Break::BetweenWords:
            _betweenWords = splitting;
            break;
        case Break::BetweenPhrases:
            _betweenPhrases = line;
            if (IsOneOf(glyphs[line.end - 1].character, EndsPhrase))
                _afterPunctuation = line;
            _betweenWords.reset();
            _withinWord.reset();
            break;
        }
    }

    /// Before the last phrase when that phrase fits on a line of its own, or after the last punctuation when that fills
    /// the line well enough; otherwise at the best place inside the last phrase, between two of its words or else two
    /// of its characters; nothing when there is no place.
    std::optional<TextLine> Best(std::span<const TextGlyph> glyphs, float maxWidth) const
    {
        const std::optional<TextLine>& insidePhrase = _betweenWords ? _betweenWords : _withinWord;
        if (!_betweenPhrases || (insidePhrase && PhraseWidth(glyphs, _betweenPhrases->end) > maxWidth))
            return insidePhrase;
        if (_afterPunctuation && _afterPunctuation->width >= maxWidth * PunctuationFill)
            return _afterPunctuation;
        return _betweenPhrases;
    }

private:
    std::optional<TextLine> _betweenPhrases;
    std::optional<TextLine> _afterPunctuation;
    /// Only those after the last place between phrases.
    std::optional<TextLine> _betweenWords;
    std::optional<TextLine> _withinWord;
};

TextLine TakeLine(std::span<const TextGlyph> glyphs, int first, float maxWidth)
{
    TextLine line{.first = first, .end = first};
    BreakChoices choices;
    float pen = 0.0f;
    while (line.end < CountOf(glyphs))
    {
        const TextGlyph& glyph = glyphs[line.end];
        const bool isSpace = IsBreakingSpace(glyph.character);
        if (!isSpace && line.width > 0.0f)
        {
            choices.Offer(BreakBefore(glyphs, line.end), line, glyphs);
            if (pen + glyph.box.width > maxWidth)
            {
                TextLine splitting = line;
                splitting.splitsWord = true;
                return choices.Best(glyphs, maxWidth).value_or(splitting);
            }
        }
        ++line.end;
        pen += glyph.box.width;
        line.fontSize = std::max(line.fontSize, glyph.fontSize);
        if (glyph.character == U'\n')
            break;
        if (!isSpace)
            line.width = pen;
    }
    return line;
}
} // namespace

std::vector<TextLine> BreakLines(std::span<const TextGlyph> glyphs, float maxWidth)
{
    std::vector<TextLine> lines{TakeLine(glyphs, 0, maxWidth)};
    while (lines.back().end < CountOf(glyphs))
        lines.push_back(TakeLine(glyphs, lines.back().end, maxWidth));
    if (!glyphs.empty() && glyphs.back().character == U'\n')
        lines.push_back({.first = CountOf(glyphs), .end = CountOf(glyphs)});
    return lines;
}
} // namespace Pourwell

/*
 * Checks text from markup to pixels: line breaking, automatic sizing, cutting, tags, styles,
 * carets, font choice and outlines. Most tests build a TextLayout and compare its glyphs, which
 * Lines() turns into a string with visible breaks. BoxFor() measures a sample text to get the box
 * width, so the expectations do not depend on the font's exact metrics. The last test draws a
 * WorldText and reads colours back.
 */
#include "base/strings.h"
#include "engine/system/failed_lookups.h"
#include "engine/text/fonts.h"
#include "engine/text/world_text.h"
#include "support/engine/drawing_test.h"

namespace Pourwell
{
namespace
{
using TextTest = EngineTest;
using TextDrawingTest = DrawingTest;

// Far larger than any text laid out in it here, so neither wrapping nor shrinking takes part in
// those results.
constexpr Rect Roomy{0.0f, 0.0f, 1000.0f, 1000.0f};

/// The characters, with a bar between lines.
std::string Lines(const TextLayout& layout)
{
    std::u32string text;
    int line = 0;
    for (const TextGlyph& glyph : layout.Glyphs())
    {
        text.append(glyph.line - std::exchange(line, glyph.line), U'|');
        text.push_back(glyph.character);
    }
    return ToUtf8(text);
}

// The box is exactly as wide and high as the text in the default format, so that text just fits
// and one more visible character does not.
Rect BoxFor(std::string_view text)
{
    return Rect::FromMinMax({}, TextLayout::Measure(text, {}));
}

TEST_F(TextTest, BreaksLinesAsEachScriptDoes)
{
    struct Case
    {
        const char* text;
        const char* widestLine;
        const char* lines;
    };

    // The space at a break stays on the upper line and may hang over the edge: "one two " goes
    // into a box measured for "one two". A word without spaces is split where it must be. In the
    // Japanese row う moves down too, because 。 may not begin a line.
    const Case cases[] = {
        {"one two three", "one two", "one two |three"},
        {"a\n\nb", "wide", "a\n|\n|b"},
        {"mmmmm", "mm", "mm|mm|m"},
        {"다음 단계로", "다음 단계", "다음 |단계로"},
        {"あいう。え", "あいう", "あい|う。え"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Lines(TextLayout(test.text, {}, BoxFor(test.widestLine))), test.lines);
}

TEST_F(TextTest, BreaksJapaneseBetweenPhrases)
{
    struct Case
    {
        const char* text;
        const char* widestLine;
        const char* lines;
    };

    // The middle text sets the width and often ends inside a phrase. In the first row one kanji of
    // 花火 would still fit, yet the break falls before the whole word.
    const Case cases[] = {
        // A run of kanji or katakana stays whole, with the hiragana that follow it.
        {"レベルをクリアして花火を集めよう！", "レベルをクリアして花", "レベルをクリアして|花火を集めよう！"},
        {"失敗すると倍率がリセット！", "失敗すると倍率がリ", "失敗すると倍率が|リセット！"},
        {"ライバルより先に目標に届けば勝ち！", "ライバルより先に目標に届けば勝", "ライバルより先に目標に届けば|勝ち！"},
        {"上位に入って豪華報酬をゲット！", "上位に入って豪華報", "上位に入って|豪華報酬をゲット！"},
        {"連続クリアで上へ進み", "連続クリ", "連続|クリアで|上へ進み"},
        // A word's own kana between two kanji is no particle.
        {"報酬を受け取る", "報酬を受け", "報酬を|受け取る"},
        {"全画面広告とバナー広告を削除", "全画面広告とバナー広", "全画面広告と|バナー広告を削除"},
        // Punctuation ends a phrase; an opening bracket begins one.
        {"接続を確認して、もう一度", "接続を確認して、も", "接続を確認して、|もう一度"},
        {"あいうえ「お」", "あいうえ「", "あいうえ|「お」"},
        // A line ends after punctuation rather than at a later phrase while that fills half the line.
        {"リフトの上を空けると、隠れたブロックが上がります。", "リフトの上を空けると、隠れた",
         "リフトの上を空けると、|隠れたブロックが上がります。"},
        {"はい、ブロックを完成させて", "はい、ブロックを完成", "はい、ブロックを|完成させて"},
        // A phrase too long for a line fills it, and is broken where no closing mark or small kana begins a line.
        {"コンティニューキャンペーン", "コンティ", "コンティ|ニュー|キャン|ペーン"},
        {"あいうえおコンティニューキャンペーン", "あいうえおコンティニュ", "あいうえおコンティ|ニューキャンペーン"},
        // Latin words and numbers keep their spaces' breaks and stay whole.
        {"このGoogle/Appleアカウントには", "このGoogle/Appleアカウ", "このGoogle/Apple|アカウントには"},
        {"ブロックを1x1マスに分けます。", "ブロックを1x1マ", "ブロックを|1x1マスに|分けます。"},
        {"ようこそ Otter Pals", "ようこそ Otter", "ようこそ Otter |Pals"},
        {"賞金2000コインを山分け", "賞金2000コイ", "賞金2000|コインを|山分け"},
        // Korean breaks at spaces, and a word longer than a line where it must.
        {"같은 색의 모든 블록으로", "같은 색의 모든", "같은 색의 모든 |블록으로"},
        {"가나다라마바사", "가나다", "가나다|라마바|사"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Lines(TextLayout(test.text, {}, BoxFor(test.widestLine))), test.lines) << test.text;
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFitsWithoutSplittingAWord)
{
    const TextFormat format{.fontSize = 72.0f, .autoSize = true, .minFontSize = 10.0f};
    // The box has the word's width at the default size and plenty of height. A larger size would
    // fit only by splitting the word over lines, so the search must come down to about the
    // default.
    const TextLayout layout("Continue", format, {0.0f, 0.0f, BoxFor("Continue").width, 500.0f});
    EXPECT_NEAR(layout.FontSize(), TextFormat().fontSize, 0.2f);
    EXPECT_EQ(layout.LineCount(), 1);
    // With room to spare, the format's own size is the upper limit.
    EXPECT_EQ(TextLayout("Continue", format, Roomy).FontSize(), 72.0f);

    // A Japanese word is no more split than a Latin one, while a smaller size keeps it whole.
    const TextLayout claim("受け取る", format, {0.0f, 0.0f, BoxFor("受け取").width, 500.0f});
    EXPECT_EQ(claim.LineCount(), 1);
    // Three of the four characters set the width, so the whole word needs about 3/4 of the default
    // size; 0.76 leaves a little tolerance.
    EXPECT_LE(claim.FontSize(), TextFormat().fontSize * 0.76f);

    // An empty box cannot push the size below the minimum. The text stays at 10 and reports that
    // it overflows.
    const TextLayout squeezed("Continue", format, {});
    EXPECT_FLOAT_EQ(squeezed.FontSize(), 10.0f);
    EXPECT_TRUE(squeezed.Overflows());
}

TEST_F(TextTest, TextThatDoesNotFitIsCut)
{
    // The small margin keeps rounding from deciding whether the sample itself fits.
    const Rect box = BoxFor("Long na…").Expanded(0.5f);
    // Without wrapping, the cut may fall inside a word. With wrapping, "nameless" would go to a
    // second line for which the box has no height, so the text ends after "Long" and its trailing
    // space goes too. Text that fits gets no ellipsis.
    EXPECT_EQ(Lines({"Long nameless", {.wrap = false, .overflow = TextOverflow::Ellipsis}, box}), "Long na…");
    EXPECT_EQ(Lines({"Long nameless", {.overflow = TextOverflow::Ellipsis}, box}), "Long…");
    EXPECT_EQ(Lines({"Long nameless", {.overflow = TextOverflow::Truncate}, box}), "Long");
    EXPECT_EQ(Lines({"Long", {.overflow = TextOverflow::Ellipsis}, box}), "Long");
}

TEST_F(TextTest, KnownTagsAreReadAndAllElseIsText)
{
    // A closing tag without its opening one disappears, while an unknown name or an unusable value
    // leaves the tag standing as text. Within noparse even known tags are text. A byte that is not
    // valid UTF-8 becomes the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><s>b</s></color>", "ab"},
        {"1 < 2 <x> <color=nope> <size=>", "1 < 2 <x> <color=nope> <size=>"},
        {"<noparse><b>a</b></noparse><b>b", "<b>a</b>b"},
        {"<font=\"Any\" material=\"Any Outline Red\">a</font><br>", "a\n"},
        {"\xff<", "\uFFFD<"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(TextLayout::StripMarkup(text), plain);
    EXPECT_EQ(Lines({"<b>a", {.markup = false}, Roomy}), "<b>a");
}

TEST_F(TextTest, TagsNest)
{
    const TextLayout layout("<color=#f00>a<size=50%><color=blue>b</color></size><material=Gold>c", {}, Roomy);
    const std::vector<TextGlyph>& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(glyphs[1].fontSize * 2.0f, glyphs[2].fontSize);
    // Closing the inner colour returns to the enclosing red, not to the default, and the material
    // changes the outline without touching the colour.
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[2].style.outlineColor, Color::Hex(0xc97a0c));
}

TEST_F(TextTest, MarkupSizesFollowTheCopysOwnScale)
{
    // Copy written for a 24-unit line, shown on a 48-unit one: its 30 stays larger than the line, as meant.
    const TextFormat format{.fontSize = 48.0f, .markupSizeScale = 2.0f};
    // Absolute and relative sizes are scaled, percentages are not: 30 * 2 = 60, 48 + 6 * 2 = 60,
    // and half of 48 is 24.
    const TextLayout layout("a<size=30>b</size><size=+6>c</size><size=50%>d", format, Roomy);
    const std::vector<TextGlyph>& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(glyphs[0].fontSize, 48.0f);
    EXPECT_FLOAT_EQ(glyphs[1].fontSize, 60.0f);
    EXPECT_FLOAT_EQ(glyphs[2].fontSize, 60.0f);
    EXPECT_FLOAT_EQ(glyphs[3].fontSize, 24.0f);

    // Without a scale given, the 30 is taken as it stands.
    const TextLayout plain("a<size=30>b", {.fontSize = 48.0f}, Roomy);
    EXPECT_FLOAT_EQ(plain.Glyphs()[1].fontSize, 30.0f);
}

TEST_F(TextTest, StylesAreFoundByTheEndOfAMaterialPath)
{
    EXPECT_EQ(TextStyle::Named("Fonts/Round Outline Green").outlineColor, Color::Hex(0x2e7d1f));
    // A path that names no style gives the default and is not recorded as a miss. An ending that
    // looks like a style but is unknown is recorded.
    EXPECT_EQ(TextStyle::Named("Fonts/Round"), TextStyle());
    EXPECT_TRUE(FailedLookups::All().empty());
    TextStyle::Named("Fonts/Round Outline Unheard");
    EXPECT_EQ(FailedLookups::Take().size(), 1u);
}

TEST_F(TextTest, CaretsAndPointsAgreeAcrossScriptsAndLines)
{
    const TextLayout layout("a한\n語\n", {}, Roomy);
    // Offsets count UTF-8 bytes, and these are the character boundaries: a takes one byte, 한 and 語
    // three each, a line feed one. Offset 9 is the empty line after the last line feed.
    for (const int offset : {0, 1, 4, 5, 8, 9})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // Shape 0 stands for "nothing to draw" and belongs to line feeds alone in this text.
    for (const TextGlyph& glyph : layout.Glyphs())
        EXPECT_EQ(glyph.shape == 0, glyph.character == U'\n');
}

TEST_F(TextTest, EmojiThatPlayersWriteAreDrawnAndWhatOnlyJoinsOrColoursThemIsNot)
{
    const TextLayout layout("a😀❤️👍🏽👨‍👧★", {}, Roomy);
    std::vector<int> fonts;
    for (const TextGlyph& glyph : layout.Glyphs())
    {
        fonts.push_back(glyph.font);
        if (glyph.font != Fonts::None)
            EXPECT_NE(glyph.shape, 0u) << "no empty box for " << ToUtf8(std::u32string(1, glyph.character));
    }
    using namespace Fonts;
    // One entry per code point. The three None entries are the variation selector after the heart,
    // the skin tone after the thumb and the joiner between man and girl, so the last two are drawn
    // as separate figures. The star is found in the primary font.
    const std::vector<int> expected{Primary, Symbols, Symbols, None, Symbols, None, Symbols, None, Symbols, Primary};
    EXPECT_EQ(fonts, expected);
}

TEST_F(TextDrawingTest, AnOutlineSurroundsALetterAndFollowsChanges)
{
    WorldText& text = _root.Add<WorldText>(TextFormat{.fontSize = 8.0f, .wrap = false});
    text.SetText("I");
    EXPECT_EQ(ColorAt({}), Color::White().ToBytes());
    // This point lies beside the stem, so it shows the background until an outline covers it.
    EXPECT_EQ(ColorAt({0.9f, 0.0f}), Color::Black().ToBytes());

    // Changing the format in place must be enough for the next drawing to show it, without setting
    // the text again.
    text.EditFormat().style = TextStyle::Outlined(Color::Hex(0xff0000));
    EXPECT_EQ(ColorAt({}), Color::White().ToBytes());
    EXPECT_EQ(ColorAt({0.9f, 0.0f}), Color::Hex(0xff0000).ToBytes());
    EXPECT_EQ(ColorAt({1.6f, 0.0f}), Color::Black().ToBytes());

    text.SetText("O");
    // The middle of an O is its hole, so the background shows there, which proves that the new
    // letter replaced the old one.
    EXPECT_EQ(ColorAt({}), Color::Black().ToBytes());
    EXPECT_EQ(_window.Stats().textureUploads, 1);
}
} // namespace
} // namespace Pourwell

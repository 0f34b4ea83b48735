/*
 * Checks the rows that DevTabBuilder makes through an IDevRowFactory: what fields accept and
 * commit, how a toggle follows its model, and whether labels, buttons and subtitles fit their
 * slabs. RowFactory builds real rows under the parent it is given and keeps the field rows and the
 * status messages, which the tests read back. The layout tests build their rows first and then
 * compare world rects and the font size that the layout ended up with.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "support/engine/canvas_test.h"
#include "ui/dev/dev_rows.h"
#include "ui/dev/dev_tab_builder.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
/// The developer popup's part in the rows: it makes them under one page and keeps what the status line shows.
class RowFactory final : public IDevRowFactory
{
public:
    explicit RowFactory(UiRect& page) : page(page) {}

    Ref<DevRowSection> SpawnSection(UiRect& parent) override { return DevRowSection::Build(parent); }
    Ref<DevRowLabel> SpawnLabel(UiRect& parent) override { return DevRowLabel::Build(parent); }
    Ref<DevRowButton> SpawnButtons(UiRect& parent) override { return DevRowButton::Build(parent); }
    Ref<DevRowToggle> SpawnToggle(UiRect& parent) override { return DevRowToggle::Build(parent); }
    Ref<DevRowIntField> SpawnIntField(UiRect& parent) override
    {
        // Number and text rows both come through here, as the tests find the rows of
        // builder.TextField in this list too. Indices follow the order in which the fields are
        // built.
        return fields.emplace_back(DevRowIntField::Build(parent));
    }
    // The tests look at the rows directly, so tracking has nothing to do here.
    void TrackLabel(const Ref<DevRowLabel>&) override {}
    void TrackIntField(const Ref<DevRowIntField>&) override {}
    void ShowStatus(DevStatusKind kind, const std::string& message) override { statuses.emplace_back(kind, message); }

    UiRect& page;
    std::vector<Ref<DevRowIntField>> fields;
    std::vector<std::pair<DevStatusKind, std::string>> statuses;
};

class DevRowsTest : public CanvasTest
{
protected:
    UiRect& page = Canvas::Create("Screen").GetRect();
    // The factory keeps a reference to the page and the builder is given both, so page, factory
    // and builder must stay declared in this order.
    RowFactory factory{page};
    DevTabBuilder builder{factory, page};

    DevRowIntField& Field(std::size_t index = 0) const { return *factory.fields.at(index); }
    // Replaces the whole text at once, as a paste would, while OnText types at the caret or over
    // the selection.
    static void Type(DevRowIntField& field, std::string_view text) { field.Field().SetText(text); }
};

TEST_F(DevRowsTest, AnIntFieldKeepsToItsBoundsAndTellsWhatItRefuses)
{
    std::vector<int> applied;
    // The bounds are given as 10 and 1 with a step of 0. The field puts them in order, so the
    // start value 50 comes down to 10, and a step down still moves it to 9.
    builder.IntField("Level", {}, 50, 10, 1, 0, [&](int value) { applied.push_back(value); });
    DevRowIntField& field = Field();
    EXPECT_EQ(field.Field().Text(), "10");
    // Bringing the first value into range does not count as an edit.
    EXPECT_FALSE(field.IsDirty());

    field.Adjust(-1);
    EXPECT_EQ(field.Field().Text(), "9");
    EXPECT_TRUE(field.IsDirty());

    // An empty text and a lone minus sign are no numbers and share one message. 150 is a number
    // but out of range, and its message names the bounds in ascending order.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "숫자를 입력해 주세요"}, {"-", "숫자를 입력해 주세요"}, {"150", "1~10 범위로 입력해 주세요"}};
    for (const auto& [text, message] : refused)
    {
        Type(field, text);
        // Stepping comes before applying to show that a refused text is neither replaced nor
        // quietly clamped: 150 stays 150 and does not become 10.
        field.Adjust(1);
        EXPECT_EQ(field.Field().Text(), text) << "the steps leave what is not a number in range alone";
        field.Apply();
        EXPECT_EQ(factory.statuses.back(), std::pair(DevStatusKind::Warn, message)) << text;
    }
    // No refused text may reach the callback, not even as a corrected value.
    EXPECT_TRUE(applied.empty());

    Type(field, "7");
    field.Apply();
    EXPECT_EQ(applied, std::vector{7});
    EXPECT_FALSE(field.IsDirty());
}

TEST_F(DevRowsTest, AnIntFieldStillTellsWhatItRefusesOnceItsTabIsBuilt)
{
    // The menu builds a tab with a builder of its own that is gone by the time the player types.
    auto tabBuilder = std::make_unique<DevTabBuilder>(factory, page);
    tabBuilder->IntField("Level", {}, 5, 1, 10, 1, [](int) {});
    // Destroying the builder first proves that the row reaches ShowStatus without it. A callback
    // that kept a reference to the builder would dangle here.
    tabBuilder.reset();
    Type(Field(), "-");
    Field().Apply();
    EXPECT_EQ(factory.statuses.back(), std::pair(DevStatusKind::Warn, std::string("숫자를 입력해 주세요")));
}

TEST_F(DevRowsTest, AStepNeverPassesTheBoundsOrOverflows)
{
    builder.IntField("Gold", {}, 95, 0, 100, 10, nullptr);
    // 95 + 10 would be 105, so the step stops at the upper bound of 100.
    Field().Adjust(10);
    EXPECT_EQ(Field().Field().Text(), "100");

    // Adding 100 to MaxInt overflows a signed int, which is undefined in C++, so the limit has to
    // be applied without ever forming that sum as an int.
    builder.IntField("Huge", {}, MaxInt, 0, MaxInt, 100, nullptr);
    Field(1).Adjust(100);
    EXPECT_EQ(Field(1).Field().Text(), Format("{0}", MaxInt));
}

TEST_F(DevRowsTest, ANumberFieldTakesANumberOnly)
{
    builder.IntField("Gold", {}, 10, -100, 100000, 1, [](int) {});
    builder.TextField("Campaign", {}, {}, [](const std::string&) {});
    TextField& number = Field(0).Field();
    number.Focus();
    // Selects the whole "10", so the first digit typed replaces it. Then "4" and "2" are taken
    // while "x", the Hangul syllable and the space are dropped, which leaves "42".
    number.Select(0, 2);
    for (const std::string_view typed : {"4", "x", "2", "한", " "})
        number.OnText(std::string(typed));
    EXPECT_EQ(number.Text(), "42");
    // Puts the caret between 4 and 2. The minus sign is dropped there because it is not at the
    // start, and 7 goes in at the same place, giving "472".
    number.Select(1, 1);
    number.OnText("-");
    number.OnText("7");
    EXPECT_EQ(number.Text(), "472") << "what is dropped leaves the caret where it was";

    Type(Field(0), "-3a0");
    EXPECT_EQ(number.Text(), "-30") << "a minus sign is kept at the start only, as a paste shows";

    TextField& text = Field(1).Field();
    Type(Field(1), "test_a 1");
    EXPECT_EQ(text.Text(), "test_a 1") << "a text field takes any text";
}

TEST_F(DevRowsTest, ATextFieldCommitsItsTrimmedText)
{
    std::string applied;
    builder.TextField("Campaign", {}, "old", [&](const std::string& text) { applied = text; });
    Type(Field(), "  test_a ");
    EXPECT_TRUE(Field().IsDirty());
    // The spaces at both ends are trimmed before the callback gets the text, and committing clears
    // the dirty mark.
    Field().ApplyText();
    EXPECT_EQ(applied, "test_a");
    EXPECT_FALSE(Field().IsDirty());
}

TEST_F(DevRowsTest, AFieldsHintAndATimeTypedInItShowWholeAtTheirOwnSize)
{
    builder.TextField("시각 지정", "yyyy-MM-dd HH:mm (기기 로컬) · 끝에 Z를 붙이면 UTC", "2026-12-30 05:11",
                      [](const std::string&) {});
    builder.IntField("레벨", "이동할 레벨 번호", 5, 1, 200, 1, [](int) {});
    // Index 0 is the text row and index 1 the number row, in the order they were built above.
    for (const std::size_t index : {0, 1})
    {
        const Ref<Label> hint = Field(index).Object().Find<Label>("Subtitle");
        ASSERT_TRUE(hint);
        // The layout may shrink a text to fit, so comparing the laid-out font size with the
        // label's own size shows whether it did.
        EXPECT_EQ(hint->LaidOut().FontSize(), hint->FontSize()) << hint->Text() << " is not shrunk to fit";
        const Rect hintRect = hint->GetRect().WorldRect();
        const Rect nameRect = Field(index).Object().Find<Label>("Name")->GetRect().WorldRect();
        EXPECT_LE(hintRect.XMax(), Field(index).GetRect().WorldRect().XMax()) << "the hint stays on its row";
        EXPECT_GT(hintRect.x, nameRect.x) << "the hint follows the name";
    }

    const Label& typed = Field(0).Field().TextLabel();
    // The width the text asks for is measured against the viewport that shows it. A wider text
    // would be cut off at the edge of the well.
    EXPECT_LE(typed.PreferredWidth(), Field(0).Field().TextViewport().WorldRect().width)
        << "a time in the text field's format fits its well whole";
}

// A slab's face lies within its rim above and its dark lip and shadow below, which the art draws at these heights,
// squeezed alike on a slab shorter than the art's borders.
constexpr float SlabRimAbove = 9.0f;
constexpr float SlabLipBelow = 36.0f;
constexpr float SlabBorders = 228.0f;

/// Whether a part of a row, shown by its name, lies on the face of the row's slab.
testing::AssertionResult OnTheSlabsFace(const SceneObject& row, const Rect& part, const std::string& name)
{
    const Rect slab = row.Get<UiRect>()->WorldRect();
    // A slab lower than its borders draws them squeezed. At a height of 114 the factor is 114 /
    // 228 = 0.5, so the lip takes 18 units and the rim 4.5. From 228 up the factor stays at 1.
    const float squeeze = std::min(1.0f, slab.height / SlabBorders);
    // World y grows upwards, so y is the lower edge, checked against the lip, and YMax the upper
    // edge, checked against the rim.
    if (part.y < slab.y + SlabLipBelow * squeeze)
        return testing::AssertionFailure() << name << " reaches down onto the slab's lip";
    if (part.YMax() > slab.YMax() - SlabRimAbove * squeeze)
        return testing::AssertionFailure() << name << " reaches up onto the slab's rim";
    return testing::AssertionSuccess();
}

/// Whether every line of a row's text lies on the face of the row's slab.
testing::AssertionResult OnTheSlabsFace(const SceneObject& row, const Label& label)
{
    // Measures the lines as laid out rather than the label's rect, since text can be smaller than
    // its rect or run out of it. The bounds are local to the label and must be mapped to world
    // space, where the slab is measured.
    return OnTheSlabsFace(row, label.Object().WorldMatrix().MapRect(label.LaidOut().Bounds()), label.Text());
}

// A name too long for its column takes a second line at its own size, rather than shrink beside the others.
TEST_F(DevRowsTest, ALabelShowsEveryLineOfItsNameAndValueOnTheSlabsFace)
{
    UiRect& viewport = Kit::Fill(page, "Viewport");
    const ScrollView& list = Kit::ScrollList(viewport, 12, {0, 12, 0, 24});
    // A builder of its own, because these rows go into the content of the scroll list and not
    // straight under the page. The factory is shared.
    DevTabBuilder listed{factory, *list.Content()};
    // The cases are a short pair, a value of six lines that makes its row tall, and a name too
    // long for one line.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"Gold", "440"},
        {"Team", "user 2187a40905c2 · Lv 1\nenabled True · unlock 80 · loaded True\nteam -\nsent 0 · pending 0\nbank 0"
                 "\nsocket running"},
        {"Social ID (마지막 로그인)", "(없음)"},
    };
    for (const auto& [name, value] : labels)
        listed.Label(name, value, nullptr);
    Step(2);

    const std::vector<SceneObject*> rows = list.Content()->Object().Children();
    ASSERT_EQ(rows.size(), labels.size());
    for (const SceneObject* row : rows)
    {
        const Label& value = *row->FindDescendant("Value")->Get<Label>();
        const Label& name = *row->FindDescendant("Name")->Get<Label>();
        EXPECT_TRUE(OnTheSlabsFace(*row, value));
        EXPECT_TRUE(OnTheSlabsFace(*row, name));
        EXPECT_EQ(name.LaidOut().FontSize(), name.FontSize()) << name.Text() << " is not shrunk";
        // Centres are compared, so the name must stand level with the middle of its value even
        // beside six lines. Half a unit is left for rounding.
        EXPECT_NEAR(name.GetRect().WorldRect().Center().y, value.GetRect().WorldRect().Center().y, 0.5f)
            << "the name stands beside its value";
    }
}

TEST_F(DevRowsTest, AButtonRowShowsAtMostItsSlots)
{
    int pressed = -1;
    std::vector<DevButtonItem> items;
    // Six items are one more than the row has slots, so the last is left out. Each callback copies
    // its index; captured by reference, it would refer to a loop variable that is gone by the time
    // of the tap.
    for (int index = 0; index < 6; ++index)
        items.emplace_back(Format("B{0}", index), [&pressed, index] { pressed = index; });
    builder.Buttons(items);
    const SceneObject& row = *page.Object().FindDescendant("Buttons");
    EXPECT_TRUE(row.TryFindDescendant("Button4"));
    EXPECT_FALSE(row.TryFindDescendant("Button5"));
    Step(1);
    Tap(*row.FindDescendant("Button2"));
    // Slot and item must agree: tapping Button2 runs the callback of the third item.
    EXPECT_EQ(pressed, 2);
}

// A long label takes the room it needs from its shorter neighbours, rather than shrink beside them; labels that all fit
// share the row alike, and labels that cannot all fit shrink alike.
TEST_F(DevRowsTest, AButtonRowGivesALongLabelTheRoomItNeeds)
{
    // One row of buttons and what its layout must keep to.
    struct Case
    {
        std::vector<std::string> labels;
        // Whether every label must keep its own font size. When false, the sizes are held only to
        // the limit on their spread.
        bool fullSize;
        // Whether neighbouring buttons must be equally wide. When false, the widths are not
        // compared.
        bool even;
    };
    const std::vector<Case> cases = {
        {{"이전 레벨", "다음 레벨"}, true, true},
        {{"Remote Config 따라가기", "A 강제", "B 강제"}, true, false},
        {{"Zazezid Azozizur", "Ruruzuza Zirur", "데일리 배송", "리더보드"}, false, false},
        {{"패널 열기 (아이콘 탭과 같은 경로)", "패널 열기 (아이콘 탭과 같은 경로)", "GET /guild 새로고침",
          "해금 (ClearLevel 맞춤)", "튜토리얼 다시 보기"},
         false,
         false},
    };
    // Each case becomes one row, so the index of a row under the page is also the index of its
    // case.
    for (const Case& test : cases)
    {
        std::vector<DevButtonItem> items;
        for (const std::string& label : test.labels)
            items.emplace_back(label, [] {});
        builder.Buttons(items);
    }
    Step(1);

    const std::vector<SceneObject*> rows = page.Object().Children();
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& test = cases[index];
        SCOPED_TRACE(test.labels.front());
        const Rect row = rows[index]->Get<UiRect>()->WorldRect();
        // Empty for the first slot, which has no left neighbour to be compared with.
        std::optional<Rect> previous;
        std::vector<float> sizes;
        for (std::size_t slot = 0; slot < test.labels.size(); ++slot)
        {
            const SceneObject& button = *rows[index]->FindDescendant(Format("Button{0}", slot));
            const Rect rect = button.Get<UiRect>()->WorldRect();
            EXPECT_GE(rect.x, row.x);
            EXPECT_LE(rect.XMax(), row.XMax());
            if (previous)
            {
                EXPECT_GT(rect.x, previous->XMax()) << "the buttons keep apart";
                if (test.even)
                    EXPECT_NEAR(rect.width, previous->width, 0.5f) << "labels that fit share the row alike";
            }
            previous = rect;
            const Label& label = *button.FindDescendant("Text")->Get<Label>();
            sizes.push_back(label.LaidOut().FontSize());
            if (test.fullSize)
                EXPECT_EQ(sizes.back(), label.FontSize()) << label.Text() << " is not shrunk";
        }
        // Labels that must shrink shrink together, but their sizes need not be equal: 30 beside
        // 31.5 passes and 30 beside 32 does not.
        EXPECT_LT(std::ranges::max(sizes) - std::ranges::min(sizes), 2.0f) << "no label shrinks beside the others";
    }
}

// A subtitle too long for one line takes a second one at its own size, rather than shrink to fit.
TEST_F(DevRowsTest, AButtonRowMakesRoomForASubtitleOnlyWhenItHasOne)
{
    const auto noop = [] {};
    // The row without a subtitle comes first, as rows[0], and gives the height that the rows with
    // a subtitle must exceed.
    builder.Buttons({{"Alone", noop}});
    const std::vector<std::string> subtitles = {
        "Below a subtitle",
        "화면 미리 보기 — 노출 조건(횟수·결제 여부)을 건너뛰고 지금 상태(미연동/연동)에 맞는 화면을 연다"};
    for (const std::string& subtitle : subtitles)
        builder.Buttons(subtitle, {{"Under", noop}});
    const std::vector<SceneObject*> rows = page.Object().Children();
    ASSERT_EQ(rows.size(), 1 + subtitles.size());
    Step(1);

    const Rect bare = rows[0]->Get<UiRect>()->WorldRect();
    const Rect alone = rows[0]->FindDescendant("Button0")->Get<UiRect>()->WorldRect();
    // The gap above the button must equal the gap below it. A row that kept room for a missing
    // subtitle would push the button down.
    EXPECT_NEAR(bare.YMax() - alone.YMax(), alone.y - bare.y, 0.5f)
        << "a button alone stands in the middle of its slab";

    for (std::size_t index = 1; index < rows.size(); ++index)
    {
        const Rect titled = rows[index]->Get<UiRect>()->WorldRect();
        const Rect under = rows[index]->FindDescendant("Button0")->Get<UiRect>()->WorldRect();
        const Label& subtitle = *rows[index]->FindDescendant("Subtitle")->Get<Label>();
        SCOPED_TRACE(subtitle.Text());
        // The extent of the laid-out lines in world space, so a second line counts when the text
        // is checked against the button and the slab.
        const Rect text = subtitle.Object().WorldMatrix().MapRect(subtitle.LaidOut().Bounds());
        EXPECT_GT(titled.height, bare.height);
        EXPECT_EQ(subtitle.LaidOut().FontSize(), subtitle.FontSize()) << "the subtitle is not shrunk";
        EXPECT_GE(text.y, under.YMax()) << "the subtitle stands above the buttons";
        EXPECT_TRUE(OnTheSlabsFace(*rows[index], subtitle));
        EXPECT_TRUE(OnTheSlabsFace(*rows[index], under, "the button"));
        EXPECT_LE(text.XMax(), titled.XMax());
    }
}

TEST_F(DevRowsTest, AButtonRowThatCannotBeUsedNowIsGrey)
{
    // The leading false marks the row as unusable. The overload without it, used for the next row,
    // leaves its buttons usable.
    builder.Buttons(false, "Only on a stage of boards", {{"Next board", [] {}}});
    builder.Buttons({{"Clear", [] {}}});
    const std::vector<SceneObject*> rows = page.Object().Children();
    ASSERT_EQ(rows.size(), 2u);
    // Compares sprites by name, as the name tells which tone of slab the button shows.
    const auto slabOf = [](const SceneObject& row) {
        return row.FindDescendant("Button0")->Get<Image>()->GetSprite()->name;
    };
    EXPECT_EQ(slabOf(*rows[0]), Kit::ToneSprite("button", Tone::Grey)->name);
    // Grey is only a look; the button must also refuse input.
    EXPECT_FALSE(rows[0]->FindDescendant("Button0")->Get<UI_Button>()->IsInteractable());
    EXPECT_EQ(slabOf(*rows[1]), Kit::ToneSprite("button", Tone::Green)->name);
}

TEST_F(DevRowsTest, AToggleShowsWhatTheModelHoldsAfterTheWrite)
{
    bool model = false;
    int writes = 0;
    builder.Toggle(
        "Ads", {}, [&] { return model; },
        [&](bool on) {
            ++writes;
            // Only the first write can turn the model on. The calls go true with writes at 1,
            // which gives true, then false, then true with writes at 3, which gives false.
            model = on && writes < 2;
        });
    DevRowToggle& toggle = *page.Object().FindDescendant("Ads")->Get<DevRowToggle>();
    toggle.Toggle();
    EXPECT_TRUE(toggle.IsOn());
    toggle.Toggle();
    toggle.Toggle();
    EXPECT_FALSE(toggle.IsOn()) << "the model refused the last write";
    EXPECT_EQ(writes, 3);
}

TEST_F(DevRowsTest, AToggleShowsItsNameAndSubtitleOnTheSlabsFace)
{
    builder.Toggle("광고 제거", "배너 광고 노출 상태", [] { return false; }, [](bool) {});
    Step(1);
    const SceneObject& row = *page.Object().FindDescendant("광고 제거");
    for (const char* part : {"Name", "Subtitle"})
        EXPECT_TRUE(OnTheSlabsFace(row, *row.FindDescendant(part)->Get<Label>())) << part;
}

TEST_F(DevRowsTest, ASwitchThatCannotBeUsedHereShowsItsStateFadedAndIgnoresTaps)
{
    bool model = true;
    // The trailing false makes the switch unusable. The getter is still read, so the switch shows
    // ON for a model that holds true.
    builder.Toggle("Hide the stage", "Only in a stage", [&] { return model; }, [&](bool on) { model = on; }, false);
    Step(1);
    const Ref<SceneObject> unusable = page.Object().FindDescendant("Hide the stage")->FindDescendant("Switch");
    EXPECT_LT(GroupAlpha::AlphaAt(unusable), 1.0f);
    EXPECT_EQ(unusable->FindDescendant("StateText")->Get<Label>()->Text(), "ON");
    Tap(*unusable);
    // The tap must not reach the setter, which would have written false.
    EXPECT_TRUE(model);

    // The rows of this page are not laid out: the new one lies over the first.
    builder.Toggle("Remove ads", {}, [&] { return model; }, [&](bool on) { model = on; }, true);
    Step(1);
    const Ref<SceneObject> usable = page.Object().FindDescendant("Remove ads")->FindDescendant("Switch");
    EXPECT_FLOAT_EQ(GroupAlpha::AlphaAt(usable), 1.0f);
    Tap(*usable);
    // The same kind of tap does change a usable switch, so the model left alone above is due to
    // the switch and not to a tap that missed.
    EXPECT_FALSE(model);
}
} // namespace
} // namespace Pourwell

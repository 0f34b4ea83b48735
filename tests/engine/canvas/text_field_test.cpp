/*
 * Types into a field through simulated key, text and input method events. A press on the field or
 * Focus begins the editing, and a press elsewhere ends it. Text holds what is committed, while the
 * label also shows what an input method is still composing; the two are compared separately for
 * that reason.
 */
#include "canvas_fixture.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input.h"
#include "engine/system/device.h"

namespace Pourwell
{
class TextFieldTest : public CanvasFixture
{
protected:
    TextField& field = TextField::Build(root.CreateChild("Name").Place({}, {400, 100}), {.align = TextAlign::Left});
};

TEST_F(TextFieldTest, ItIsEditedFromATapUntilAPressElsewhere)
{
    field.Submitted.Add([this](const std::string& text) { trace += "sent " + text; });
    field.EditingEnded.Add([this](const std::string&) { trace += " ended"; });
    // Typed before the field has the focus, so it must not show up later.
    Send(TextTyped{"lost"});
    Tap(field);
    EXPECT_TRUE(Keyboard::IsTextWanted());
    Send(TextTyped{"<b>한글"});
    Send(KeyPressed{Key::Left});
    // Left puts the caret between the two syllables, and Backspace removes the whole one before
    // it, not a single byte of it.
    Send(KeyPressed{Key::Backspace});
    Send(KeyPressed{Key::Enter});
    Tap(Vec2{10, 10});
    Send(TextTyped{"lost"});

    // Enter submits but does not end the editing; the press elsewhere does. The tag is kept and
    // shown as typed characters, not read as markup.
    EXPECT_EQ(trace, "sent <b>글 ended");
    EXPECT_EQ(field.TextLabel().PlainText(), "<b>글");
    EXPECT_FALSE(Keyboard::IsTextWanted());
}

TEST_F(TextFieldTest, AnInputMethodsCompositionShowsAtTheCaretUntilItIsCommitted)
{
    field.SetText("ab");
    Tap(field);
    field.Select(1, 1);
    Send(TextComposed{"하"});
    // A new composition replaces the last one and is not added to it. It shows in the label, while
    // Text stays as it was.
    Send(TextComposed{"한"});
    EXPECT_EQ(field.TextLabel().PlainText(), "a한b");
    EXPECT_EQ(field.Text(), "ab");
    Send(TextTyped{"한"});
    EXPECT_EQ(field.Text(), "a한b");
    EXPECT_EQ(field.TextLabel().PlainText(), "a한b");
    Send(TextComposed{"に"});
    Send(TextComposed{""});
    EXPECT_EQ(field.TextLabel().PlainText(), "a한b");
}

TEST_F(TextFieldTest, WhatIsStillComposedIsPartOfTheTextForAnActionAndAtTheEndOfTheEditing)
{
    field.EditingEnded.Add([this](const std::string& text) { trace += "ended " + text; });
    Tap(field);
    Send(TextTyped{"내일"});
    Send(TextComposed{"봐"});
    field.CommitComposition();
    EXPECT_EQ(field.Text(), "내일봐");
    EXPECT_EQ(Keyboard::CompositionsTaken(), 1);
    // An input method that commits what it was composing as it restarts does not type it twice.
    Send(TextTyped{"봐"});
    // Just the one repeat is swallowed. The same syllable typed later is kept.
    Send(TextTyped{"요 봐"});
    EXPECT_EQ(field.Text(), "내일봐요 봐");

    Send(TextComposed{"하"});
    // Leaving the field while a syllable is composed commits it first, so EditingEnded already
    // receives it.
    Tap(Vec2{10, 10});
    EXPECT_EQ(trace, "ended 내일봐요 봐하");
    EXPECT_EQ(field.TextLabel().PlainText(), "내일봐요 봐하");
}

TEST_F(TextFieldTest, PastesAreFlattenedAndCutToTheLimit)
{
    field.SetCharacterLimit(8).SetText("abcdef");
    field.Focus();
    // The selection runs backwards from 5 to 1. Cutting it leaves "af" with the caret at 1.
    field.Select(5, 1);
    Send(KeyPressed{Key::Cut});
    EXPECT_EQ(Device::Clipboard(), "bcde");

    Device::SetClipboard("1\r\n2\n3😀");
    Send(KeyPressed{Key::Paste});
    // Two of eight characters are taken, so six fit. The line breaks become single spaces, "1 2 3"
    // uses five, and the emoji does not fit into the one left, so it is dropped whole.
    EXPECT_EQ(field.Text(), "a1 2 3f");
    EXPECT_EQ(field.SelectionFocus(), 6);
}

TEST_F(TextFieldTest, ADragSelectsAndALongTextKeepsItsCaretInView)
{
    field.SetText("hello");
    // The drag starts right of the last letter and ends just inside the field's left edge at -200,
    // so it selects from 5 to 0.
    Drag(ScreenCenter + Vec2{150, 0}, ScreenCenter - Vec2{199, 0});
    EXPECT_EQ(field.SelectionAnchor(), 5);
    EXPECT_EQ(field.SelectionFocus(), 0);

    Send(TextTyped{std::string(60, 'w')});
    const Rect caret = field.Object().Find<UiRect>("TextArea/Text/Caret")->ScreenRect();
    EXPECT_TRUE(field.TextViewport().ScreenRect().Contains(caret.Center()));
    // The text is wider than the field, so it has shifted left until the caret at its end sits
    // near the right edge.
    EXPECT_GT(caret.x, ScreenCenter.x + 150);

    // A field destroyed while it is edited must stop asking for the keyboard.
    field.Object().DestroyNow();
    EXPECT_FALSE(Keyboard::IsTextWanted());
}
} // namespace Pourwell

/*
 * Puts the idle character on an "otter" rig and checks which clip and skin the rig ends up with.
 * The tests move the rig's clock, tap the character, or switch its object off and on, then read
 * the rig back.
 */
#include "account/profile/profile_runtime.h"
#include "lobby/ui/ui_lobby_character_idle.h"
#include "support/engine/canvas_test.h"
#include "ui/effects/christmas_theme.h"

namespace Pourwell::Lobby
{
namespace
{
class LobbyCharacterTest : public CanvasTest
{
protected:
    // Declared ahead of the character because members are built in this order and the next line
    // dereferences the rig.
    Ref<UiRig> rig = Canvas::Create("Lobby").GetRect().CreateChild("Otter").Add<UiRig>("otter");
    Ref<UI_LobbyCharacterIdle> otter = rig->Object().Add<UI_LobbyCharacterIdle>(*rig, nullptr);
};

TEST_F(LobbyCharacterTest, IdlesNeverRepeatAndResumeAfterATap)
{
    for (int round = 0; round < 20; ++round)
    {
        const std::string before = rig->ClipName();
        // Steps just over the end of the clip: with 4 s of length and 1 s played, it advances 3.01
        // s.
        rig->Advance(rig->ClipDuration(before) - rig->ClipTime() + 0.01f);
        EXPECT_NE(rig->ClipName(), before);
    }

    otter->OnPointerClick({});
    RunFor(1.0);
    otter->OnPointerClick({});
    EXPECT_EQ(rig->ClipName(), "A_idle3");
    RunFor(0.5);
    EXPECT_NE(rig->ClipName(), "A_idle3");
}

TEST_F(LobbyCharacterTest, WearsTheAvatarsSkinAlsoAtChristmas)
{
    ASSERT_TRUE(Profile::ProfileRuntime::Profile().TrySelectAvatar("avatar_04"));
    otter->WearAvatarSkin("Plaid");
    EXPECT_EQ(rig->SkinName(), "Pink");

    ChristmasTheme::SetSeasonProbe([] { return true; });
    // The season changes under a character already dressed, so switching it off and on makes it
    // dress again.
    otter->SetActive(false);
    otter->SetActive(true);
    EXPECT_TRUE(rig->Attachment("hat")->sprite);
    EXPECT_EQ(rig->SkinName(), "Christmas/Christmas_Pink");
    // CurrentSkin keeps the plain colour while the rig wears its Christmas variant.
    EXPECT_EQ(UI_LobbyCharacterIdle::CurrentSkin(), "Pink");
    otter->WearAvatarSkin("Mint");
    EXPECT_EQ(rig->SkinName(), "Mint");
}

TEST_F(LobbyCharacterTest, EveryColourCanHoldTheBottle)
{
    Rig holder(RigData::Load("otter_items"));
    for (const std::string& colour : rig->SkinNames())
    {
        ASSERT_TRUE(holder.SetSkins({colour, "Item_Bottle"}));
        EXPECT_TRUE(holder.Attachment("head")->sprite) << colour;
        EXPECT_EQ(holder.Attachment("A_Bottle")->sprite->name, "bottle");
    }
}
} // namespace
} // namespace Pourwell::Lobby

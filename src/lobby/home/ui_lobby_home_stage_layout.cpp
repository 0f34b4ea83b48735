/*
 * Creates the parts of the home stage: the wake, the floating otter in its tube with the level
 * label, and, on demand, the update bubble.
 */
#include "lobby/home/ui_lobby_home_stage.h"
#include "lobby/ui/motion/idle_motions.h"
#include "lobby/ui/ui_lobby_character_idle.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
void UI_LobbyHomeStage::BuildLayout()
{
    const Kit::Box tubeBox{{}, {620, 300}};
    Kit::Picture(GetRect(), "Wake", "lobby/wake", {{0, -46}, {800, 300}})
        .GetRect()
        .Add<UI_LobbyFloatBob>(FloatBobSettings{.amplitude = 4, .sideways = 6, .tilt = 0});

    // Tube, otter and label share this parent so that they bob as one; the wake stays outside and
    // moves on its own.
    UiRect& afloat = Kit::Node(GetRect(), "Afloat", tubeBox);
    afloat.Add<UI_LobbyFloatBob>(FloatBobSettings{.amplitude = 9, .tilt = 1.5f});
    // The tube pieces get no sprite until Set; made before and after the character, they enclose
    // it.
    _tubeBack = Kit::Picture(afloat, "TubeBack", {}, tubeBox);

    UiRect& tapEffectAnchor = Kit::Node(afloat, "TapEffectAnchor", {{0, 250}, {}});
    UiRect& character = Kit::Node(afloat, "Character", {{0, 50}, {380, 560}, Anchor::Bottom});
    auto& rig = character.Add<UiRig>("otter");
    rig.SetHitTarget(true);

    _characterTube = Kit::Picture(afloat, "Tube", {}, tubeBox);
    _levelLabel = Kit::Text(afloat, "Level", {}, {{0, -72}, {370, 100}}, 76);
    character.Add<UI_LobbyCharacterIdle>(rig, tapEffectAnchor);
}

void UI_LobbyHomeStage::BuildUpdateBubble()
{
    UiRect& bubble = Kit::SpeechBubble(GetRect(), "UI_LobbyUpdateBubble", {{0, 570}, {420, 130}});
    Kit::Paragraph(bubble, "Text", Kit::Key(LocKey::Update_LobbyBubble), {{0, 4}, {360, 90}}, 52);
    _updateBubble = Kit::MakeButton(bubble);
}
} // namespace Pourwell::Lobby

/*
 * Builds both faces of the play button for one fixed difficulty, and fills the two node lists that
 * Apply later switches between.
 */
#include "game_scene/ui/hud/ui_deep_stage_progress.h"
#include "lobby/home/ui_lobby_play_button_deep_look.h"
#include "lobby/ui/ui_button_press_sink.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
using Core::StageDifficulty;

constexpr Vec2 FlatSize{580.0f, 220.0f};
constexpr Vec2 DeepSize{580.0f, 270.0f};
constexpr float SinkDepth = 16.0f;
constexpr float TrackScale = 1.3f;

Tone ToneOf(StageDifficulty difficulty)
{
    // Any difficulty other than normal and hard comes out red.
    if (difficulty == StageDifficulty::Normal)
        return Tone::Green;
    return difficulty == StageDifficulty::Hard ? Tone::Violet : Tone::Red;
}

/// A tag with a skull over the face's upper edge.
void AddWarning(UiRect& face, StageDifficulty difficulty)
{
    if (difficulty == StageDifficulty::Normal)
        return;
    const bool isHard = difficulty == StageDifficulty::Hard;
    const Kit::Caption caption = Kit::Key(isHard ? LocKey::Lobby_Hard : LocKey::Lobby_SuperHard);
    // The hardest tag is wider and carries a second skull at its right end.
    const Kit::Box box{{0, 46}, {isHard ? 250.0f : 360.0f, 74}, Anchor::Top};
    UiRect& tag = *Kit::Badge(face, "Difficulty", caption, box, ToneOf(difficulty)).GetRect().Parent();
    Kit::Picture(tag, "Skull", "common/skull", {{-44, 2}, {88, 88}, Anchor::Left});
    if (!isHard)
        Kit::Picture(tag, "Skull", "common/skull", {{44, 2}, {88, 88}, Anchor::Right});
}
} // namespace

void UI_LobbyPlayButtonDeepLook::BuildLayout(StageDifficulty difficulty)
{
    const Tone tone = ToneOf(difficulty);
    const SpritePtr slab = Kit::ToneSprite("button", tone);
    const Kit::Caption play = Kit::Key(LocKey::Lobby_Play);

    // The button keeps the deep size under either face. The flat one, 220 high in 270, leaves 25
    // free above and below.
    GetRect().SetSize(DeepSize);
    // The built-in press animation is off because the sink added next answers the press.
    _button = Kit::MakeButton(GetRect()).SetOptions({.pressAnimation = false}).GetButton();
    GetRect().Add<UI_ButtonPressSink>(SinkDepth);

    _flatFace = Kit::Capsule(GetRect(), "FlatFace", slab, {{}, FlatSize});
    Kit::Text(_flatFace->GetRect(), "Text", play, {{0, 12}, {460, 150}}, 112, tone);
    AddWarning(_flatFace->GetRect(), difficulty);
    _flatOnly = {_flatFace->Object()};

    _deepFace = Kit::Capsule(GetRect(), "DeepFace", slab, {{}, FlatSize});
    UiRect& deep = _deepFace->GetRect().SetSize(DeepSize);
    Kit::Text(deep, "Text", play, {{0, 42}, {460, 130}}, 100, tone);
    _progress = Kit::Node(deep, "Progress", {{0, -52}, {}}).Add<Game::UI_DeepStageProgress>();
    // The node has no size of its own, so the track is enlarged by its object's scale.
    _progress->Object().SetLocalScale(TrackScale);
    AddWarning(deep, difficulty);
    _deepOnly = {deep.Object()};
    // The button starts flat, in line with _isDeepLook being false, until Apply is called.
    deep.SetActive(false);
}
} // namespace Pourwell::Lobby

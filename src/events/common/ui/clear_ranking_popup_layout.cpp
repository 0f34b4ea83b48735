#include "engine/animation/particle_emitter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "events/arena/ui/arena_row_view.h"
#include "events/common/ui/clear_ranking_popup.h"
#include "events/leaderboard/ui/leaderboard_podium_view.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "ui/effects/ui_bursts.h"
#include "ui/kit/kit.h"

namespace Pourwell::ClearRanking
{
namespace
{
constexpr float TitleTop = -230.0f;
constexpr float RemainTop = -360.0f;
constexpr float PodiumTop = -420.0f;
constexpr float WeeklyListTop = -800.0f;
constexpr float ArenaListTop = -460.0f;
constexpr float ListBottomMargin = 250.0f;

/// The title ribbon and the time left of one board.
UiRect& BoardHeader(UiRect& parent, std::string name, const Kit::Caption& title, Ref<Label>& remain)
{
    UiRect& root = Kit::Fill(parent, std::move(name));
    Kit::Ribbon(root, "Title", title, {{0, TitleTop}, {760, 150}, Anchor::Top});
    UiRect& pill =
        Kit::Capsule(root, "Remain", Sprites::Find("common/pill"), {{0, RemainTop}, {340, 76}, Anchor::Top}).GetRect();
    Kit::Picture(pill, "Clock", "common/clock", {{-125, 0}, {72, 72}});
    remain = Kit::Text(pill, "Text", "", {{30, 0}, {230, 64}}, 44);
    return root;
}

/// A clipped list that hangs from its top, down to a margin above the prompt; its content holds the rows.
UiRect& List(UiRect& parent, float top, Ref<UiRect>& viewport)
{
    UiRect& list = parent.CreateChild("List");
    list.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f}).SetPivot({0.5f, 1.0f});
    list.SetOffsetMin({-540.0f, ListBottomMargin}).SetOffsetMax({540.0f, top});
    viewport = list.CreateChild("Viewport").Stretch();
    viewport->Add<RectClip>();
    UiRect& content = viewport->CreateChild("Content").StretchAcross(1, 0, 0);
    return content;
}

/// A score on a podium step, under the avatar.
ClearRankingScoreChip ScoreChip(UiRect& step)
{
    UiRect& root = Kit::Capsule(step, "ScoreChip", Sprites::Find("common/pill"), {{0, -150}, {170, 64}}).GetRect();
    return {.Root = root,
            .Icon = Kit::Picture(root, "Icon", "common/star", {{-55, 0}, {48, 48}}),
            .Score = Kit::Text(root, "Score", "", {{20, 0}, {100, 50}}, 36)};
}

/// Stars that the popup sends from the edges of the row that has landed, and a soft glow that it keeps quiet.
Template RankUpStars()
{
    return {"RankUpStars", [](SceneObject& root) {
                root.CreateChild("Fx_Glow").Add<ParticleEmitter>(
                    ParticleSettings{.sprites = {Sprites::Find("particles/sparkle")},
                                     .bursts = {{0.0f, 6}},
                                     .lifetime = {0.4f, 0.6f},
                                     .size = {0.6f, 1.0f}});
                root.CreateChild("Fx_Star").Add<ParticleEmitter>(
                    ParticleSettings{.sprites = {Sprites::Find("particles/star")},
                                     .lifetime = {0.6f, 1.0f},
                                     .size = {0.3f, 0.6f},
                                     .spin = {-240.0f, 240.0f},
                                     .colors = {Color::Hex(0xfff2a8), Color::Hex(0xffd54a)},
                                     .drag = 1.5f,
                                     .sizeOverLife = {{0.6f, 1.0f}, {1.0f, 0.0f}}});
            }};
}
} // namespace

/// A stage's clear shows one of the two boards, so each is built when it is first shown rather than both with the
/// popup.
void ClearRankingPopup::BuildLayout()
{
    _safeArea = Kit::SafeArea(RootRect());
    _dimButton = Kit::MakeButton(Kit::Fill(RootRect(), "RankingContinue"));

    UiRect& prompt = Kit::Node(*_safeArea, "Continue", {{0, 150}, {900, 110}, Anchor::Bottom});
    Kit::Text(prompt, "Text", Kit::Key("Common_TapToContinue"), {{}, {900, 110}}, 64);
    _continueLabel = prompt.Add<GroupAlpha>(0.0f);

    _iconLayer = Kit::Fill(RootRect(), "IconLayer");
    _sparkleEffect = UiParticlePoof::Sparkles();
    _rankUpStarEffect = RankUpStars();
}

void ClearRankingPopup::BuildWeeklyBoard()
{
    _weeklyRoot = BoardHeader(*_safeArea, "WeeklyRoot", Kit::Key("LB_GuideTitle"), _weeklyRemain);
    // Under the prompt, as if it had been built first.
    _weeklyRoot->Object().SetAsFirstSibling();
    _podium = Leaderboard::LeaderboardPodiumView::Create(*_weeklyRoot, {{0, PodiumTop}, {1000, 360}, Anchor::Top});
    for (std::size_t j = 0; j < _podiumScoreChips.size(); ++j)
    {
        if (const Ref<UiRect> step = _podium->Slots()[j].root)
            _podiumScoreChips[j] = ScoreChip(*step);
    }
    _weeklyContent = List(*_weeklyRoot, WeeklyListTop, _weeklyViewport);
    for (int k = 0; k < RowCount; ++k)
        _weeklyRows[k] = Leaderboard::LeaderboardRowView::Create(*_weeklyContent, "Row" + std::to_string(k + 1));
}

void ClearRankingPopup::BuildArenaBoard()
{
    _arenaRoot = BoardHeader(*_safeArea, "ArenaRoot", Kit::Key("Arena_Title"), _arenaRemain);
    _arenaRoot->Object().SetAsFirstSibling();
    _arenaTitle = UiRect::Of(*_arenaRoot->Object().Find("Title"));
    _arenaContent = List(*_arenaRoot, ArenaListTop, _arenaViewport);
    for (int k = 0; k < RowCount; ++k)
        _arenaRows[k] = Arena::ArenaRowView::Create(*_arenaContent, "Row" + std::to_string(k + 1));
}
} // namespace Pourwell::ClearRanking

#include "events/otter_race/ui/otter_race_clear_board.h"

#include "account/profile/profile_name_service.h"
#include "account/profile/profile_runtime.h"
#include "account/profile/profile_service.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/common/ui/otter_race_looks.h"
#include "events/otter_race/otter_race_runtime.h"
#include "localization/loc.h"
#include "ui/clear_slot_waiter.h"
#include "ui/kit/kit.h"

#include <cmath>

namespace Pourwell::OtterRace
{
namespace
{
constexpr Vec2 BoardSize{960.0f, 360.0f};
constexpr float CardsY = -40.0f;
constexpr float CardHeight = 250.0f;

std::string PlayerName()
{
    std::string name;
    Guarded(
        "[OtterRaceClearBoard] player name unavailable", [&] { name = Profile::ProfileRuntime::Names().DisplayName(); },
        LogLevel::Warning);
    return name;
}

SpritePtr PlayerAvatar()
{
    SpritePtr avatar;
    Guarded(
        "[OtterRaceClearBoard] profile unavailable",
        [&] { avatar = Sprites::Find(Profile::ProfileRuntime::Profile().SelectedAvatar().Icon); }, LogLevel::Warning);
    return avatar;
}
} // namespace

OtterRaceClearBoard& OtterRaceClearBoard::Build(UiRect& slot)
{
    UiRect& root = Kit::Card(slot, "OtterRaceBoard", {{}, BoardSize}, Tone::Blue);
    auto& board = root.Add<OtterRaceClearBoard>();
    board._root = root;
    board._group = root.Add<GroupAlpha>();
    board._waiter = root.Add<ClearSlotWaiter>();
    Kit::Text(root, "Title", Kit::Key(LocKey::Otter_Title), {{40, -34}, {420, 60}, Anchor::TopLeft}, 46, Tone::Blue)
        .GetRect()
        .SetPivot({0.0f, 0.5f});
    board._remainingLabel = Kit::Tag(root, "Remaining", "", {{-30, -34}, {220, 56}, Anchor::TopRight}, Tone::Cream);
    for (int lane = 0; lane < OtterRaceConfig::BotCount + 1; ++lane)
    {
        UiRect& card = Kit::Card(root, Format("Card_{0}", lane), {{0, CardsY}, {CardWidth, CardHeight}},
                                 lane == 0 ? Tone::Gold : Tone::Cream);
        Card parts{.root = card};
        parts.medal = Kit::Picture(card, "Medal", "otter_race/place_gold", {{0, -22}, {64, 64}, Anchor::Top}).GetRect();
        parts.rank = Kit::Text(card, "Rank", "", {{0, -44}, {56, 44}, Anchor::Top}, 36);
        parts.avatar = Kit::Picture(card, "Avatar", {}, {{0, 10}, {96, 96}});
        parts.name =
            Kit::Text(card, "Name", "", {{0, -60}, {CardWidth - 10, 40}}, 30, lane == 0 ? Tone::Gold : Tone::Cream);
        parts.progress = Kit::Text(card, "Progress", "", {{0, -100}, {CardWidth - 20, 46}}, 40);
        board._cards.push_back(parts);
    }
    root.Object().SetActive(false);
    return board;
}

void OtterRaceClearBoard::Bind(const std::optional<OtterRaceSnapshot>& snapshot, float startDelay,
                               std::span<IClearSlotPresenter* const> earlier)
{
    Cancel();
    _marked = false;
    _presentation = OtterRaceBoardPresenter::Present(snapshot);
    _root->Object().SetActive(_presentation.IsVisible);
    if (!_presentation.IsVisible)
        return;
    _presenting = true;
    _remainingLabel->SetText(_presentation.RemainingLabel);
    const std::string playerName = PlayerName();
    for (std::size_t lane = 0; lane < _cards.size() && lane < _presentation.Cards.size(); ++lane)
    {
        const OtterRaceBoardCardModel& model = _presentation.Cards[lane];
        Card& card = _cards[lane];
        card.name->SetText(model.IsPlayer ? (playerName.empty() ? Loc::Get(LocKey::Common_You) : playerName)
                                          : model.Name);
        card.avatar->SetSprite(model.IsPlayer
                                   ? PlayerAvatar()
                                   : OtterRaceProfileIcons::Find(Profile::ProfileItemKind::Avatar, model.AvatarId));
        SetRank(card, model.RankBefore);
        SetWins(card, _presentation.PreviousWins[lane], model.Target);
        card.root->SetAnchoredX(SlotX(model.RankBefore));
    }
    _group->SetAlpha(1.0f);
    _waiter->WaitThenStart(earlier, _group.Get(), [this, startDelay] {
        if (startDelay <= 0.0f)
            return Play();
        _fade = Tween::DelayedCall(*this, startDelay, [this] { Play(); }).Unscaled();
    });
}

void OtterRaceClearBoard::Play()
{
    _sequence.Kill();
    for (std::size_t lane = 0; lane < _cards.size() && lane < _presentation.Cards.size(); ++lane)
    {
        const OtterRaceBoardCardModel& model = _presentation.Cards[lane];
        const int from = _presentation.PreviousWins[lane];
        Tween::Value<float>(*this, static_cast<float>(from), static_cast<float>(model.Wins), BoardCountDuration,
                            [this, lane, target = model.Target](float wins) {
                                SetWins(_cards[lane], static_cast<int>(std::nearbyint(wins)), target);
                            })
            .Ease(Ease::Linear)
            .Unscaled();
        if (model.RankBefore != model.RankAfter)
        {
            UiTween::MoveX(*_cards[lane].root, SlotX(model.RankAfter), RankShuffleDuration)
                .Ease(Ease::InOutBack)
                .Delay(BoardCountDuration)
                .Unscaled();
        }
    }
    const bool shuffles = std::ranges::any_of(
        _presentation.Cards, [](const OtterRaceBoardCardModel& model) { return model.RankBefore != model.RankAfter; });
    const float total = BoardCountDuration + (shuffles ? RankShuffleDuration : 0.0f);
    _sequence = Tween::DelayedCall(*this, total, [this] { FinalizeRanks(); }).Unscaled();
}

void OtterRaceClearBoard::FinalizeRanks()
{
    for (std::size_t lane = 0; lane < _cards.size() && lane < _presentation.Cards.size(); ++lane)
    {
        const OtterRaceBoardCardModel& model = _presentation.Cards[lane];
        Tween::KillAll(_cards[lane].root->Object());
        SetRank(_cards[lane], model.RankAfter);
        SetWins(_cards[lane], model.Wins, model.Target);
        _cards[lane].root->SetAnchoredX(SlotX(model.RankAfter));
    }
    if (!_marked && _presentation.IsVisible)
    {
        _marked = true;
        Guarded(
            "[OtterRaceClearBoard] MarkPresented failed", [] { OtterRaceRuntime::Service().MarkPresented(); },
            LogLevel::Warning);
    }
    if (std::exchange(_presenting, false))
        Completed.Raise();
}

void OtterRaceClearBoard::Skip()
{
    _waiter->Cancel();
    _fade.Kill();
    _sequence.Kill();
    Tween::KillAll(*this);
    if (_presentation.IsVisible)
        FinalizeRanks();
}

bool OtterRaceClearBoard::IsVisible() const
{
    return _root && _root->Object().IsActiveSelf();
}

void OtterRaceClearBoard::YieldSlot(float duration)
{
    if (!IsVisible())
        return;
    _fade.Kill();
    _fade = YieldClearSlot(*_root, _group.Get(), duration);
}

void OtterRaceClearBoard::Cancel()
{
    _presenting = false;
    if (_waiter)
        _waiter->Cancel();
    _fade.Kill();
    _sequence.Kill();
    Tween::KillAll(*this);
}

float OtterRaceClearBoard::SlotX(int rank) const
{
    return OtterRaceBoardLayout::SlotX(rank, BoardSize.x, CardWidth, OtterRaceBoardLayout::DefaultLeftPadding,
                                       OtterRaceBoardLayout::DefaultRightPadding * 0.4f);
}

void OtterRaceClearBoard::SetRank(Card& card, int rank) const
{
    card.rank->SetText(std::to_string(rank));
    card.medal->Object().SetActive(true);
    card.medal->Object().Get<Image>()->SetSpriteKey(rank == 1 ? "otter_race/place_gold" : "otter_race/place_grey");
}

void OtterRaceClearBoard::SetWins(Card& card, int wins, int target) const
{
    card.progress->SetText(Format("{0}/{1}", std::max(0, wins), target));
}
} // namespace Pourwell::OtterRace

/*
 * Keeps the row of board tabs in step with the chosen board, and fills two small text views.
 * Clicks and code both go through Select, which recolours the tabs, has ApplyScale grow the chosen
 * one and then, if asked, raises Selected. Buttons and labels may be missing, and each is checked
 * before use.
 */
#include "events/leaderboard/ui/leaderboard_board_tabs.h"

#include "engine/canvas/ui_tween.h"

namespace Pourwell::Leaderboard
{
namespace
{
constexpr Tone OnTone = Tone::Gold;
constexpr Tone OffTone = Tone::Blue;
} // namespace

LeaderboardBoardTabs::LeaderboardBoardTabs(std::array<Kit::ButtonParts, 3> buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        _tabs[i] = {buttons[i].button, buttons[i].label};
}

void LeaderboardBoardTabs::OnCreate()
{
    for (std::size_t i = 0; i < _tabs.size(); ++i)
    {
        // A click counts as a selection that notifies. The index is captured by value because the
        // loop variable is gone by the time of the click.
        if (_tabs[i].button)
            _tabs[i].button->Rebind([this, i] { Select(static_cast<LeaderboardBoard>(i), true); });
    }
}

void LeaderboardBoardTabs::Select(LeaderboardBoard board, bool notify)
{
    // Set before the event is raised, so a handler that asks Current gets the new board. Choosing
    // the same board again is not filtered out and notifies again.
    _current = board;
    for (std::size_t i = 0; i < _tabs.size(); ++i)
    {
        const bool on = static_cast<LeaderboardBoard>(i) == board;
        if (_tabs[i].button)
            Kit::SetTone(*_tabs[i].button, on ? OnTone : OffTone);
        if (_tabs[i].label)
            _tabs[i].label->SetColor(on ? OnLabelColor : OffLabelColor);
    }
    // A silent selection also snaps into place without animation.
    ApplyScale(notify);
    if (notify)
        Selected.Raise(board);
}

void LeaderboardBoardTabs::ApplyScale(bool animate)
{
    // The resting heights are read once, before anything has moved. Read again later, they would
    // include the lift of a grown tab, and the tabs would creep upwards.
    if (!_baseY)
    {
        std::array<float, 3> baseY{};
        for (std::size_t i = 0; i < _tabs.size(); ++i)
            baseY[i] = _tabs[i].button ? _tabs[i].button->GetRect().AnchoredPosition().y : 0.0f;
        _baseY = baseY;
    }
    const auto selected = static_cast<std::size_t>(_current);
    if (selected < _tabs.size() && _tabs[selected].button)
        _tabs[selected].button->Object().SetAsLastSibling();
    // A sequence still running would go on writing scale and height over the values set below.
    _scaleSequence.Kill();

    Sequence sequence(*this);
    for (std::size_t i = 0; i < _tabs.size(); ++i)
    {
        if (!_tabs[i].button)
            continue;
        UiRect& rect = _tabs[i].button->GetRect();
        const bool on = i == selected;
        // Growth spreads from the pivot, so the tab is lifted by the part that would go below it:
        // a height of 100 with its pivot at 0.5 grows by 8 and moves up by 4.
        const float scale = on ? SelectedScale : 1.0f;
        // The grown tab keeps its bottom edge.
        const float y = (*_baseY)[i] + (on ? rect.Height() * (SelectedScale - 1.0f) * rect.Pivot().y : 0.0f);
        if (!animate)
        {
            rect.Object().SetLocalScale({scale, scale});
            rect.SetAnchoredY(y);
            continue;
        }
        sequence.Join(Tween::Scale(rect.Object(), scale, ScaleDuration).Ease(Ease::OutCubic))
            .Join(UiTween::MoveY(rect, y, ScaleDuration).Ease(Ease::OutCubic));
    }
    // Without animation the sequence has stayed empty and is dropped.
    if (animate)
        _scaleSequence = sequence;
    else
        sequence.Kill();
}

void LeaderboardLockedView::Bind(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void LeaderboardRemainTimeBadge::Bind(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}
} // namespace Pourwell::Leaderboard

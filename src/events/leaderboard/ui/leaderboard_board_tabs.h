#pragma once

#include "engine/tween/tween.h"
#include "events/leaderboard/leaderboard_snapshot.h"
#include "ui/kit/kit.h"

#include <array>
#include <optional>

namespace Pourwell::Leaderboard
{
/// The three tabs of the boards, by the value of LeaderboardBoard. The selected one is lit and grows.
class LeaderboardBoardTabs final : public Component
{
public:
    static constexpr float SelectedScale = 1.08f;
    static constexpr float ScaleDuration = 0.2f;
    static constexpr Color OnLabelColor = Color::White();
    static constexpr Color OffLabelColor{0.75f, 0.85f, 1.0f, 1.0f};

    explicit LeaderboardBoardTabs(std::array<Kit::ButtonParts, 3> buttons);

    /// Raised by a selection that notifies.
    Event<LeaderboardBoard> Selected;
    LeaderboardBoard Current() const { return _current; }
    void Select(LeaderboardBoard board, bool notify);

private:
    void OnCreate() override;
    void OnDisable() override { _scaleSequence.Kill(); }
    void ApplyScale(bool animate);

    struct Tab
    {
        Ref<UI_Button> button;
        Ref<Label> label;
    };
    std::array<Tab, 3> _tabs;
    LeaderboardBoard _current = LeaderboardBoard::Weekly;
    Tween _scaleSequence;
    std::optional<std::array<float, 3>> _baseY;
};

/// Says at which level the leaderboard opens.
class LeaderboardLockedView final : public Component
{
public:
    explicit LeaderboardLockedView(Ref<Label> text) : _text(std::move(text)) {}
    void Bind(const std::string& text);

private:
    Ref<Label> _text;
};

/// The time left in the week.
class LeaderboardRemainTimeBadge final : public Component
{
public:
    explicit LeaderboardRemainTimeBadge(Ref<Label> text) : _text(std::move(text)) {}
    void Bind(const std::string& text);

private:
    Ref<Label> _text;
};
} // namespace Pourwell::Leaderboard

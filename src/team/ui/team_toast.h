#pragma once

#include "engine/canvas/label.h"
#include "team/team_heart_bank.h"
#include "team/team_service.h"

#include <optional>
#include <string>

namespace Pourwell::Team
{
/// One short line over everything, for two seconds. Every team screen says its results through it.
class TeamToast final : public UiComponent
{
public:
    static constexpr std::string_view ResourcePath = "Prefabs/UI/Team/TeamToast";
    static constexpr float Duration = 2.0f;

    /// The toast's template: a canvas over everything with the pill and its label.
    static void RegisterTemplate();

    /// An absent or empty text shows nothing. A new text replaces a shown one and starts its two seconds again.
    static void Show(const std::optional<std::string>& text);
    /// The text shown now, if any.
    static std::optional<std::string> Shown();

    const Ref<UiRect>& Pill() const { return _pill; }
    const Ref<Pourwell::Label>& Label() const { return _label; }

private:
    static void BuildTemplate(SceneObject& root);
    /// The one toast of the run, copied from the template; none, and an error logged, when there is no template.
    static Ref<TeamToast> Create();
    void OnUpdate() override;

    Ref<UiRect> _pill;
    Ref<Pourwell::Label> _label;
    float _hideAt = 0.0f;
};

/// The toast texts of team results and of the server's error codes. None means that nothing is shown.
namespace TeamToastText
{
std::string Left();
std::string Requested();
std::string Created();
std::string HeartsFull();
std::string Unlimited();
std::string DailyLimit();
std::string NotEnoughCoins();
std::string MaxVice();
std::string NoCandidate();
std::string HeartSent(int gold);
std::string Joined(const std::string& teamName);
std::optional<std::string> SentAll(int count, int gold);
std::optional<std::string> ForSendOutcome(HeartSendOutcome outcome, const std::string& lastError, int remainingToday,
                                          int gold);
std::optional<std::string> BankDeposit(const BankDepositResult& result);
/// Case-sensitive. The cooldown's hours are rounded up, and at least one.
std::optional<std::string> ForError(const std::optional<std::string>& code, std::int64_t nowMs,
                                    std::int64_t cooldownEndsAtMs);
} // namespace TeamToastText
} // namespace Pourwell::Team

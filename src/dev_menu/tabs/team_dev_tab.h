#pragma once

#include "ui/dev/dev_tab_builder.h"

#include <memory>

namespace Pourwell
{
/// What the team tab may do to team play.
class ITeamDevActions
{
public:
    virtual ~ITeamDevActions() = default;

    virtual void SetClearLevel(int level) = 0;
    virtual void SetHeart(int heart) = 0;
    virtual void ClearUnlimited() = 0;
    virtual void AddFakeBankHearts(int count) = 0;
    virtual void ClearBank() = 0;
    virtual void Refresh() = 0;
    virtual void ReloadChat() = 0;
    virtual void Leave() = 0;
    virtual void ResetTutorial() = 0;
    virtual std::string Describe() = 0;
};

/// The team actions over the team's runtime, found anew at each call.
class RuntimeTeamDevActions final : public ITeamDevActions
{
public:
    void SetClearLevel(int level) override;
    void SetHeart(int heart) override;
    void ClearUnlimited() override;
    void AddFakeBankHearts(int count) override;
    void ClearBank() override;
    void Refresh() override;
    void ReloadChat() override;
    void Leave() override;
    void ResetTutorial() override;
    std::string Describe() override;
};

/// The sixth tab: the situations that team play depends on, and its state.
class TeamDevTab final : public IDevTabPresenter
{
public:
    explicit TeamDevTab(DevStatus status, std::unique_ptr<ITeamDevActions> actions = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    void Run(const std::string& label, const std::function<void()>& action) const;
    DevButtonItem Button(std::string text, std::string label, std::function<void()> action) const;

    DevStatus _status;
    std::unique_ptr<ITeamDevActions> _actions;
};
} // namespace Pourwell

#pragma once

#include "ui/dev/dev_tab_builder.h"

namespace Pourwell
{
/// The fifth tab: what decides the player's ads policy, a campaign of the tester's, and a policy put on top of every
/// source for the rest of the process.
class AdsPolicyDevTab final : public IDevTabPresenter
{
public:
    static constexpr const char* OverrideTag = "dev:inject";

    explicit AdsPolicyDevTab(DevStatus status) : _status(std::move(status)) {}

    void Build(IDevTabBuilder& builder) override;

private:
    void ChangeCampaign(const std::string& campaign) const;
    void InjectPolicy(const std::string& json) const;
    void RemoveInjection() const;
    void Tell(DevStatusKind kind, const std::string& message) const;

    DevStatus _status;
};
} // namespace Pourwell

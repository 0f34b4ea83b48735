#pragma once

// The rules of the picture frames.

#include "authoring/rules/gimmick_rule_base.h"

namespace Pourwell::Authoring
{
/// Glass keeps an art's diru in. Every fill cracks every glass that is not under a garage.
class GlassRule final : public GimmickRuleBase
{
public:
    GlassRule() : GimmickRuleBase(RuleOrder::Glass, {"Glass"}) {}

    bool AppliesTo(const PlanSetup& setup) const override;
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    void WriteInitial(const PlanSetup& setup, PlanState& state) const override;
    bool IsSourceOpen(const PlanState& state, PlanSource source) const override;
    void OnContainerFilled(PlanState& state, int container) const override;

private:
    CounterBlock _glass;
};

/// A printer prints its next page once its frame is empty.
class PrinterFrameRule final : public GimmickRuleBase
{
public:
    PrinterFrameRule() : GimmickRuleBase(RuleOrder::PrinterFrame, {"PrinterFrame"}) {}

    bool AppliesTo(const PlanSetup& setup) const override { return !setup.Printers.empty(); }
    void Initialize(const PlanSetup& setup, PlanStateLayout& layout) override;
    bool Advance(PlanState& state) const override;

private:
    std::vector<PlanPrinterFacts> _printers;
    CounterBlock _printed;
};
} // namespace Pourwell::Authoring

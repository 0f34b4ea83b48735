#pragma once

#include "ui/dev/dev_section_kit.h"

namespace Pourwell::FreeCash
{
/// The rewards app's rows in the developer menu: a wiped record, the icon's entry, the screens of the current link
/// state without their showing rules, an earn grant without the app, and the link's, route's, record's and
/// settings' labels.
class FreeCashDevSection final : public DevSectionBase
{
public:
    FreeCashDevSection(DevStatus status, std::function<void()> closePopup);

    void Build(IDevTabBuilder& builder) override;

    static std::string FormatStatus();
    static std::string FormatRoute();
    static std::string FormatSave();
    static std::string FormatConfig();

private:
    void Reset();
    void OpenLinkPopup();
    void OpenMissionPopup();
    void OpenChance(bool heart);
    void AccrueEarnGrant();
    /// A label's text, or the missing value when it cannot be read.
    static std::string TryRead(const std::function<std::string()>& read);
};
} // namespace Pourwell::FreeCash

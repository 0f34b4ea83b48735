#pragma once

#include "app/feature/dev_section.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::Store
{
/// What the offers' sections share: a sale window moved to now, a preview, and records cleared; every report is a
/// success, since the offers' runtimes answer nothing else.
class OfferDevSection : public IDevSection
{
public:
    OfferDevSection(DevStatus status, std::function<void()> closePopup);

protected:
    void Done(const std::string& message) const;
    void ClosePopup() const { _closePopup(); }
    /// "{0}d {1:00}:{2:00}" of whole days, hours and minutes.
    static std::string Format(std::int64_t seconds);
    /// Before, during or after the window.
    static std::string WindowText(std::int64_t startUnix, std::int64_t endUnix);

private:
    DevStatus _status;
    std::function<void()> _closePopup;
};

/// The Black Friday pack: its window, a tier's preview, and the player's records of it.
class BlackFridayDevSection final : public OfferDevSection
{
public:
    using OfferDevSection::OfferDevSection;
    void Build(IDevTabBuilder& builder) override;
    static std::string FormatTier();
    static std::string FormatStatus();

private:
    /// From now on by the offsets, in seconds, with the given report.
    void SetPeriod(std::int64_t startOffset, std::int64_t endOffset, const char* report) const;
};

/// The Christmas pack: its window, its popup, and the player's records of it.
class ChristmasDevSection final : public OfferDevSection
{
public:
    using OfferDevSection::OfferDevSection;
    void Build(IDevTabBuilder& builder) override;
    static std::string FormatStatus();

private:
    /// From now on by the offsets, in seconds, with the given report.
    void SetPeriod(std::int64_t startOffset, std::int64_t endOffset, const char* report) const;
};

/// The weekly supply drop: a tier's preview and the player's records of it.
class SupplyDropDevSection final : public OfferDevSection
{
public:
    using OfferDevSection::OfferDevSection;
    void Build(IDevTabBuilder& builder) override;
    static std::string FormatTier();
    static std::string FormatStatus();
};

struct SeasonGiftSeason;

/// The one-plus-one season pack: its sale windows and ladder, a slot's preview, and the player's records of it.
class SeasonGiftDevSection final : public OfferDevSection
{
public:
    /// The name of a developer season made while no season is known.
    static constexpr const char* DevSeason = "dev_season";

    using OfferDevSection::OfferDevSection;
    void Build(IDevTabBuilder& builder) override;
    static std::string FormatStatus();

private:
    /// Three windows a week apart; window active opened a minute ago and closes in remaining seconds.
    void SetWindows(int active, std::int64_t remaining) const;
    void EndSoon() const;
    void ResetPurchase() const;
};

/// Adds the offers' sections to the developer menu.
void RegisterOfferDevSections();
} // namespace Pourwell::Store

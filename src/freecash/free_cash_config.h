#pragma once

#include "events/common/reward.h"

namespace Pourwell::FreeCash
{
/// A reward that may also hold avatars and frames.
struct FreeCashGrant : Reward
{
    std::vector<std::string> ProfileItemIds = {};

    FreeCashGrant WithGold(int gold) const;
    /// Nothing in it is negative or unreal, and it pays something.
    bool IsValid() const;

    bool operator==(const FreeCashGrant&) const = default;
    void Fields(JsonFields& fields);
};

POURWELL_ENUM(FreeCashBannerPlacement, None = 0, Settings = 1, HeartRefill = 2, CoinShop = 4, All = 7);
POURWELL_ENUM(FreeCashEntryFlags, None = 0, UnlockPopup = 1, MissionPopup = 2, PostLinkPopup = 4, FailChance = 8,
              HeartChance = 16, FailIcon = 32, ClearIcon = 64, Tags = 128, All = 255);

template <typename Flags>
constexpr bool SharesFlag(Flags left, Flags right)
{
    return (static_cast<int>(left) & static_cast<int>(right)) != 0;
}

/// Every number of the feature, with its built-in value.
struct FreeCashConfig
{
    static constexpr const char* FreeCashAvatarId = "freecash_avatar_otter";
    static constexpr const char* DefaultCashCopyText = "Sign up and get $10 on Freecash";

    int RevealClearLevel = 30;
    int AutoPopupIntervalLevels = 5;
    FreeCashGrant LinkReward{{.Gold = 2000}, {FreeCashAvatarId}};
    /// Takes the place of the link reward's gold for a payer.
    int LinkGoldPayer = 1000;
    bool AttendanceEnabled = false;
    /// In upper case.
    std::vector<std::string> AttendanceCountryCodes{"US"};
    std::vector<FreeCashGrant> AttendanceRewards = DefaultAttendanceRewards();
    /// What one earn grant is worth.
    int EarnMissionGold = 1000;
    FreeCashBannerPlacement EnabledBanners = FreeCashBannerPlacement::All;
    FreeCashEntryFlags EnabledEntries = FreeCashEntryFlags::All;
    int FailChancePerDay = 4;
    /// Without interstitials after the link reward, for players of the ad-ROAS campaign.
    int NoAdsHours = 24;
    int CashCopyVersion = 1;
    std::string CashCopyText = DefaultCashCopyText;
    /// From this purchase tier on nothing is pushed at the player. 0 turns the rule off.
    int QuietTier = 3;

    static std::vector<FreeCashGrant> DefaultAttendanceRewards();

    /// Trims the text, and ignores a blank one.
    void SetCashCopyText(std::string_view text);
    std::vector<std::string> Validate() const;

    bool operator==(const FreeCashConfig&) const = default;
};

/// The settings asset. It cannot switch banners or entries off: only the remote value can.
class FreeCashConfigSO
{
public:
    static constexpr std::string_view ResourcePath = "Settings/FreeCashConfig";

    FreeCashConfig Build() const;
    void Fields(JsonFields& fields);

private:
    FreeCashConfig _values;
    std::string _cashCopyText;
};

namespace FreeCashRemoteConfig
{
inline constexpr const char* RemoteConfigKey = "freecash_config";

/// The configuration with the remote value laid over it. Nothing, and the reason in error, if any of it is wrong.
std::optional<FreeCashConfig> TryApply(std::string_view json, const FreeCashConfig& fallback, std::string& error);
} // namespace FreeCashRemoteConfig
} // namespace Pourwell::FreeCash

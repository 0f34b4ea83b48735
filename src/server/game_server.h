#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "server/api/api_exception.h"
#include "server/api/endpoints.h"

namespace Pourwell::Server
{
/// The one client of the game server. Calls fail with ApiException, and with InvalidOperationError before Setup.
/// A call that finds the current session refused also logs out and raises OnSessionExpired. Absent texts are empty.
class GameServer
{
public:
    static constexpr const char* PrefGuestId = "cv.guestId";
    static constexpr const char* PrefToken = "cv.token";
    static constexpr const char* PrefUserId = "cv.userId";
    static constexpr const char* PrefSocialId = "cv.socialId";
    static constexpr const char* PrefPurchaseQueue = "cv.purchaseQueue";
    static constexpr const char* PrefFirstAdQueue = "cv.firstAdQueue";
    static constexpr const char* PrefPropsQueue = "cv.propsQueue";
    static constexpr const char* PrefFirstAdSent = "cv.firstAdSent.";
    static constexpr const char* DefaultSegment = "default";
    /// Begins the two lines that trace each login. They pass any log filter.
    static constexpr const char* DiagnosticPrefix = "[Server][진단]";

    // Setup and login.

    /// False without settings.
    static bool Setup();
    /// Sets up and runs the launch login, once. Answers whether the player is logged in.
    static Task<bool> Initialized(std::stop_token cancel = {});
    static bool IsInitialized();
    static void EnsureInitialized();
    /// With force, the stored token is not offered.
    static Task<> LoginAsync(bool force = false, bool omitSocialId = false, std::stop_token cancel = {});
    static Task<> ResolveConflictAsync(std::string ticket, ResolveTarget target, std::stop_token cancel = {});
    /// Nothing when the session was refused.
    static Task<std::optional<CheckResponse>> CheckSessionAsync(std::stop_token cancel = {});
    static void NotifyAway();
    /// The next login makes a new guest.
    static void ForgetAccount();
    /// The launch login's failure, where the settings say to ignore it.
    static const std::optional<ApiException>& LastLoginError();

    /// After every applied login.
    static Event<>& OnSynced();
    static Event<>& OnSessionExpired();

    // Identity.

    static bool IsLoggedIn();
    static std::string UserId();
    static std::string LastKnownUserId();
    static std::string PlayerName();
    static std::string SessionToken();
    static std::string GameBaseUrl();
    static int BanSecondsLeft();
    /// The last login named another user than the one before it.
    static bool AccountChanged();
    static std::string GuestId();
    static std::string GetOrCreateGuestId();
    static std::optional<std::string> GetSocialId();
    static std::string CurrentSocialId();
    static std::string LastSocialId();
    static bool IsSocialLinked();
    static bool IsConfirmedSocialId(std::string_view socialId);
    static bool HasSocialAccountChanged(std::string_view currentSocialId);

    // Player data. The getters read what the last login, save or refresh brought, and throw FormatError or
    // OverflowError for a scalar that cannot be converted.

    static bool HasDataField(PlayerField field);
    static std::string GetString(PlayerField field, std::string_view defaultValue = {});
    static int GetInt(PlayerField field, int defaultValue = 0);
    static bool GetBool(PlayerField field, bool defaultValue = false);
    static Task<> SaveDataAsync(PlayerField field, Json value, std::stop_token cancel = {});
    static Task<> SaveDataAsync(FieldValues values, std::stop_token cancel = {});
    static Task<> RefreshDataAsync(std::stop_token cancel = {});
    /// Another player's public fields, as an object or null.
    static Task<Json> GetPlayerDataAsync(std::string userId, std::stop_token cancel = {});
    static Task<> DeleteAccountAsync(std::stop_token cancel = {});

    // Name and leaderboard.

    /// By the device's clock.
    static DateTime NameChangeAvailableAt();
    static bool CanChangeName();
    /// Nothing, without a request, during the cooldown unless forced.
    static Task<std::optional<ChangeNameResponse>> ChangeNameAsync(std::string name, bool force = false,
                                                                   std::stop_token cancel = {});
    static int GetScore(LeaderboardType type);
    /// Nothing, without a request, unless the score beats the known best.
    static Task<std::optional<ScoreResponse>> SubmitScoreAsync(LeaderboardType type, int score,
                                                               std::stop_token cancel = {});
    static Task<BoardResponse> GetBoardAsync(LeaderboardType type, BoardMode mode, std::stop_token cancel = {});

    // Mail.

    static Task<std::vector<MailEntry>> GetMailAsync(std::stop_token cancel = {});
    static int CountUnreceived(const std::vector<MailEntry>& mail);
    static Task<ClaimResponse> ClaimMailDetailedAsync(const std::string& mailId, std::stop_token cancel = {});
    static Task<RewardList> ClaimMailAsync(std::string mailId, std::stop_token cancel = {});
    static Task<ClaimAllResponse> ClaimAllMailDetailedAsync(std::stop_token cancel = {});
    /// Claims only the mail named.
    static Task<ClaimAllResponse> ClaimAllMailDetailedAsync(std::vector<std::string> mailIds,
                                                            std::stop_token cancel = {});
    static Task<RewardList> ClaimAllMailAsync(std::stop_token cancel = {});
    static Task<> DeleteMailAsync(std::string mailId, std::stop_token cancel = {});

    // Guilds.

    static Task<MyGuildResponse> GetMyGuildAsync(std::stop_token cancel = {});
    static Task<std::vector<GuildSummaryDto>> SearchGuildsAsync(const std::string& query, std::stop_token cancel = {});
    static Task<GuildDto> GetGuildAsync(const std::string& guildId, std::stop_token cancel = {});
    static Task<GuildDto> CreateGuildAsync(const CreateGuildRequest& request, std::stop_token cancel = {});
    static Task<GuildJoinResponse> JoinGuildAsync(const std::string& guildId, std::stop_token cancel = {});
    static Task<> CancelJoinAsync(std::string guildId, std::stop_token cancel = {});
    static Task<> AcceptRequestAsync(std::string userId, std::stop_token cancel = {});
    static Task<> RejectRequestAsync(std::string userId, std::stop_token cancel = {});
    static Task<> KickMemberAsync(std::string userId, std::stop_token cancel = {});
    static Task<> SetMemberRoleAsync(std::string userId, std::string role, std::stop_token cancel = {});
    static Task<GuildDto> PatchGuildAsync(const PatchGuildRequest& request, std::stop_token cancel = {});
    static Task<GuildLeaveResponse> LeaveGuildAsync(std::stop_token cancel = {});
    static Task<HeartSendResponse> SendHeartAsync(const std::string& userId, std::stop_token cancel = {});
    static Task<HeartClaimResponse> ClaimHeartsAsync(std::stop_token cancel = {});
    /// A claim id that comes again is answered as its first claim was.
    static Task<HeartClaimResponse> ClaimHeartsAsync(std::string claimId, std::stop_token cancel = {});
    static Task<GuildChatMessageDto> SendChatAsync(const std::string& text, std::stop_token cancel = {});
    static Task<GuildChatListResponse> GetChatAsync(int after, std::stop_token cancel = {});

    // Reports. They wait in stored queues until the server takes them or refuses them as malformed.

    static void LogPurchase(const PurchaseRequest& purchase);
    static Task<> FlushPurchasesAsync();
    static std::vector<PurchaseRequest> LoadPurchaseQueue();

    static void LogAdRevenue(AdFormat format, double revenue, std::string_view country, std::string_view network);
    static bool IsFirstAdSent(std::string_view format);
    /// Answers whether the server took a report.
    static Task<bool> FlushFirstAdsAsync();
    static Task<> FlushFirstAdsAndRefreshAsync();
    static std::string DescribePendingFirstAds();

    static void AddProp(const std::string& key, double amount);
    /// A value is a flag, a finite number or a short text.
    static void SetProp(const std::string& key, const Json& value);
    static void SetPropOnce(const std::string& key, const Json& value);
    /// Both warn when they answer false.
    static bool IsValidPropKey(std::string_view key);
    static bool IsValidPropValue(std::string_view key, const Json& value);
    static Task<> FlushPropsAsync(bool refreshSegments = false);
    static std::string DescribePendingProps();

    static void FlushOnBackground();
    static void DropPendingQueues();

    // Segments.

    static std::string GetSegment(SegmentCategory category);
    static std::string GetSegment(std::string_view category);
    /// An object, or null.
    static Json GetSegmentData(SegmentCategory category);
    static Json GetSegmentData(std::string_view category);
    static LabelMap Segments();
    static Task<> RefreshSegmentsAsync();
};
} // namespace Pourwell::Server

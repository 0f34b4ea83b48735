/*
 * Keeps achievements and scores in a local file in place of an online games service. The file
 * holds the current account's name and a profile for each account. Reports go through Change,
 * which reads the profile once the scripted answer arrives, alters it, and stores it if the answer
 * is a success. The lists shown to the player come from the same stored profile, joined with the
 * game's catalog for achievement names. Signing in sets the account from which the profile's key
 * is made, so it belongs before any report.
 */
#include "base/format.h"
#include "base/uuid.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_screens.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/system/resources.h"
#include "events/achievements/achievement_catalog.h"
#include "localization/loc.h"
#include "platform/sdk/games_service_sdk.h"
#include "platform/social/social_config.h"
#include "platform/social/social_manager.h"

#include <set>

namespace Pourwell::Desktop
{
using namespace Platform;

namespace
{
// It lies beside the profiles in one file. Their keys begin with "games-", so the two cannot
// collide.
constexpr std::string_view AccountKey = "account";
constexpr double FullProgress = 100.0;

/// One account's progress.
struct GamesProfile
{
    struct Achievement
    {
        double percent = 0.0;
        int steps = 0;

        POURWELL_JSON_FIELDS(percent, steps)
    };

    std::map<std::string, Achievement> achievements;
    std::map<std::string, std::int64_t> scores;

    POURWELL_JSON_FIELDS(achievements, scores)
};

/// A real service is told the names and step totals when it is set up. This one looks them up in the game's catalog.
std::optional<Achievements::AchievementCatalogSO::Entry> FindListing(const std::string& id)
{
    using Catalog = Achievements::AchievementCatalogSO;
    // The catalog knows achievements by the game's keys, not by platform ids, so the id is
    // translated first.
    const std::string key = SocialManager::Config() ? SocialManager::Config()->FindAchievementKey(id) : "";
    const Catalog catalog = Resources::LoadSettings<Catalog>(Catalog::ResourcePath).value_or(Catalog());
    const auto found = std::ranges::find(catalog.entries, key, &Catalog::Entry::key);
    // The entry is returned as a copy, because the catalog it was found in is local to this
    // function.
    return found == catalog.entries.end() ? std::nullopt : std::optional(*found);
}

void RaiseSteps(GamesProfile& profile, const std::string& id, int steps)
{
    GamesProfile::Achievement& achievement = profile.achievements[id];
    // Steps never go down: a report of 10 after 20 leaves 20.
    achievement.steps = std::max(achievement.steps, steps);
    // The share follows from the steps: 20 of 50 gives 40, and 60 of 50 is capped at 100. Without
    // a listing the total is unknown, so only the steps are kept.
    if (const auto listing = FindListing(id))
        achievement.percent = std::min(FullProgress, FullProgress * achievement.steps / listing->target);
}

/// The platform id and the name of each achievement of the game's catalog that has one, in the catalog's order.
std::vector<std::pair<std::string, std::string>> ListedAchievements()
{
    using Catalog = Achievements::AchievementCatalogSO;
    std::vector<std::pair<std::string, std::string>> listed;
    // Without a configuration no platform id can be looked up, so ShowAchievements then lists only
    // what the profile has recorded.
    if (!SocialManager::Config())
        return listed;
    const Catalog catalog = Resources::LoadSettings<Catalog>(Catalog::ResourcePath).value_or(Catalog());
    for (const Catalog::Entry& entry : catalog.entries)
    {
        if (const std::optional<std::string> id = SocialManager::Config()->TryGetAchievementId(entry.key))
            listed.emplace_back(*id, entry.name);
    }
    return listed;
}

/// Progress as the player reads it. Some achievements report a share and no steps, so the share is what is shown;
/// it is cut rather than rounded, so that one nearly done never reads as 100%.
std::string ProgressText(const GamesProfile::Achievement& achievement)
{
    if (achievement.percent >= FullProgress)
        return Loc::Get(LocKey::Device_AchievementDone);
    // A share of 99.9 reads as 99%.
    return Format("{0}%", static_cast<int>(achievement.percent));
}

// Empty when no account has been stored, which SignIn takes as nobody to sign in.
std::string StoredAccount()
{
    return StandInFiles::GamesService.Read()[AccountKey].StringOr();
}

class GamesServiceStandIn final : public IGamesServiceSdk
{
public:
    void Activate() override {}
    void SignInSilently(SignInCallback onAnswer) override { SignIn(false, std::move(onAnswer)); }
    void SignInManually(SignInCallback onAnswer) override { SignIn(true, std::move(onAnswer)); }
    // This is also the key of the account's profile in the file, so changing its form would cut
    // players off from their stored progress.
    std::string UserId() const override { return "games-" + _account; }
    std::string UserName() const override { return _account; }

    void ReportProgress(const std::string& id, double percent, Done onComplete) override
    {
        Change(onComplete, [=](GamesProfile& profile) { RaiseTo(profile.achievements[id].percent, percent); });
    }

    void Increment(const std::string& id, int steps, Done onComplete) override
    {
        // The sum is formed when the answer arrives, from the profile as it is then stored. Two
        // increments of 5 asked for in quick succession on 20 steps therefore reach 30, not 25.
        Change(onComplete,
               [=](GamesProfile& profile) { RaiseSteps(profile, id, profile.achievements[id].steps + steps); });
    }

    void SetStepsAtLeast(const std::string& id, int steps, Done onComplete) override
    {
        Change(onComplete, [=](GamesProfile& profile) { RaiseSteps(profile, id, steps); });
    }

    void ReportScore(const std::string& id, std::int64_t score, Done onComplete) override
    {
        Change(onComplete, [=](GamesProfile& profile) { RaiseTo(profile.scores[id], score); });
    }

    void LoadAchievements(AchievementsCallback onLoaded) override
    {
        StandInScript::Answer(StandInCall::GamesRequest, [this, onLoaded](bool ok) {
            std::vector<PlatformAchievement> achievements;
            for (const auto& [id, achievement] : Profile().achievements)
                achievements.push_back({id, achievement.percent, achievement.percent >= FullProgress});
            // A failed request gives no list at all, which the caller can tell from the empty list
            // of a player without progress.
            onLoaded(ok ? std::optional(achievements) : std::nullopt);
        });
    }

    /// As a real service shows them: every achievement that the game was set up with, those not begun at 0 %.
    void ShowAchievements() override
    {
        const GamesProfile profile = Profile();
        std::vector<ServiceListRow> rows;
        std::set<std::string> listed;
        for (const auto& [id, name] : ListedAchievements())
        {
            const auto recorded = profile.achievements.find(id);
            rows.push_back({Loc::FromEnglish(name),
                            ProgressText(recorded == profile.achievements.end() ? GamesProfile::Achievement()
                                                                                : recorded->second)});
            listed.insert(id);
        }
        // Recorded achievements that the catalog does not list follow at the end, under their bare
        // ids, so no progress is hidden.
        for (const auto& [id, achievement] : profile.achievements)
        {
            if (!listed.contains(id))
                rows.push_back({id, ProgressText(achievement)});
        }
        // The sheet is remembered so that RedrawOpenAchievements can replace it.
        _achievementsSheet = &ShowServiceList(Kit::Key(LocKey::Device_Achievements), rows).Object();
    }

    void ShowLeaderboard(const std::string& wantedId) override
    {
        std::vector<ServiceListRow> rows;
        for (const auto& [id, score] : Profile().scores)
        {
            // An empty id asks for the scores of every leaderboard.
            if (wantedId.empty() || id == wantedId)
                rows.push_back({id, ToString(score, "N0")});
        }
        ShowServiceList(Kit::Key(LocKey::Device_BestScores), rows);
    }

    void RecordEvents(const std::vector<PlatformGameEvent>& events) override
    {
        StandInScript::Accept(StandInCall::GamesRequest);
        for (const PlatformGameEvent& event : events)
            EventJournal("games").Record(event.name, event.properties);
    }

    void RequestEventsUpload() override { EventJournal("games").Record("upload_requested"); }

private:
    template <typename T>
    static void RaiseTo(T& value, T atLeast)
    {
        value = std::max(value, atLeast);
    }

    void SignIn(bool mayCreateAccount, SignInCallback onAnswer)
    {
        constexpr std::size_t NameDigits = 8;
        // Only a manual sign-in may create an account, with a name such as Player1a2b3c4d. It is
        // stored before the script answers, so it remains even if this sign-in fails, and a later
        // silent one finds it.
        if (mayCreateAccount && StoredAccount().empty())
            SwitchGamesAccount("Player" + NewCompactUuid().substr(0, NameDigits));
        // The account is read when the request is made, so a switch during the wait counts from
        // the next sign-in.
        StandInScript::Answer(StandInCall::SignIn, [this, onAnswer, account = StoredAccount()](bool ok) {
            // A working service without an account answers Canceled, as if the player had
            // declined. A scripted failure answers InternalError.
            if (!ok || account.empty())
                return onAnswer(ok ? SignInStatus::Canceled : SignInStatus::InternalError);
            _account = account;
            onAnswer(SignInStatus::Success);
        });
    }

    // The file is read anew on each call and nothing is cached, so callers see what was last
    // stored.
    GamesProfile Profile() const { return FromJson<GamesProfile>(StandInFiles::GamesService.Read()[UserId()]); }

    void Change(Done onComplete, std::function<void(GamesProfile&)> change)
    {
        StandInScript::Answer(StandInCall::GamesRequest, [this, onComplete, change](bool ok) {
            // The profile is a copy read at the time of the answer, so changes that landed during
            // the wait are kept. On failure the altered copy is simply dropped.
            GamesProfile profile = Profile();
            change(profile);
            if (ok)
            {
                // Storing must come before the redraw, which reads the profile back from the file.
                StandInFiles::GamesService.Set(UserId(), ToJson(profile));
                RedrawOpenAchievements();
            }
            onComplete(ok);
        });
    }

    /// Progress that lands while the player reads the achievements shows at once, as a real service's sheet follows it.
    void RedrawOpenAchievements()
    {
        if (!_achievementsSheet)
            return;
        _achievementsSheet->Destroy();
        // This opens a new sheet from the stored profile and remembers it in place of the one just
        // destroyed.
        ShowAchievements();
    }

    std::string _account;
    Ref<SceneObject> _achievementsSheet;
};
} // namespace

void InstallGamesServiceStandIn()
{
    Sdk<IGamesServiceSdk>::Install(std::make_shared<GamesServiceStandIn>());
}

void SwitchGamesAccount(const std::string& name)
{
    // Only the stored name changes. A player who is signed in keeps the old account, and its
    // profile, until the next sign-in succeeds.
    StandInFiles::GamesService.Set(AccountKey, name);
}
} // namespace Pourwell::Desktop

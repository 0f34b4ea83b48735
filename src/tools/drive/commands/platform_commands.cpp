#include "analytics/analytics_event_hub.h"
#include "base/format.h"
#include "base/strings.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "freecash/free_cash_runtime.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/social/social_manager.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
using namespace Desktop;

namespace
{
/// "remote-fetch" names RemoteFetch.
template <NamedEnum E>
E ReadName(const std::string& word)
{
    // Only the dashes are dropped, so "remote-fetch" becomes "remotefetch"; the match with
    // RemoteFetch then rests on the true flag, which lets the case differ.
    if (const std::optional<E> value = ParseEnum<E>(ReplaceAll(word, "-", ""), true))
        return *value;
    throw JourneyError(Format("{0} is none of: {1}.", word, EnumeratorList(E{})));
}

/// What is no JSON is a text.
Json ReadValue(const std::string& text)
{
    // So 5 becomes a number and true a boolean, while hello stays a string. A text that is itself
    // valid JSON needs its own quotes to remain a text.
    return Json::TryParse(text).value_or(text);
}

void ScriptStandIn(Driver&, const JourneyLine& line)
{
    const auto call = ReadName<StandInCall>(line.Word(0));
    const auto outcome = ReadName<Outcome>(line.Word(1));
    if (line.Count() == 2)
        StandInScript::Next(call, outcome);
    else if (line.Word(2) == "always")
        StandInScript::Always(call, outcome);
    else
        throw JourneyError("Only the word \"always\" may follow the outcome.");
}

void SetRemoteValue(Driver&, const JourneyLine& line)
{
    const std::string key = line.Word(0);
    // The value is all that follows the key, not just the next word, so JSON with spaces stays
    // whole: in `limits {"a": 1}` the key takes 6 characters, and Trim drops the space before the
    // brace. This relies on rest beginning with the key.
    StandInFiles::RemoteConfig.Set(key, ReadValue(Trim(line.rest.substr(key.size()))));
}

void SetAdsPolicy(Driver&, const JourneyLine& line)
{
    using namespace Platform;
    const std::optional<AdsPolicyNode> node = AdsPolicyNode::FromJson(line.rest);
    if (!node)
        throw JourneyError("The policy is no JSON object.");
    AdsPolicyStore::SetDevOverride(NodeSource(node, AdsPolicyStore::DevOverrideTag));
}

/// Whether the properties hold a KEY=VALUE, or a number that lies in a KEY=LOW..HIGH.
bool Holds(const Json& properties, const std::string& condition)
{
    // The first equals sign splits the condition, so the value may contain more of them:
    // `link=a=b` asks whether link is "a=b".
    const std::size_t equals = condition.find('=');
    if (equals == std::string::npos)
        throw JourneyError("A condition is KEY=VALUE or KEY=LOW..HIGH.");
    const Json& actual = properties[condition.substr(0, equals)];
    const std::string wanted = condition.substr(equals + 1);
    // A string is compared by its own characters and any other value by its JSON text, so a
    // boolean is met by `won=true`. A ".." has no special meaning here.
    if (!actual.IsNumber())
        return actual.StringOr(actual.Dump()) == wanted;

    const std::size_t dots = wanted.find("..");
    const std::optional<double> low = ParseDouble(wanted.substr(0, dots));
    // Without dots, low is read from the whole text and high repeats it, so `level=5` asks for 5
    // to 5. `level=3..7` gives 3 and 7, and both ends count as inside.
    const std::optional<double> high = dots == std::string::npos ? low : ParseDouble(wanted.substr(dots + 2));
    return low && high && actual.AsDouble() >= *low && actual.AsDouble() <= *high;
}

// The words are COUNT JOURNAL EVENT [CONDITION...]. The count must be met exactly, so 0 checks
// that no such event was journaled.
void ExpectEvents(Driver&, const JourneyLine& line)
{
    // Events still held in the batch are handed on first, or the count could miss them.
    Analytics::AnalyticsEventHub::FlushTelemetryBatch("journey");
    int count = 0;
    std::string namesakes;
    for (const Json& entry : EventJournal(line.Word(1)).Read())
    {
        if (entry["event"].StringOr() != line.Word(2))
            continue;
        bool matches = true;
        for (int word = 3; word < line.Count(); ++word)
            matches = matches && Holds(entry["properties"], line.Word(word));
        count += matches ? 1 : 0;
        // Gathered whether or not the conditions hold, so that a failure shows the near misses
        // too.
        namesakes += "\n  " + entry["properties"].Dump();
    }
    if (count != line.Integer(0))
        throw JourneyError(Format("{0} events match. Those of that name are:{1}", count, namesakes));
}

void ExpectAchievement(Driver&, const JourneyLine& line)
{
    const Json service = StandInFiles::GamesService.Read();
    const double percent =
        service[Platform::SocialManager::UserId()]["achievements"][line.Word(0)]["percent"].DoubleOr(0.0);
    // The percentage is rounded before the comparison, so a third of the way, 33.3, is expected as
    // 33.
    if (RoundToInt(percent) != line.Integer(1))
        throw JourneyError(Format("It stands at {0} percent.", percent));
}

void UseRewardsApp(Driver&, const JourneyLine& line)
{
    using FreeCash::FreeCashRuntime;
    const std::string action = line.Word(0);
    if (action == "link")
        FreeCashRuntime::Manager().StartLinking();
    else if (action == "hub")
        FreeCashRuntime::Manager().ShowRewardHub();
    else if (action == "grant")
        ReportEarnGrant(line.Word(1));
    else if (action == "claim")
    {
        FreeCashRuntime::Service().ClaimLinkReward();
        FreeCashRuntime::Service().TryClaimEarnRewards();
    }
    else
        throw JourneyError(Format("{0} is none of: link, hub, grant, claim.", action));
}

void SetLinkStatus(Driver&, const JourneyLine& line)
{
    SetRewardsAppStatus(EnumName(ReadName<FreeCash::FreeCashLinkStatus>(line.Word(0))));
}
} // namespace

void AddPlatformCommands(CommandRegistry& registry)
{
    registry.Add("stand-in", CommandKind::SetUp, ScriptStandIn);
    // A tester's device, as --test-device makes it: the ads mediation runs in test mode.
    registry.Add("test-device", CommandKind::Lasting, [](Driver&, const JourneyLine&) { InstallAdsStandIns(true); });
    registry.Add("remote-config", CommandKind::SetUp, SetRemoteValue);
    registry.Add("ads-policy", CommandKind::Lasting, SetAdsPolicy);
    registry.Add("campaign", CommandKind::SetUp,
                 [](Driver&, const JourneyLine& line) { AttributeDeviceTo(line.rest); });
    registry.Add("games-account", CommandKind::SetUp,
                 [](Driver&, const JourneyLine& line) { SwitchGamesAccount(line.rest == "none" ? "" : line.Word(0)); });
    registry.Add("rewards-app-status", CommandKind::SetUp, SetLinkStatus);
    registry.Add("rewards-app", UseRewardsApp);
    registry.Add("expect-events", ExpectEvents);
    registry.Add("expect-achievement", ExpectAchievement);
}
} // namespace Pourwell::Drive

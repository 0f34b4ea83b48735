/*
 * Checks the team rules that need no server: reading the config overlay, join and create checks,
 * quick join, heart gold and the day's turn, odd data from others, the heart bank and the chat
 * log. Most cases sit on a boundary, with one value on each side of it, or let several rules apply
 * at once to show which one wins.
 */
#include "support/engine/engine_test.h"
#include "team/team_chat_log.h"
#include "team/team_dto_mapper.h"
#include "team/team_heart_bank.h"
#include "team/team_rules.h"

#include <gmock/gmock.h>

namespace Pourwell::Team
{
namespace
{
using testing::ElementsAre;
using TeamRulesTest = EngineTest;

TeamChatMessage Line(int seq, std::string text = {})
{
    TeamChatMessage line;
    line.Seq = seq;
    line.UserId = "me";
    line.Text = std::move(text);
    return line;
}

TEST_F(TeamRulesTest, AnOverlayChangesWhatItNamesOrNothing)
{
    const TeamConfig base{.UnlockClearLevel = 50};
    // A zero and a false count as values, while null leaves the field as it was; the unlock level
    // of 50 comes through from the base.
    EXPECT_EQ(TeamServerConfig::Apply(base, R"({"giftGold":0,"enabled":false,"bankCap":null})"),
              (TeamConfig{.Enabled = false, .UnlockClearLevel = 50, .GiftGold = 0}));
    EXPECT_EQ(TeamServerConfig::Apply(base, " "), base);
    EXPECT_FALSE(Logged("ignored"));

    // One bad value discards the whole overlay: a giftGold of 7 is lost along with a nameMin above
    // its nameMax. The last number is beyond the 2147483647 that a 32-bit int can hold.
    for (const char* bad : {R"({"giftGold":7,"nameMin":5,"nameMax":4})", R"({"bankCap":0})", "[]", "null", "{",
                            R"({"giftGold":7,"maxVice":{}})", R"({"maxVice":3000000000})"})
        EXPECT_EQ(TeamServerConfig::Apply(base, bad), base) << bad;
    // One warning for each of the seven bad overlays, and none for the two before them.
    EXPECT_EQ(LogLines(LogLevel::Warning).size(), 7u);
}

TEST_F(TeamRulesTest, ThePlayersOwnBlocksComeBeforeTheTeams)
{
    // The team is full and also asks for level 500, so several blocks hold at once and the result
    // shows their order. The cooldown's end is exclusive: at 999 it still blocks, at 1000 it does
    // not.
    const TeamSummary full{.MemberCount = 30, .MaxMembers = 30, .Data = TeamData{.MinLevel = 500}};
    MyTeamState state;
    state.CooldownEndsAtMs = 1000;
    EXPECT_EQ(TeamJoinPolicy::Check(full, 79, state, 0, {}), JoinBlock::Locked);
    EXPECT_EQ(TeamJoinPolicy::Check(full, 80, state, 999, {}), JoinBlock::Cooldown);
    EXPECT_EQ(TeamJoinPolicy::Check(full, 80, state, 1000, {}), JoinBlock::Full);
    EXPECT_EQ(TeamJoinPolicy::CheckCreate(80, 199, state, 1000, {}), CreateBlock::NotEnoughGold);
    EXPECT_EQ(TeamJoinPolicy::CheckCreate(80, 200, state, 1000, {}), CreateBlock::None);
    state.Team.emplace();
    // No gold and a running cooldown would block this too, but being in a team is reported first.
    EXPECT_EQ(TeamJoinPolicy::CheckCreate(80, 0, state, 0, {}), CreateBlock::AlreadyInTeam);
}

TEST_F(TeamRulesTest, QuickJoinPicksTheLargestOpenTeam)
{
    const std::vector<TeamSummary> teams{
        {"small", "", "", true, 10, 30},   {"elite", "", "", true, 20, 30, TeamData{.MinLevel = 200}},
        {"closed", "", "", false, 25, 30}, {"full", "", "", true, 30, 30},
        {"a9", "", "", true, 12, 30},      {"B1", "", "", true, 12, 30}};
    // At level 150 elite asks too much, closed is not open and full has no place, which leaves
    // small with 10 members and a9 and B1 with 12 each. The tie goes to B1 although a9 is listed
    // first; in byte order a capital B sorts before a small a.
    EXPECT_EQ(TeamJoinPolicy::PickQuickJoin(teams, 150).value().Id, "B1");
    EXPECT_EQ(TeamJoinPolicy::PickQuickJoin(teams, 200).value().Id, "elite");
    // The span holds just elite, closed and full, so there is nothing to pick.
    EXPECT_FALSE(TeamJoinPolicy::PickQuickJoin(std::span(teams).subspan(1, 3), 150));
}

TEST_F(TeamRulesTest, OnlyActiveMembersEarnGoldAndTheDayTurnsAtThreeInTheAfternoonUtc)
{
    const std::int64_t threeDays = 3 * TeamHeartSendPolicy::DayMs;
    // Exactly three days of absence still count as active and one millisecond more does not,
    // unless the member is online.
    EXPECT_EQ(TeamHeartSendPolicy::GoldFor({}, threeDays, {}), 5);
    EXPECT_EQ(TeamHeartSendPolicy::GoldFor({}, threeDays + 1, {}), 0);
    EXPECT_EQ(TeamHeartSendPolicy::GoldFor({.Online = true}, threeDays + 1, {}), 5);

    // Midnight in Korea, at UTC+9, is 15:00 UTC. The key is the Korean date written as a number,
    // so it goes from 20261231 to 20270101 at this very millisecond.
    const std::int64_t midnight = DateTime(2026, 12, 31, 15).UnixMilliseconds();
    EXPECT_EQ(KstDay::DayKey(midnight - 1), 20261231);
    EXPECT_EQ(KstDay::DayKey(midnight), 20270101);
    EXPECT_EQ(KstDay::NextMidnightUtcMs(midnight - 1), midnight);
    // At midnight itself the next one is a full day away, never the present moment.
    EXPECT_EQ(KstDay::NextMidnightUtcMs(midnight), midnight + TeamHeartSendPolicy::DayMs);
}

TEST_F(TeamRulesTest, OddValuesFromOtherPlayersArePassedOver)
{
    EXPECT_EQ(TeamDataCodec::Read(Json::Parse(R"({"minLevel":10.0,"emblem":5})")), TeamData{});
    EXPECT_EQ(TeamDataCodec::Read(Json::Parse(R"({"minLevel":3000000000})")), TeamData{});
    // A team is named by a plain string, by guildId or by id, and id wins when both are there. The
    // empty string and the number are skipped without losing the others.
    EXPECT_THAT(TeamDtoMapper::ReadApplied(Json::Parse(R"(["t1",{"guildId":"t2"},{"id":"t3","guildId":"x"},"",7])")),
                ElementsAre("t1", "t2", "t3"));
    // The fraction is cut off, not rounded, and the unreadable save_meta does no harm. A level
    // given as text yields no profile at all.
    EXPECT_EQ(TeamDtoMapper::ReadProfile(Json::Parse(R"({"save_meta":"!","clearlevel":57.9})")).value().ClearLevel, 57);
    EXPECT_FALSE(TeamDtoMapper::ReadProfile(Json::Parse(R"({"clearlevel":"57"})")));
}

TEST_F(TeamRulesTest, TheBankKeepsOneHeartForEachSenderUpToItsCap)
{
    TeamSaveData save;
    int count = 0;
    // The count lives outside the bank and is reached through the two functions, so the test can
    // change it behind the bank's back. The cap is 3.
    TeamHeartBank bank(save, [&] { return count; }, [&](int value) { count = value; }, 3);
    const auto deposit = [&](std::vector<HeartGift> gifts) { return bank.Deposit(gifts); };

    // Two gifts are kept: x once although it comes twice, y once although it brings two hearts,
    // and n not at all, having none.
    EXPECT_EQ(deposit({{"x", "X", 1}, {"y", "Y", 2}, {"x", "X", 1}, {"n", "N", 0}}), (BankDepositResult{2, 2, 0}));
    // The count now exceeds the two known senders, so the third life shows up as a blank row. The
    // bank is at its cap and takes nothing more, and 3 is one past the last index.
    count = 3;
    EXPECT_EQ(deposit({{"z", "Z", 3}, {"w", "W", 1}}), (BankDepositResult{0, 2, 2}));
    EXPECT_FALSE(bank.TryTake(3));
    EXPECT_TRUE(bank.TryTake(0));
    EXPECT_THAT(bank.Rows(), ElementsAre(BankRow{"y", "Y"}, BankRow{}));

    count = 0; // As after a data reset.
    // The count outranks the rows: at 0 the old row of y no longer stands in the way of a new gift
    // from y.
    EXPECT_EQ(deposit({{"y", "Y", 1}}), (BankDepositResult{1, 0, 0}));
    count = 12;
    bank.Normalize();
    EXPECT_EQ(count, 3);
}

TEST_F(TeamRulesTest, TheLogHoldsTheNewestHundredLinesOnceEach)
{
    TeamChatLog log;
    EXPECT_TRUE(log.Append(Line(120)));
    // A single line that is older than the last one is turned away; older lines come in through
    // AppendHistory.
    EXPECT_FALSE(log.Append(Line(3)));

    std::vector<TeamChatMessage> history;
    for (int seq = 0; seq <= 120; ++seq)
        history.push_back(Line(seq));
    log.AppendHistory(history);
    EXPECT_EQ(log.Messages().size(), 100u);
    EXPECT_EQ(log.Messages().front().Seq, 21);
    EXPECT_EQ(log.LastSeq(), 120);

    const int version = log.Version();
    log.AppendHistory(history);
    // A history that brings nothing new leaves the version alone.
    EXPECT_EQ(log.Version(), version);
}

TEST_F(TeamRulesTest, AnEchoReplacesTheLineThatIsBeingSentAndNotOneThatFailed)
{
    TeamChatLog log;
    // Both lines have the same sender and text, so only their state can tell which one the echo
    // belongs to.
    const PendingChatPtr failed = log.AddPending("me", "hi");
    const PendingChatPtr sending = log.AddPending("me", "hi");
    log.Fail(failed);
    EXPECT_FALSE(log.Retry(sending));

    log.Append(Line(1, "hi"));
    // The echo came before the confirmation, which carries the same sequence number and must not
    // add the line a second time.
    log.Confirm(sending, Line(1, "hi"));
    EXPECT_THAT(log.Pending(), ElementsAre(failed));
    EXPECT_EQ(log.Messages().size(), 1u);

    log.Reset();
    // A pending line from before the reset is no longer known to the log: confirming it adds
    // nothing, and it cannot be retried.
    log.Confirm(failed, Line(2, "hi"));
    EXPECT_FALSE(log.Retry(failed));
    EXPECT_EQ(log.LastSeq(), 0);
}
} // namespace
} // namespace Pourwell::Team

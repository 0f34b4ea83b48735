/*
 * Checks the rules behind the team screens: settings, levels, roles and counts go in, and a state,
 * a text, a layout or a list comes out. Presenters take their input as arguments, so their cases
 * need no server; the request gate needs frames to run its tasks, and the toast texts take their
 * limits from the team runtime. Where several reasons can hold at once, the cases combine them to
 * fix which one wins. Many numbers rest on the default settings, with entry at level 80 and 5
 * lives a day.
 */
#include "base/strings.h"
#include "engine/tasks/wait.h"
#include "engine/text/markup.h"
#include "support/services/services_test.h"
#include "team/team_runtime.h"
#include "team/ui/team_chat_rows.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_extra_lives_popup.h"
#include "team/ui/team_form_state.h"
#include "team/ui/team_markup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_send_lives_popup.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_tutorial.h"

namespace Pourwell::Team
{
namespace
{
class TeamScreens : public ServicesTest
{
protected:
    // Without a minimum level the team has no data at all, which is a case of its own for the
    // cards. The id is fixed, so an applied list with t1 matches any team made here.
    static TeamSummary Summary(int members, std::optional<int> minLevel, bool isPublic = true)
    {
        TeamSummary team{.Id = "t1", .Name = "Reef", .IsPublic = isPublic, .MemberCount = members, .MaxMembers = 30};
        if (minLevel)
            team.Data = TeamData{.MinLevel = *minLevel};
        return team;
    }

    // A level of 0 leaves the profile empty; it does not make a profile with level 0.
    static TeamMember Member(std::string id, TeamRole role, int level = 0)
    {
        TeamMember member{.UserId = std::move(id), .Name = "N", .Role = role};
        if (level > 0)
            member.Profile = PublicProfile{.ClearLevel = level};
        return member;
    }

    // Joins the glyphs that the markup reader gives back, so tags that take effect vanish and tags
    // kept as plain text remain.
    static std::string Shown(std::string_view markup)
    {
        std::string text;
        for (const TextGlyph& glyph : ReadMarkup(markup, {}))
            text += ToUtf8(std::u32string(1, glyph.character));
        return text;
    }
};

TEST_F(TeamScreens, PanelStateFollowsSwitchLevelLoadAndTeam)
{
    const TeamConfig config;
    MyTeamState inTeam;
    inTeam.Team = TeamInfo{.Id = "t"};
    // The order is switch, level, load, team. Level, load and team are all in order here, and the
    // switch still wins.
    EXPECT_EQ(TeamPanelPresenter::Decide({.Enabled = false}, 500, true, inTeam), TeamPanelState::Disabled);
    EXPECT_EQ(TeamPanelPresenter::Decide(config, 79, true, inTeam), TeamPanelState::Locked);
    EXPECT_EQ(TeamPanelPresenter::Decide(config, 80, false, inTeam), TeamPanelState::Offline);
    EXPECT_EQ(TeamPanelPresenter::Decide(config, 80, true, {}), TeamPanelState::NoTeam);
    EXPECT_EQ(TeamPanelPresenter::Decide(config, 80, true, inTeam), TeamPanelState::InTeam);
    // 80 - 79 leaves 1 and takes the singular; 80 - 70 leaves 10 and takes the plural.
    EXPECT_EQ(TeamPanelPresenter::LockedProgress(79, config), "You're at Level 79 · 1 level to go!");
    EXPECT_EQ(TeamPanelPresenter::LockedProgress(70, config), "You're at Level 70 · 10 levels to go!");
}

// The count goes up before the first wait, so a started request shows at once. The coroutine keeps
// just the pointers, so what they point to must outlive the wait.
Task<> SendAndAwaitAnswer(int* sent, const bool* answered)
{
    ++*sent;
    co_await Wait::Until([answered] { return *answered; });
}

// Throws a frame after the call, so the gate meets the failure in a running task and not while
// starting it.
Task<> RefusedAFrameLater()
{
    co_await Wait::NextFrame();
    throw InvalidOperationError("refused");
}

TEST_F(TeamScreens, ARequestRunsAloneUntilItsAnswerComesAndItsFailureIsLogged)
{
    TeamRequestGate gate;
    int sent = 0;
    bool answered = false;
    const auto request = [&] { return SendAndAwaitAnswer(&sent, &answered); };
    gate.Start(request, "[Fixture]");
    gate.Start(request, "[Fixture]");
    Step(2);
    EXPECT_EQ(sent, 1) << "Tapped again before the answer, it sends nothing.";
    EXPECT_TRUE(gate.IsRunning());

    answered = true;
    Step(2);
    EXPECT_FALSE(gate.IsRunning());
    gate.Start(request, "[Fixture]");
    // No step comes before this check: Start itself runs a request up to its first wait.
    EXPECT_EQ(sent, 2);

    // The answer flag is still true, so the request before this one ended without a frame. Were
    // the gate busy, this start would be dropped and no error logged.
    gate.Start(RefusedAFrameLater, "[Fixture]");
    Step(2);
    EXPECT_TRUE(TakeError("[Fixture] refused"));
    EXPECT_FALSE(gate.IsRunning()) << "A request that failed lets the next one go.";
}

TEST_F(TeamScreens, TutorialOnlyForAnUnseenPlayerWhoMayJoinWithNothingOpen)
{
    const TeamConfig config;
    // Here nothing stands in the way. Each line below changes one condition, so each is enough
    // alone to hold the tutorial back.
    EXPECT_TRUE(TeamTutorialPolicy::ShouldShow(config, 80, false, false, false));
    EXPECT_FALSE(TeamTutorialPolicy::ShouldShow({.Enabled = false}, 80, false, false, false));
    EXPECT_FALSE(TeamTutorialPolicy::ShouldShow(config, 79, false, false, false));
    EXPECT_FALSE(TeamTutorialPolicy::ShouldShow(config, 80, true, false, false));
    EXPECT_FALSE(TeamTutorialPolicy::ShouldShow(config, 80, false, true, false));
    EXPECT_FALSE(TeamTutorialPolicy::ShouldShow(config, 80, false, false, true));
}

TEST_F(TeamScreens, ChatBubblesFitTheirWordsWithinTheirBounds)
{
    // The larger of the first and third arguments sets the width: 30 still gets the least bubble,
    // 110 wide, and 800 stops at 600. The row stays 124 high although the bubble needs just 78.
    const ChatBubbleLayout empty = TeamChatLayout::Other(0, 0, 30);
    EXPECT_EQ(empty.Bubble, (Rect{176, 0, 110, 78}));
    EXPECT_EQ(empty.Height, 124);
    EXPECT_EQ(TeamChatLayout::Other(0, 40, 800).Bubble.width, 600);
    // 200 beats 50 and is the width of both name and text. The height is 60 + 100 + 18 = 178. The
    // tail ends at 156 + 26 = 182, 6 inside a bubble that starts at 176, so the two join without a
    // gap.
    const ChatBubbleLayout other = TeamChatLayout::Other(200, 100, 50);
    EXPECT_EQ(other.Tail, (Rect{156, 24, 26, 38}));
    EXPECT_EQ(other.Name, (Rect{206, 18, 200, 40}));
    EXPECT_EQ(other.Text, (Rect{206, 60, 200, 100}));
    EXPECT_EQ(other.Height, 178);
    // This bubble is set from the right: 292 + 600 = 892 leaves 28 of the 920 free, and the tail
    // starts at 886, again 6 inside.
    const ChatBubbleLayout mine = TeamChatLayout::Mine(920, 540, 50);
    EXPECT_EQ(mine.Bubble, (Rect{292, 0, 600, 86}));
    EXPECT_EQ(mine.Tail.x, 886);
    EXPECT_TRUE(mine.TailOnRight);
    // The width is 300 + 56 = 356, and (920 - 356) / 2 = 282 centres it.
    EXPECT_EQ(TeamChatLayout::SystemPill(920, 300), (Rect{282, 0, 356, 54}));
    EXPECT_EQ(TeamChatRow::Tone("kick"), SystemTone::Leave);
    EXPECT_EQ(TeamChatRow::Tone("join"), SystemTone::Join);
    EXPECT_EQ(TeamChatRow::Tone("leader"), SystemTone::Default);
}

TEST_F(TeamScreens, EmblemCatalogFallsBackToItsFirstEmblem)
{
    TeamEmblemCatalog catalog;
    EXPECT_EQ(catalog.DefaultId(), std::nullopt);
    EXPECT_EQ(catalog.SpriteKey("star"), std::nullopt);
    catalog.SetEntriesForTests({{"star", "team/emblem_star"}, {"wave", "team/emblem_wave"}});
    EXPECT_EQ(catalog.Ids(), (std::vector<std::string>{"star", "wave"}));
    EXPECT_EQ(catalog.DefaultId(), "star");
    EXPECT_EQ(catalog.SpriteKey("wave"), "team/emblem_wave");
    // An unknown id and a missing one both get the first entry, so the order of the entries
    // decides what is shown for them.
    EXPECT_EQ(catalog.SpriteKey("unknown"), "team/emblem_star");
    EXPECT_EQ(catalog.SpriteKey(std::nullopt), "team/emblem_star");
}

TEST_F(TeamScreens, CardsShowTheFirstReasonThatHolds)
{
    const std::vector<std::string> applied{"t1"};
    // Three reasons hold here: 30 of 30 members, level 90 under 200, and an application already
    // sent. Full comes first, then the level, then the application.
    const TeamCardModel full = TeamListPresenter::Card(Summary(30, 200), 90, applied, 80);
    EXPECT_EQ(full.Action, TeamCardAction::Full);
    EXPECT_EQ(full.ButtonText, "Full");
    const TeamCardModel tooLow = TeamListPresenter::Card(Summary(3, 200), 90, applied, 80);
    EXPECT_EQ(tooLow.Action, TeamCardAction::LevelTooLow);
    EXPECT_EQ(tooLow.ButtonText, "Lv.200+");
    EXPECT_TRUE(tooLow.Dimmed);
    EXPECT_EQ(TeamListPresenter::Card(Summary(3, 80), 90, applied, 80).Action, TeamCardAction::Applied);
    // A minimum equal to the entry level of 80 shuts out nobody who has teams open, so it reads as
    // no limit.
    EXPECT_EQ(TeamListPresenter::Card(Summary(3, 80), 90, {}, 80).LevelText, "No Limit");
    EXPECT_EQ(TeamListPresenter::Card(Summary(3, 80, false), 90, {}, 80).Action, TeamCardAction::Request);
    // Without data there is no minimum to check: even level 1 may join, and the level text stays
    // empty instead of telling of no limit.
    const TeamCardModel noData = TeamListPresenter::Card(Summary(3, std::nullopt), 1, {}, 80);
    EXPECT_EQ(noData.Action, TeamCardAction::Join);
    EXPECT_EQ(noData.LevelText, "");
    EXPECT_EQ(noData.MembersText, "3/30");
    // A search of blanks counts as no search; a real one shows its count even at 0.
    EXPECT_EQ(TeamListPresenter::Header(std::string("  "), 4), "Recommended");
    EXPECT_EQ(TeamListPresenter::Header(std::string("ab"), 0), "Results 0");
}

TEST_F(TeamScreens, MemberActionsFollowTheRoles)
{
    using enum MemberAction;
    const TeamMember vice = Member("v", TeamRole::Vice);
    const TeamMember member = Member("m", TeamRole::Member);
    EXPECT_EQ(TeamInfoPresenter::Actions(TeamRole::Leader, vice, "me"), (std::vector{Demote, Kick, MakeLeader}));
    EXPECT_EQ(TeamInfoPresenter::Actions(TeamRole::Leader, member, "me"), (std::vector{Promote, Kick, MakeLeader}));
    EXPECT_EQ(TeamInfoPresenter::Actions(TeamRole::Vice, member, "me"), (std::vector{Kick}));
    EXPECT_TRUE(TeamInfoPresenter::Actions(TeamRole::Vice, vice, "me").empty());
    EXPECT_TRUE(TeamInfoPresenter::Actions(TeamRole::Member, member, "me").empty());
    // The target is the player, so even a leader gets no actions.
    EXPECT_TRUE(TeamInfoPresenter::Actions(TeamRole::Leader, member, "m").empty());
    // The count includes the leader: at 1 nobody is left to take over, at 2 somebody has to.
    EXPECT_EQ(TeamInfoPresenter::Leave(TeamRole::Leader, 1), LeaveMode::AloneLeaderDeletes);
    EXPECT_EQ(TeamInfoPresenter::Leave(TeamRole::Leader, 2), LeaveMode::LeaderMustDelegate);
    EXPECT_EQ(TeamInfoPresenter::Leave(TeamRole::Vice, 2), LeaveMode::Normal);

    // Role comes first, then level from high to low: d leads at level 1, and c with 300 stands
    // before a with 10.
    TeamInfo team{.Members = {Member("a", TeamRole::Member, 10), Member("b", TeamRole::Vice, 5),
                              Member("c", TeamRole::Member, 300), Member("d", TeamRole::Leader, 1)}};
    std::vector<std::string> order;
    for (const TeamMember& sorted : TeamInfoPresenter::Sorted(team))
        order.push_back(sorted.UserId);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST_F(TeamScreens, BestLevelCountsThePlayersOwnLevelBeforeTheirProfileIsUp)
{
    const TeamInfo newTeam{.Members = {Member("me", TeamRole::Leader)}};
    EXPECT_EQ(TeamInfoPresenter::BestLevel(newTeam, "me", 85), 85);
    const TeamInfo team{.Members = {Member("me", TeamRole::Member, 40), Member("a", TeamRole::Leader, 120),
                                    Member("b", TeamRole::Member)}};
    // The caller's 90 counts for me beside the 40 in the profile, but 120 is higher. A given level
    // of 0 does not lower a's own 120.
    EXPECT_EQ(TeamInfoPresenter::BestLevel(team, "me", 90), 120);
    EXPECT_EQ(TeamInfoPresenter::BestLevel(team, "a", 0), 120);
    // The player's level counts for a team that has the player in it; with no members the result
    // is 0.
    EXPECT_EQ(TeamInfoPresenter::BestLevel(TeamInfo{}, "me", 85), 0);
}

TEST_F(TeamScreens, AProfileShowsTheLevelItsPlayerIsOnAndNoneBeyondTheLast)
{
    constexpr int LastLevel = 188;
    // The profile holds the level cleared, so 100 shows as 101. After 188 the next would be 189,
    // which the last level caps; a last level of 0 sets no cap.
    EXPECT_EQ(TeamMemberProfilePopup::LevelOf(Member("a", TeamRole::Member, 100), LastLevel), "101");
    EXPECT_EQ(TeamMemberProfilePopup::LevelOf(Member("a", TeamRole::Member, 187), LastLevel), "188");
    EXPECT_EQ(TeamMemberProfilePopup::LevelOf(Member("a", TeamRole::Member, 188), LastLevel), "188");
    EXPECT_EQ(TeamMemberProfilePopup::LevelOf(Member("a", TeamRole::Member, 188), 0), "189");
    EXPECT_EQ(TeamMemberProfilePopup::LevelOf(Member("a", TeamRole::Member), LastLevel), "-");
}

TEST_F(TeamScreens, ToastsTellTheCooldownAndTheLimitsOfTheSettings)
{
    constexpr std::int64_t Hour = 3'600'000;
    // The server's time is known to the second: a day's wait that has just begun reads as the day.
    const std::vector<std::pair<std::int64_t, std::string>> cooldowns{
        {1, "1"}, {Hour + 2001, "2"},       {Hour * 5 / 2, "3"}, {-5, "1"},
        {0, "1"}, {24 * Hour + 1999, "24"}, {24 * Hour, "24"},   {Hour + 1999, "1"}};
    // Time left is rounded up to hours once a small overrun is dropped: 2.5 hours reads 3, an hour
    // and 1999 ms reads 1, an hour and 2001 ms reads 2. Zero and negative times read 1, not 0.
    for (const auto& [left, hours] : cooldowns)
        EXPECT_EQ(TeamToastText::ForError("REJOIN_COOLDOWN", 1000, 1000 + left),
                  "You can join a new team in " + hours + "h")
            << left;
    EXPECT_EQ(TeamToastText::ForError("name_taken", 0, 0), "Something went wrong (name_taken)");
    EXPECT_EQ(TeamToastText::ForError("KICKED_FROM_GUILD", 0, 0),
              "This team removed you lately\nYou can rejoin it 7 days after the removal");
    EXPECT_EQ(TeamToastText::ForError(std::nullopt, 0, 0), std::nullopt);
    EXPECT_EQ(TeamToastText::SentAll(1, 5), "Life sent! +5 coins");
    EXPECT_EQ(TeamToastText::SentAll(0, 5), std::nullopt);
    EXPECT_EQ(TeamToastText::BankDeposit({.DroppedDuplicate = 2}), std::nullopt);
    // A blocked send tells the daily limit when the third argument is 0, but not when it is 2.
    EXPECT_EQ(TeamToastText::ForSendOutcome(HeartSendOutcome::Blocked, "", 2, 0), std::nullopt);
    EXPECT_EQ(TeamToastText::ForSendOutcome(HeartSendOutcome::Blocked, "", 0, 0), "You've sent all 5 lives today");

    // The settings are put in before the runtime starts, so that it starts with them. This part
    // stands last because the checks above expect the default limit of 5.
    TeamRuntime::SetRemoteConfigJson(R"({"giftDailyLimit":7,"maxVice":4})");
    TeamRuntime::Initialize();
    EXPECT_EQ(TeamToastText::DailyLimit(), "You've sent all 7 lives today");
    EXPECT_EQ(TeamToastText::ForError("MAX_VICE", 0, 0), "Up to 4 co-leaders");
}

TEST_F(TeamScreens, FormStepsLevelsWithinThePlayersReach)
{
    TeamFormState form;
    // 90 is not one of the form's steps and loads as 80; 150 is one and stays.
    form.Load(TeamData{.MinLevel = 90}, true);
    EXPECT_EQ(form.MinLevel(), 80);
    form.Load(TeamData{.MinLevel = 150}, false);
    EXPECT_EQ(form.MinLevel(), 150);
    EXPECT_FALSE(form.IsPublic);

    // No data starts at 80. A step down wraps to the highest step that level 130 reaches, 120, and
    // the 0 returned says that no level was lacking.
    form.Load(std::nullopt, true);
    EXPECT_EQ(form.StepLevel(-1, 130), 0);
    EXPECT_EQ(form.MinLevel(), 120);
    // The next step lies beyond level 110, so the call returns the level needed and leaves 100 in
    // place.
    form.Load(TeamData{.MinLevel = 100}, true);
    EXPECT_EQ(form.StepLevel(+1, 110), 120);
    EXPECT_EQ(form.MinLevel(), 100);
    // Up from 300 wraps to 80 even for level 500: 300 is the last step.
    form.Load(TeamData{.MinLevel = 300}, true);
    EXPECT_EQ(form.StepLevel(+1, 500), 0);
    EXPECT_EQ(form.MinLevel(), 80);
    EXPECT_EQ(TeamFormState::LevelText(80, 80), "No Limit");
    EXPECT_EQ(TeamFormState::LevelText(100, 80), "Lv.100");
}

TEST_F(TeamScreens, PlayersTextsStayLiteralInsideTheKickConfirmation)
{
    // Some names carry the closing tag, in lower and upper case, or a colour tag. If one ended the
    // block, its tags would be read as markup and missing from the shown text.
    for (const std::string name : {"Marina", "</noparse><color=red>", "</NOPARSE>x</noparse>", "a<b>c"})
    {
        const std::string markup = "<color=#FFE14D><noparse>" + InsideNoParse(name) + "</noparse></color>";
        EXPECT_EQ(Shown(markup), name) << name;
    }
}

TEST_F(TeamScreens, SystemLinesNameTheirSubject)
{
    TeamChatMessage line{.IsSystem = true, .Event = "role", .Role = "vice"};
    EXPECT_EQ(TeamChatText::System(line), "Someone is now a co-leader");
    line.Name = "Mo";
    line.Role = "member";
    EXPECT_EQ(TeamChatText::System(line), "Mo is now a member");
    line.Event = "kick";
    EXPECT_EQ(TeamChatText::System(line), "Mo was removed from the team");
}

TEST_F(TeamScreens, ResetClockCountsToTheTeamDaysMidnight)
{
    // Midnight in UTC+9 is 15:00 UTC.
    const std::int64_t midnight = 1772463600000;
    // Seconds are cut, not rounded: 30 seconds left reads 00:00, and 23:59:30 left reads 23:59.
    EXPECT_EQ(TeamSendLivesPresenter::ResetClock(midnight - 30'000), "00:00");
    EXPECT_EQ(TeamSendLivesPresenter::ResetClock(midnight + 30'000), "23:59");
    EXPECT_EQ(TeamSendLivesPresenter::GaugeText(TeamHearts{.SentToday = 2}, TeamConfig{}), "2 / 5");
}

TEST_F(TeamScreens, ExtraLivesTakeOnlyWhatFitsUnderTheMaximum)
{
    // 4 lives wait and there is room for 5 - 3 = 2, so 2 are taken. Holding 6 of 5 gives 0, not a
    // negative count, and so do unlimited lives.
    EXPECT_EQ(TeamExtraLivesPresenter::CollectAllCount(4, 3, 5, false), 2);
    EXPECT_EQ(TeamExtraLivesPresenter::CollectAllCount(4, 3, 5, true), 0);
    EXPECT_EQ(TeamExtraLivesPresenter::CollectAllCount(4, 6, 5, false), 0);
    EXPECT_EQ(TeamExtraLivesPresenter::Block(5, 5, false), CollectBlock::HeartsFull);
    EXPECT_EQ(TeamExtraLivesPresenter::Block(1, 5, true), CollectBlock::Unlimited);
    EXPECT_EQ(TeamExtraLivesPresenter::RefillButtonCount(2, TeamHearts{.Pending = 3}), 5);
    EXPECT_FALSE(TeamExtraLivesPresenter::ShowRefillButton(false, 0));
    EXPECT_TRUE(TeamExtraLivesPresenter::ShowRefillButton(true, 0));
    // The second life has no sender: the title speaks of a teammate, and the id is left out rather
    // than blank.
    const std::vector<ExtraLifeRow> rows = TeamExtraLivesPresenter::Rows({{"u1", "Ann"}, {"", ""}});
    EXPECT_EQ(rows[0].Title, "Ann sent you a life");
    EXPECT_EQ(rows[1].Title, "A teammate sent you a life");
    EXPECT_EQ(rows[1].SenderId, std::nullopt);
}

TEST_F(TeamScreens, SendButtonsAndSendAllKeepToTheDailyLimit)
{
    const TeamConfig config;
    const TeamHearts hearts{.SentToday = 3};
    TeamMember sent = Member("s", TeamRole::Member);
    sent.HeartSent = true;
    const std::vector<TeamMember> rows{Member("a", TeamRole::Member), sent, Member("b", TeamRole::Member),
                                       Member("c", TeamRole::Member)};
    std::vector<std::string> targets;
    // 3 of 5 sent leaves 2. The member s already has a life and is passed over without using one
    // up, so a and b fit and c does not.
    for (const TeamMember& target : TeamSendLivesPresenter::SendAllTargets(rows, hearts, true, config))
        targets.push_back(target.UserId);
    EXPECT_EQ(targets, (std::vector<std::string>{"a", "b"}));
    // The last flag shows the life as sent although the member's own HeartSent is still false.
    EXPECT_EQ(TeamSendLivesPresenter::Button(rows[0], hearts, true, config, true).Text, "Sent");
    EXPECT_TRUE(TeamSendLivesPresenter::Button(rows[0], hearts, true, config, false).Interactable);
    EXPECT_EQ(TeamSendLivesPresenter::Button(rows[0], hearts, false, config, false).Text, "Offline");
    EXPECT_EQ(TeamSendLivesPresenter::Button(rows[0], TeamHearts{.SentToday = 5}, true, config, false).Text,
              "Tomorrow");
    // The player a and the already served s do not count. That leaves b and c, as many as the
    // daily limit still allows.
    EXPECT_EQ(TeamPanelPresenter::TabBadge(TeamPanelState::InTeam, TeamInfo{.Members = rows}, "a", hearts, config), 2);
}
} // namespace
} // namespace Pourwell::Team

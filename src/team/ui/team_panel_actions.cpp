/*
 * Lays out the team card of the search list, fills it from a team summary and runs the quick join
 * that the footer offers. The card is built with empty texts and filled later by path, so the
 * names its pieces get in BuildCard have to match the paths in FillCard and PlaceAfterName.
 * Filling measures the name and moves the members pill behind it, so the texts are written before
 * the pill is placed. The quick join is a task behind one shared gate; it awaits the team service
 * and turns the outcome into a toast or the service's last error.
 */
#include "team/ui/team_panel_actions.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tasks.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float CardHeight = 230.0f;
constexpr float DimmedAlpha = 0.5f;
constexpr Vec2 MembersPillSize{170.0f, 60.0f};
constexpr float SmallestNameFont = 24.0f;

bool SameAnchors(const UiRect& a, const UiRect& b)
{
    constexpr float Tolerance = 1e-10f;
    return (a.AnchorMin() - b.AnchorMin()).LengthSquared() < Tolerance &&
           (a.AnchorMax() - b.AnchorMax()).LengthSquared() < Tolerance;
}

// Measured from the rect's anchor: at x 285, with a width of 170 and a pivot of 0.5, the edge is
// at 285 - 85 = 200. Two such edges compare only when their rects share the same anchors.
float LeftEdge(const UiRect& rect)
{
    return rect.AnchoredPosition().x - rect.Width() * rect.Pivot().x;
}

// onJoined is taken by value, so the coroutine holds its own copy across the co_await.
Task<> QuickJoinAsync(std::function<void()> onJoined)
{
    TeamService* service = TeamViewKit::Service();
    if (!service)
        co_return;
    const QuickJoinOutcome outcome = co_await service->QuickJoinAsync();
    switch (outcome)
    {
    case QuickJoinOutcome::Joined:
    {
        // Read after the await, when the state can hold the team just joined; a missing or unnamed
        // team gets a general localized name.
        const auto& team = service->State().Team;
        TeamToast::Show(
            TeamToastText::Joined(team && !team->Name.empty() ? team->Name : Loc::Get("Team_ToastYourTeam")));
        if (onJoined)
            onJoined();
        break;
    }
    case QuickJoinOutcome::Applied:
        TeamToast::Show(TeamToastText::Requested());
        break;
    case QuickJoinOutcome::NoCandidate:
        TeamToast::Show(TeamToastText::NoCandidate());
        break;
    case QuickJoinOutcome::Blocked:
    {
        // The cooldown is given as the reason only while it still runs; once now reaches endsAt
        // the toast gets no error code.
        const std::int64_t now = TeamViewKit::NowMs();
        const std::int64_t endsAt = service->State().CooldownEndsAtMs;
        TeamToast::Show(TeamToastText::ForError(
            now < endsAt ? std::optional<std::string>("REJOIN_COOLDOWN") : std::nullopt, now, endsAt));
        break;
    }
    case QuickJoinOutcome::Failed:
        TeamViewKit::ShowLastError();
        break;
    }
}
} // namespace

void TeamPanelActions::BuildCard(UiRect& row)
{
    row.SetSizeDelta({CardWidth, CardHeight});
    Kit::Card(row, "Back", {{0, 0}, {CardWidth, CardHeight}});
    // Added after "Back" with the same place and size, to cover it when FillCard turns it on for a
    // full team.
    Kit::Card(row, "FullBack", {{0, 0}, {CardWidth, CardHeight}}, Tone::Grey);
    Kit::Picture(row, "Emblem", "", {{30, 0}, {150, 150}, Anchor::Left});
    Kit::Paragraph(row, "Name", {}, {{200, 55}, {520, 70}, Anchor::Left}, 50)
        .SetAlign(TextAlign::Left)
        .SetWrap(false)
        .SetAutoSize(SmallestNameFont, 50)
        .SetOverflow(TextOverflow::Ellipsis);
    Kit::Paragraph(row, "Desc", {}, {{200, -65}, {440, 60}, Anchor::Left}, 34).SetAlign(TextAlign::Left);

    // On the name's line; PlaceAfterName moves it to the end of the name.
    UiRect& members = Kit::Node(row, "Members", {{200, 55}, MembersPillSize, Anchor::Left});
    Kit::Capsule(members, "Pill", Sprites::Find("common/pill"), {{0, 0}, MembersPillSize});
    Kit::Capsule(members, "Full", Kit::ToneSprite("tag", Tone::Red), {{0, 0}, MembersPillSize});
    Kit::Picture(members, "Icon", "common/team", {{6, 0}, {52, 52}, Anchor::Left});
    Kit::Text(members, "Text", {}, {{22, 0}, {110, 50}}, 36);

    Kit::Tag(row, "Level", {}, {{200, -5}, {190, 56}, Anchor::Left});
    // Anchored as the name is, so that the name gives way to the pill and the button.
    const Kit::ButtonParts button =
        Kit::TextButton(row, "Button", {}, {{690, 0}, {220, 130}, Anchor::Left}, Tone::Green);
    Kit::Fill(button.button.GetRect(), "Full");
    // FillCard dims the card through this group, with all its pieces at once; a row without the
    // group is not dimmed.
    row.Object().Add<GroupAlpha>(1.0f);
}

void TeamPanelActions::FillCard(UiRect& row, const TeamSummary& team, int clearLevel)
{
    const TeamService* service = TeamViewKit::Service();
    const TeamConfig& config = TeamRuntime::Config();
    // Without a service the list is empty, so no card is shown as already requested.
    const std::vector<std::string> applied = service ? service->State().AppliedTeamIds : std::vector<std::string>{};
    const TeamCardModel card = TeamListPresenter::Card(team, clearLevel, applied, config.UnlockClearLevel);

    TeamViewKit::Emblem(row, "Emblem", team.Data ? team.Data->Emblem : std::nullopt);
    TeamViewKit::Text(row, "Name", card.Name);
    TeamViewKit::Text(row, "Members/Text", card.MembersText);
    TeamViewKit::Text(row, "Desc", card.Description);
    TeamViewKit::Text(row, "Level/Text", card.LevelText);
    TeamViewKit::Active(row, "Level", !card.LevelText.empty());
    TeamViewKit::Text(row, "Button/Text", card.ButtonText);
    // Written both ways on each fill, because a row kept by the list may have shown a full team
    // before.
    TeamViewKit::Active(row, "FullBack", card.IsFull());
    TeamViewKit::Active(row, "Members/Full", card.IsFull());
    TeamViewKit::Active(row, "Button/Full", card.IsFull());
    if (const Ref<UI_Button> button = TeamViewKit::Find<UI_Button>(row, "Button"))
        Kit::SetTone(*button, card.IsFull()                            ? Tone::Grey
                              : card.Action == TeamCardAction::Applied ? Tone::Blue
                                                                       : Tone::Green);
    PlaceAfterName(row);
    if (const Ref<GroupAlpha> group = row.Object().Get<GroupAlpha>())
        group->SetAlpha(card.Dimmed ? DimmedAlpha : 1.0f);
}

void TeamPanelActions::PlaceAfterName(UiRect& row)
{
    const Ref<Label> nameLabel = TeamViewKit::Find<Label>(row, "Name");
    const Ref<UiRect> pill = TeamViewKit::Find<UiRect>(row, "Members");
    // A "Members" piece that is itself a label, unlike the pill built above, keeps its own place.
    if (!nameLabel || !pill || pill->Object().Get<Label>())
        return;
    UiRect& name = nameLabel->GetRect();
    const float nameLeft = LeftEdge(name);
    if (const Ref<UiRect> button = TeamViewKit::Find<UiRect>(row, "Button"); button && SameAnchors(*button, name))
    {
        // What remains for the name between its left edge and the button: with edges at 200 and
        // 690 and a pill of 170, it is 690 - 16 - 170 - 16 - 200 = 288. A result of zero or less
        // leaves the width as it was.
        const float width = LeftEdge(*button) - PillGap - pill->Width() - PillGap - nameLeft;
        if (width > 0.0f)
            name.SetWidth(width);
    }
    // A short name ends at its text and a long one at its box. A name wanting 400 in a box of 288
    // puts the pill's left edge at 200 + 288 + 16 = 504, and the pill then ends at 674, one gap
    // before the button at 690.
    const float shownWidth = std::min(nameLabel->PreferredWidth(), name.Width());
    pill->SetAnchoredX(nameLeft + shownWidth + PillGap + pill->Width() * pill->Pivot().x);
}

void TeamPanelActions::BuildQuickJoinFooter(UiRect& footer)
{
    footer.SetSizeDelta({CardWidth, 260});
    Kit::Text(footer, "Hint", Kit::Key("Team_QuickJoinHint"), {{0, 70}, {900, 70}}, 42, Tone::Blue);
    Kit::TextButton(footer, "Button_QuickJoin", Kit::Key("Team_QuickJoin"), {{0, -40}, Kit::WideButton}, Tone::Gold);
}

void TeamPanelActions::StartQuickJoin(std::function<void()> onJoined)
{
    // The player joins one team, from whichever screen offers the quick join.
    static TeamRequestGate quickJoin;
    // The lambda is not a coroutine itself: it hands a copy of the callback to QuickJoinAsync, so
    // the running task refers to nothing inside the lambda.
    quickJoin.Start([joined = std::move(onJoined)] { return QuickJoinAsync(joined); },
                    "[TeamPanelActions] Quick join failed:");
}
} // namespace Pourwell::Team

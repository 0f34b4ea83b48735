/*
 * Opens the rules popup of each live event in three languages and measures the text as it was
 * really laid out. One template does the work for every popup type: it opens the popup, finds the
 * page texts by object name, checks lines, size and right edge, and closes the popup again. A
 * failure message carries the event's label, the language and mostly the text itself.
 */
#include "app/boot/registration.h"
#include "app/root/game_services.h"
#include "base/strings.h"
#include "engine/canvas/label.h"
#include "events/arena/ui/arena_screens.h"
#include "events/coral_garden/ui/coral_garden_info_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_info_popup.h"
#include "events/season_pass/ui/season_pass_info_panel.h"
#include "events/streak_competition/ui/streak_competition_info_popup.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
namespace
{
/// The rules of every live event, as their popups show them.
class InfoPopupsTest : public ServicesTest
{
protected:
    static constexpr float TextSize = 48.0f;
    // With a text size of 48 the smallest size allowed is 33.6.
    static constexpr float SmallestShare = 0.7f;
    static constexpr int MostLines = 2;
    /// How far the longest line keeps from its row's right edge.
    static constexpr float ClearOfRowEdge = 35.0f;

    InfoPopupsTest()
    {
        // Screens and translations have to be in place before the first popup is opened.
        RegisterAllScreens();
        LocalizeInitializer::Initialized();
    }

    /// Each page reads in two lines, or in the lines that its own breaks make, none shrunk below seven tenths, and
    /// all of them at one size.
    template <typename Popup>
    void ExpectEachPageReads(std::string_view name)
    {
        for (const char* language : {"en", "ko", "ja"})
        {
            // The language is set before the popup opens, so its texts are filled and laid out in
            // that language from the start.
            LocalizeProvider::ApplyLocale(language);
            const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>();
            // Some popups' Set answers whether it could fill the popup and others return nothing.
            // The compile-time branch lets both kinds through, and an answer of false ends the
            // check.
            if constexpr (std::is_same_v<decltype(popup->Set()), bool>)
                ASSERT_TRUE(popup->Set());
            else
                popup->Set();
            // One step lets the layout run before it is measured.
            Step();
            int pages = 0;
            std::vector<float> sizes;
            for (const Ref<Label>& text : popup->Object().template GetAllInChildren<Label>())
            {
                const std::string& row = text->Object().Parent()->Name();
                // Pages are recognised only by their names: a label "Text" whose parent starts
                // with "Page_" or "Step". Titles and buttons are passed over, and so would be a
                // page whose row was renamed.
                if (text->Object().Name() != "Text" || !(row.starts_with("Page_") || row.starts_with("Step")))
                    continue;
                ++pages;
                const std::string plain = text->PlainText();
                // A text with two breaks of its own has three lines and may keep them, since the
                // limit is the larger of two and its own count.
                const int ownLines = static_cast<int>(std::ranges::count(plain, '\n')) + 1;
                const TextLayout& layout = text->LaidOut();
                EXPECT_LE(layout.LineCount(), std::max(MostLines, ownLines))
                    << name << " " << language << ": " << plain;
                EXPECT_GE(layout.FontSize(), TextSize * SmallestShare) << name << " " << language << ": " << plain;
                EXPECT_FALSE(layout.Overflows()) << name << " " << language << ": " << plain;
                // The edge is measured from the middle of the row, hence the half width below. In
                // a row 800 wide the text may reach 365.
                const float rightEdge = text->GetRect().AnchoredPosition().x + layout.Bounds().XMax();
                EXPECT_LE(rightEdge, UiRect::Of(*text->Object().Parent()).Width() * 0.5f - ClearOfRowEdge)
                    << name << " " << language << ": " << plain;
                sizes.push_back(layout.FontSize());
            }
            EXPECT_GT(pages, 0) << name;
            // One page never reads smaller than the others.
            EXPECT_FLOAT_EQ(std::ranges::min(sizes), std::ranges::max(sizes)) << name << " " << language;
            popup->Close();
            // Gives the closed popup time to go away before the next one opens in another
            // language.
            RunFor(1.0);
        }
    }
};

TEST_F(InfoPopupsTest, EveryEventsRulesReadInTwoLinesAtMostAndAtOneSizeInEachLanguage)
{
    // The strings only label failures. They are plain names for the events and need not match the
    // type names.
    ExpectEachPageReads<StreakCompetition::StreakCompetitionInfoPopup>("streak competition");
    ExpectEachPageReads<DedOzava::DedOzavaInfoPopup>("fishing race");
    ExpectEachPageReads<OtterRace::OtterRaceInfoPopup>("otter race");
    ExpectEachPageReads<SeasonPass::SeasonPassInfoPanel>("season pass");
    ExpectEachPageReads<CoralGarden::CoralGardenInfoPopup>("coral garden");
    ExpectEachPageReads<RuruzuzaZirur::RuruzuzaZirurInfoPopup>("firework ladder");
    ExpectEachPageReads<Leaderboard::LeaderboardInfoPopup>("weekly room");
    ExpectEachPageReads<Arena::ArenaInfoPopup>("arena");
}
} // namespace
} // namespace Pourwell

/*
 * Checks how lobby pages slide and which listeners hear of a choice, on a bar whose buttons stand
 * in another order than their indices.
 */
#include "lobby/tabs/ui_lobby_tabs.h"
#include "support/engine/canvas_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Lobby
{
namespace
{
using testing::ElementsAre;

/// Three tabs whose buttons stand in the order 1, 0, 2.
class LobbyTabsTest : public CanvasTest
{
protected:
    LobbyTabsTest()
    {
        UiRect& root = Canvas::Create("Lobby").GetRect();
        UiRect& bar = root.CreateChild("Bar").Stretch();
        // The bar's children are made in the order 1, 0, 2 but stored by index, so tab 1 stands to
        // the left of tab 0.
        for (const int index : {1, 0, 2})
            parts[index] = {bar.CreateChild("Tab").Add<Button>(), root.CreateChild("Panel").Stretch()};
        tabs = bar.Add<UI_LobbyTabs>(parts);
        tabs->Select(0);
    }

    bool Shows(int index) const { return parts[index].panel->Object().IsActiveSelf(); }
    float X(int index) const { return parts[index].panel->AnchoredPosition().x; }

    std::vector<UI_LobbyTabs::Tab> parts{3};
    Ref<UI_LobbyTabs> tabs;
};

TEST_F(LobbyTabsTest, PagesSlideInTheOrderOfTheirButtonsAndASecondChoiceFinishesTheFirst)
{
    EXPECT_EQ(X(0), 0.0f);
    tabs->Select(1);
    // Tab 1 stands left of tab 0, so its page starts one width of 1080 to the left and pushes page
    // 0 to the right.
    EXPECT_EQ(X(1), -1080.0f);
    Step(5);
    EXPECT_GT(X(0), 0.0f);

    // Chosen in mid-slide: page 0 is hidden at once and page 2 starts from the right.
    tabs->Select(2);
    EXPECT_FALSE(Shows(0));
    EXPECT_EQ(X(2), 1080.0f);
    RunFor(0.3);
    EXPECT_THAT((std::array{Shows(0), Shows(1), Shows(2)}), ElementsAre(false, false, true));
    EXPECT_THAT((std::array{X(0), X(1), X(2)}), testing::Each(0.0f));
}

TEST_F(LobbyTabsTest, OnlyATapOnAnotherTabCountsAsThePlayersChoice)
{
    std::vector<int> selected;
    std::vector<int> chosen;
    tabs->Selected.Add([&](int index) { selected.push_back(index); });
    tabs->UserSelected.Add([&](int index) { chosen.push_back(index); });
    // Tab 0 is already open, so Selected fires but UserSelected does not. Indices 3 and -1 lie
    // outside the three tabs and reach neither list.
    parts[0].button->Click();
    parts[2].button->Click();
    tabs->Select(1);
    tabs->SelectFromUser(3);
    tabs->Select(-1);
    EXPECT_THAT(selected, ElementsAre(0, 2, 1));
    EXPECT_THAT(chosen, ElementsAre(2));
}
} // namespace
} // namespace Pourwell::Lobby

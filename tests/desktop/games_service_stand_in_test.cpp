#include "engine/canvas/label.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "events/achievements/achievement_catalog.h"
#include "platform/social/social_manager.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Desktop
{
namespace
{
using GamesServiceStandInTest = StandInsTest;

// Looks at direct children only, so objects of the same name deeper inside a row are not counted.
int CountNamed(const SceneObject& parent, std::string_view name)
{
    int count = 0;
    for (const SceneObject* child : parent.Children())
        count += child->Name() == name ? 1 : 0;
    return count;
}

TEST_F(GamesServiceStandInTest, ANewAccountSeesEveryAchievementOfTheGameNotBegun)
{
    SwitchGamesAccount("Mina");
    Await(Platform::SocialManager::Initialized());
    Platform::SocialManager::ShowAchievements();
    Step(1);

    const Ref<SceneObject> sheet = Scenes::Find("GamesServiceSheet");
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->FindDescendant("Empty"));
    const Ref<SceneObject> rows = sheet->FindDescendant("Content");
    ASSERT_TRUE(rows);
    using Catalog = Achievements::AchievementCatalogSO;
    const Catalog catalog = *Resources::LoadSettings<Catalog>(Catalog::ResourcePath);
    EXPECT_EQ(CountNamed(*rows, "Row"), static_cast<int>(catalog.entries.size()));
}

TEST_F(GamesServiceStandInTest, ProgressThatLandsWhileTheAchievementsAreOpenShowsAtOnce)
{
    SwitchGamesAccount("Mina");
    Await(Platform::SocialManager::Initialized());
    Platform::SocialManager::ShowAchievements();
    Step(1);
    // Searches from the scene down on each call, because an update replaces the sheet and a kept
    // label would belong to the old one.
    const auto firstValue = [] {
        return Scenes::Find("GamesServiceSheet")->FindDescendant("Row")->FindDescendant("Value")->Get<Label>()->Text();
    };
    EXPECT_EQ(firstValue(), "0%");
    const Ref<SceneObject> before = Scenes::Find("GamesServiceSheet");

    using Catalog = Achievements::AchievementCatalogSO;
    const Catalog catalog = *Resources::LoadSettings<Catalog>(Catalog::ResourcePath);
    // Unlocks the first catalogue entry, since the value being read is that of the first row.
    Platform::SocialManager::UnlockAchievement(catalog.entries.front().key);
    Step(2);
    // The old sheet is gone, which shows that progress rebuilds it instead of changing its labels.
    EXPECT_FALSE(before);
    EXPECT_EQ(firstValue(), "Done");
}
} // namespace
} // namespace Pourwell::Desktop

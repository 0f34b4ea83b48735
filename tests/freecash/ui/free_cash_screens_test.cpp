/*
 * Checks the rewards feature's views against a fake client that stays at the eligible status. Most
 * tests set the player's level and install the client before they start the runtime, then run the
 * clock so that statuses and layout settle before anything is read. Popups also need their screens
 * registered and are opened through the UI manager, while banners, icons and tags are created
 * straight under a canvas. The two money shower tests do without the runtime.
 */
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/label.h"
#include "freecash/free_cash_link_client.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/free_cash_save_data.h"
#include "freecash/ui/free_cash_earn_popup.h"
#include "freecash/ui/free_cash_feature.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "freecash/ui/free_cash_money_shower.h"
#include "freecash/ui/free_cash_state_views.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/sdk/sdk.h"
#include "support/services/services_test.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::FreeCash
{
namespace
{
/// A rewards app that has started and waits for the player to link.
class WaitingRewardsApp final : public IFreeCashLinkClient
{
public:
    FreeCashLinkStatus CurrentStatus() const override { return FreeCashLinkStatus::Eligible; }
    bool CanShowOffer() const override { return false; }
    bool CanShowRewardHub() const override { return false; }
    // Raises the same status that CurrentStatus returns, so a listener and a caller who asks
    // agree. StartLinking raises nothing, so the app goes on waiting.
    void Initialize(const FreeCashLinkConfig&) override { StatusChanged.Raise(FreeCashLinkStatus::Eligible); }
    void StartLinking(FreeCashLinkPlacement) override {}
    void ShowRewardHub() override {}
    void ShowOffer() override {}
};

class FreeCashScreensTest : public ServicesTest
{
protected:
    /// A player past the rewards app's level, whose app waits for her to link, with its screens registered.
    void StartTheWaitingRewardsApp()
    {
        // The level and the client are in place before Start, so the runtime finds both when it
        // comes up. The second of running gives the raised status time to arrive before a popup
        // opens.
        PlayerData::SetClearLevel(30);
        Platform::Sdk<IFreeCashLinkClient>::Install(std::make_shared<WaitingRewardsApp>());
        FreeCashRuntime::Start();
        RegisterFreeCashScreens();
        RunFor(1.0);
    }

    /// Opens one of its popups as its lobby icon does, and lets it settle.
    template <typename Popup>
    Ref<Popup> OpenFromTheLobbyIcon()
    {
        const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>();
        popup->Set(FreeCashEntryTrigger::LobbyIcon);
        RunFor(0.5);
        return popup;
    }
};

TEST_F(FreeCashScreensTest, TheMoneyShowerFallsAcrossItsHostBehindItsContentAndStopsClean)
{
    UiRect& host = Canvas::Create("Popup").GetRect();
    Kit::Node(host, "Card", {{}, {900, 1200}});
    FreeCashMoneyShower shower(FreeCashMoneyShower::BillsTemplate());
    shower.Play(host);

    // The card was created first, yet the effect is child 0: it is put in front of the list so
    // that the bills are drawn behind the content.
    SceneObject& effect = host.Object().Child(0);
    ASSERT_EQ(effect.Name(), "MoneyShower");
    const std::vector<Ref<ParticleEmitter>> emitters = effect.Get<UiParticles>()->Emitters();
    ASSERT_EQ(emitters.size(), 1u);
    ParticleEmitter& emitter = *emitters.front();
    // The emitter's units are drawn ParticleScale times larger. With a host 1000 wide and a scale
    // of 100, a shape 10 wide would span it from side to side.
    EXPECT_FLOAT_EQ(emitter.Settings().shapeSize.x, host.Width() / FreeCashMoneyShower::ParticleScale);
    // Even the highest speed is negative, so no bill can rise.
    EXPECT_LT(emitter.Settings().speed.highest, 0.0f);

    emitter.Simulate(1.0f);
    EXPECT_GT(emitter.ParticleCount(), 0);
    shower.Stop();
    // Stop has to remove the bills in the air and also end the emission, or new ones would follow.
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsEmitting());

    // Played again, it uses the same effect.
    shower.Play(host);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(host.Object().ChildCount(), 2);
}

TEST_F(FreeCashScreensTest, APopupWithoutATemplateHasNoShower)
{
    UiRect& host = Canvas::Create("Popup").GetRect();
    std::unique_ptr<FreeCashMoneyShower> shower;
    // PlayFor takes the pointer by reference. With an empty template it must leave it null and add
    // nothing to the host, so a popup can call it without asking for a template first.
    FreeCashMoneyShower::PlayFor(shower, {}, host);
    EXPECT_EQ(shower, nullptr);
    EXPECT_EQ(host.Object().ChildCount(), 0);
}

TEST_F(FreeCashScreensTest, ThePlayerOfAnAdCampaignSeesTheNoAdsHoursUnderTheGoldAndClearOfIt)
{
    PlayerData::SetClearLevel(30);
    // The campaign is cached before the runtime starts, so it is there whenever the service reads
    // it. The fixture's helper leaves no room for this step, hence the same lines here.
    Platform::AttributionCache::Set("spring_adroas_01");
    Platform::Sdk<IFreeCashLinkClient>::Install(std::make_shared<WaitingRewardsApp>());
    FreeCashRuntime::Start();
    RegisterFreeCashScreens();
    RunFor(1.0);
    ASSERT_EQ(FreeCashRuntime::Service().LinkNoAdsHours(), 24);

    const Ref<FreeCashLinkPopup> popup = OpenFromTheLobbyIcon<FreeCashLinkPopup>();
    // World rectangles make parts under different parents comparable. Their y is the lower edge
    // and YMax the upper one.
    const auto rectOf = [&](std::string_view name) {
        return UiRect::Of(*popup->Object().FindDescendant(name)).WorldRect();
    };
    const SceneObject& noAds = *popup->Object().FindDescendant("NoAdsSlot");
    ASSERT_TRUE(noAds.IsActiveInHierarchy());
    EXPECT_EQ(noAds.FindDescendant("Hours")->Get<Label>()->Text(), "24h");
    const Rect gold = rectOf("GoldRow");
    EXPECT_GE(gold.y, rectOf("NoAdsSlot").YMax());
    EXPECT_LE(gold.YMax(), rectOf("Caption").y);
    EXPECT_GE(rectOf("NoAdsSlot").y, rectOf("SignupRewards").y);
}
TEST_F(FreeCashScreensTest, TheLinkPopupOfAnAccountThatTookItsRewardOnAnotherDeviceOffersTheMissions)
{
    StartTheWaitingRewardsApp();
    const Ref<FreeCashLinkPopup> popup = OpenFromTheLobbyIcon<FreeCashLinkPopup>();
    const auto shown = [&](std::string_view name) {
        const SceneObject& rewards = *popup->Object().FindDescendant("SignupRewards");
        return rewards.FindDescendant(name)->GetInChildren<Label>()->Text();
    };
    const FreeCashConfig& config = FreeCashRuntime::Service().Config();
    EXPECT_EQ(shown("Caption"), "Sign-up Rewards");
    EXPECT_EQ(shown("GoldRow"), Format("{0:N0}", config.LinkReward.Gold));

    // Marks the reward as claimed while the popup is open. The second Set makes the same popup
    // choose again between the sign-up reward and that of a mission.
    PlayerData::SetFeature<FreeCashSaveData>({.linkRewardClaimed = true});
    popup->Set(FreeCashEntryTrigger::LobbyIcon);
    RunFor(0.5);
    EXPECT_EQ(shown("Caption"), "Each Mission");
    EXPECT_EQ(shown("GoldRow"), Format("{0:N0}", config.EarnMissionGold));
    EXPECT_FALSE(popup->Object().FindDescendant("Chest")->IsActiveSelf()) << "the sign-up reward's chest";
}

TEST_F(FreeCashScreensTest, TheMissionStepsStandInTheirWellWithAsMuchRoomBelowAsAbove)
{
    StartTheWaitingRewardsApp();
    const Ref<FreeCashEarnPopup> popup = OpenFromTheLobbyIcon<FreeCashEarnPopup>();
    const auto rectOf = [&](std::string_view name) {
        return UiRect::Of(*popup->Object().FindDescendant(name)).WorldRect();
    };
    const Rect well = rectOf("Steps");
    // These become the smallest gaps at the two ends of the well. With a well from 100 to 500, a
    // highest row ending at 470 gives a top of 30 and a lowest row starting at 125 a bottom of 25,
    // which passes with a difference of 5.
    float top = well.YMax();
    float bottom = well.y;
    for (const char* row : {"Number1", "Step1", "Number2", "Step2", "Number3", "Step3"})
    {
        top = std::min(top, well.YMax() - rectOf(row).YMax());
        bottom = std::min(bottom, rectOf(row).y - well.y);
    }
    EXPECT_GE(top, 20.0f);
    EXPECT_NEAR(bottom, top, 10.0f) << "the last step sits on the well's lower edge";
    EXPECT_GE(well.y, rectOf("PerMission").YMax()) << "the well keeps above the reward of a mission";
}

TEST_F(FreeCashScreensTest, ABannerShownBeforeAPurchaseOffersWhatTheLinkWouldPayAfterIt)
{
    PlayerData::SetClearLevel(30);
    Platform::Sdk<IFreeCashLinkClient>::Install(std::make_shared<WaitingRewardsApp>());
    FreeCashRuntime::Start();
    RunFor(1.0);
    const FreeCashConfig& config = FreeCashRuntime::Service().Config();
    // With equal amounts the texts before and after the purchase would match, and a banner that
    // did not refresh would pass.
    ASSERT_NE(config.LinkReward.Gold, config.LinkGoldPayer);

    // Screens build their banners while hidden.
    UiRect& host = Canvas::Create("Shop").GetRect();
    host.Object().SetActive(false);
    FreeCashBanner::Create(host, FreeCashBannerPlacement::Settings, {{}, {900, 170}});
    FreeCashBanner::Create(host, FreeCashBannerPlacement::CoinShop, {{}, {900, 170}});
    host.Object().SetActive(true);
    RunFor(0.5);
    const auto bannerText = [&](int index) { return host.Object().Child(index).FindDescendant("Text")->Get<Label>(); };
    ASSERT_TRUE(host.Object().Child(1).IsActiveSelf());
    EXPECT_EQ(bannerText(0)->Text(), Format("Connect & get\n{0:N0} Coins", config.LinkReward.Gold));
    EXPECT_EQ(bannerText(1)->Text(), Format("Connect & get\n{0:N0} Coins", config.LinkReward.Gold));

    // A processed transaction makes the player a payer. The test does not rebuild the banners, so
    // they have to pick up the change themselves during the short run.
    PlayerData::MarkStoreTransactionProcessed("coins_small.0001");
    RunFor(0.1);
    EXPECT_EQ(bannerText(0)->Text(), Format("Connect & get\n{0:N0} Coins", config.LinkGoldPayer));
    EXPECT_FALSE(host.Object().Child(1).IsActiveSelf()) << "the coin shop invites only those who have not paid";
    EXPECT_EQ(bannerText(1)->Text(), "");
}

TEST_F(FreeCashScreensTest, ViewsMadeUnderAShownParentShowWhatTheServiceSays)
{
    PlayerData::SetClearLevel(30);
    Platform::Sdk<IFreeCashLinkClient>::Install(std::make_shared<WaitingRewardsApp>());
    FreeCashRuntime::Start();
    RunFor(1.0);
    const int linkGold = FreeCashRuntime::Service().LinkReward().Gold;

    UiRect& host = Canvas::Create("Settings").GetRect();
    // The canvas is already active, so the views have to fill themselves without a later
    // activation of their parent.
    FreeCashBanner::Create(host, FreeCashBannerPlacement::Settings, {{}, {900, 170}});
    FreeCashEntryIcon::Create(host, IconPlacement::Fail, {{}, {200, 200}});
    FreeCashGoldTag::Create(host);
    RunFor(0.5);
    const auto textOf = [&](int child, std::string_view name) {
        return host.Object().Child(child).FindDescendant(name)->Get<Label>()->Text();
    };
    EXPECT_EQ(textOf(0, "Text"), Format("Connect & get\n{0:N0} Coins", linkGold));
    EXPECT_EQ(textOf(1, "Text"), Format("+{0:N0}", linkGold));
}
} // namespace
} // namespace Pourwell::FreeCash

/*
 * Fills the hooks and probes of the store, stage, profile, server, platform and rewards layers
 * with calls into code that those layers do not include. BindHooks runs one group after another,
 * before the first scene exists. The entries therefore look up what they need, such as the
 * Initializer or the UI manager, when they are called and not when they are bound. Objects are
 * made here only for the profile's item source and the banner host.
 */
#include "app/boot/hook_bindings.h"

#include "account/profile/profile_runtime.h"
#include "app/boot/account_bindings.h"
#include "app/boot/initializer.h"
#include "app/boot/local_data_reset.h"
#include "app/economy/level_economy.h"
#include "app/root/game_services.h"
#include "base/class_name.h"
#include "engine/system/application.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/reward_app/reward_app_auth_manager.h"
#include "game_scene/results/stage_analytics.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "mailbox/mailbox_runtime.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/sdk_manager.h"
#include "platform/platform_hooks.h"
#include "platform/social/social_manager.h"
#include "server/server_hooks.h"
#include "store/offers/christmas.h"
#include "store/store_hooks.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "store/ui/shop/store_popup.h"
#include "store/ui/store_profile_item_source.h"
#include "store/ui/ui_iap_loading.h"
#include "ui/banner_ad_space.h"
#include "ui/effects/christmas_theme.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
namespace
{
void BindStoreScreens()
{
    using namespace Store;
    StoreHooks::Get().openLoadingOverlay = UI_IapLoading::Open;
    StoreHooks::Get().closeLoadingOverlay = UI_IapLoading::Close;
    Game::StageScreenHooks& stage = Game::StageScreenHooks::Get();
    // The stage receives what OpenOffer returns, while the profile's hook below opens the same
    // popup and drops the result. The entry point tells the two ways in apart.
    stage.openStore = [](Analytics::StoreEntryPoint entryPoint) { return OpenOffer<StorePopup>(entryPoint); };
    stage.openNoAds = [] { return OpenOffer<NoAdsPopup>(Analytics::NoAdsPopupTrigger::BannerClose); };
    Profile::ProfileHooks& profile = Profile::ProfileHooks::Get();
    profile.itemSource = std::make_shared<StoreProfileItemSource>();
    profile.openStoreForGold = [] { OpenOffer<StorePopup>(Analytics::StoreEntryPoint::InsufficientGold); };
}

void BindRestarts()
{
    // Instance() is asked inside each lambda because the first scene makes the Initializer after
    // this binding. These restarts may be called only once its OnCreate has run.
    Server::ServerHooks& hooks = Server::ServerHooks::Get();
    hooks.restartToTitle = [] { Initializer::Instance()->RestartToTitle(); };
    hooks.restartWithLocalReset = [](std::function<void()> reset) {
        Initializer::Instance()->RestartWithLocalReset(std::move(reset));
    };
    hooks.resetSavedState = [](Server::AccountWipe wipe) {
        // Any wipe other than ForgetAccount becomes AdoptNewAccount, which keeps the login's
        // preferences. KeepAccount cannot be reached through this hook.
        const bool forgets = wipe == Server::AccountWipe::ForgetAccount;
        LocalDataReset::ResetSavedState(forgets ? LocalResetScope::ForgetAccount : LocalResetScope::AdoptNewAccount);
    };
    // The two halves of LocalDataReset::Run are bound apart, so the caller sets their order. Run
    // itself does the saved state first.
    hooks.resetRuntimeState = LocalDataReset::ResetRuntimeState;
    hooks.mailboxBlockReason = Mailbox::MailboxRuntime::AskToDiscardEconomy;
}

// Holds no state: each call goes on to the ads classes, so that BannerAdSpace depends on the
// interface alone.
class MediationBannerHost final : public IBannerHost
{
public:
    void ApplyBanner(bool show) override { Platform::AdsManager::ApplyBanner(show); }
    float HeightInPixels() const override { return Platform::SDKManager::GetBannerHeightInPixels(); }
    Rect Layout() const override { return Platform::SDKManager::GetBannerLayout(); }
    float Density() const override { return Platform::SDKManager::ScreenDensity(); }
};

void BindPlatform()
{
    using Platform::SocialManager;

    BannerAdSpace::SetHost(std::make_unique<MediationBannerHost>());
    // The login is asked anew at each call, so one that changes after the binding is seen.
    Server::ServerHooks::Get().socialId = [] {
        return SocialManager::IsAuthenticated() ? SocialManager::UserId() : "";
    };
    Platform::PlatformHooks::Get().adStageContext = Game::StageAnalytics::GetAdStageContext;
    Platform::PlatformHooks::Get().topPopupName = [] {
        // Asking for the manager while the app closes would build it anew.
        const bool isQuitting = Application::ExitToken().stop_requested();
        const UI_Popup* popup = isQuitting ? nullptr : GameServices::UI().GetLatestPopup().Get();
        // The null test must come first, since typeid of a dereferenced null pointer to a
        // polymorphic class throws. With a live popup it names the popup's own class, not
        // UI_Popup.
        return popup ? ClassNameOf(typeid(*popup)) : "";
    };
}

void BindRewardsApp()
{
    FreeCash::FreeCashRuntime::SetGameUiProbe([] { return GameServices::UI().UIOpened(); });
    LevelEconomy::ClearLevelAdvanced.Add([](int level) {
        RewardApp::RewardAppAuthManager::PostbackAsync(RewardApp::RewardAppMissionType::STAGE, level);
    });
}
} // namespace

void BindHooks()
{
    BindRestarts();
    BindStoreScreens();
    BindPlatform();
    BindRewardsApp();
    BindAccount();
    // Hands over the function, not its answer, so the season is not fixed at the boot.
    ChristmasTheme::SetSeasonProbe(Store::ChristmasRuntime::IsActive);
}
} // namespace Pourwell

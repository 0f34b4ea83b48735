/*
 * Loads one app-open ad ahead and shows it on request, one show at a time. A show that gets past
 * the entry check ends through EndShow, which frees the unit and finishes the attempt. A closed ad
 * or one that failed to open is then replaced by a new load.
 */
#include "platform/ads/units/app_open.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/tasks/wait.h"

namespace Pourwell::Platform
{
void AppOpen::InitializeAppOpenAds()
{
    Log::Info("The app open ads SDK is initializing.");
    Sdk<IAppOpenSdk>::Get().Initialize([this] { LoadAppOpenAd(); });
}

Task<> AppOpen::ShowAppOpenAd(AdAttemptPtr attempt)
{
    if (attempt)
        attempt->SetAdUnit(_key);
    // Tests and claims the unit in one step. A second request finishes only its own attempt and
    // leaves the running one in _attempt untouched.
    if (std::exchange(_showing, true))
        co_return FinishAttempt(attempt, AdAttemptResult::Error);

    _attempt = attempt;
    // Set before the delay, so the app already counts as watching an ad while it waits.
    ApplicationEventSystem::SetIsWatchingAd(true);
    try
    {
        co_await Wait::Seconds(ShowDelay);
        // An ending that arrived during the delay has already finished the attempt, so nothing may
        // be shown any more.
        if (!_showing)
            co_return;
        if (_appOpenAd && _appOpenAd->CanShow())
            _appOpenAd->Show();
        else
            EndShow(AdAttemptResult::NotReady);
    }
    catch (const std::exception&)
    {
        EndShow(AdAttemptResult::Error);
    }
}

void AppOpen::LoadAppOpenAd()
{
    // The old ad is dropped before the request goes out, so a show in the meantime ends as
    // NotReady instead of using a spent ad.
    _appOpenAd.reset();
    Sdk<IAppOpenSdk>::Get().Load(_key, std::bind_front(&AppOpen::OnLoaded, this));
}

void AppOpen::OnLoaded(std::shared_ptr<IAppOpenAd> ad, const std::string& error)
{
    if (!ad)
        return Log::Error("app open ad failed to load an ad with error : {0}", error);
    _appOpenAd = std::move(ad);
    // The events belong to the ad object, so each newly loaded ad has to be wired again.
    _appOpenAd->ImpressionRecorded.Add(this, &AppOpen::OnImpressionRecorded);
    _appOpenAd->Clicked.Add([] { Log::Info("App open ad was clicked."); });
    _appOpenAd->Opened.Add([] { Log::Info("App open ad full screen content opened."); });
    _appOpenAd->Closed.Add(this, &AppOpen::OnClosed);
    _appOpenAd->FailedToOpen.Add(this, &AppOpen::OnFailedToOpen);
}

void AppOpen::OnImpressionRecorded()
{
    // There is no attempt when the caller passed none or the show has already ended.
    if (_attempt)
        _attempt->Displayed(NetworkName, _key);
    Log::Info("App open ad recorded an impression.");
}

void AppOpen::OnClosed()
{
    EndShow(AdAttemptResult::Impression);
    LoadAppOpenAd();
    Log::Info("App open ad full screen content closed.");
}

void AppOpen::OnFailedToOpen(const std::string& error)
{
    EndShow(AdAttemptResult::Error);
    LoadAppOpenAd();
    Log::Error("App open ad failed to open full screen content with error : {0}", error);
}

void AppOpen::EndShow(AdAttemptResult result)
{
    _showing = false;
    ApplicationEventSystem::SetIsWatchingAd(false);
    // The member is emptied as the attempt is taken out, so a repeated ending has no attempt left
    // to finish.
    FinishAttempt(std::exchange(_attempt, nullptr), result);
}
} // namespace Pourwell::Platform

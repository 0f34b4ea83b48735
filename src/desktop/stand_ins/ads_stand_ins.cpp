/*
 * Plays test ads in place of two ad SDKs, one for banners, interstitials and rewarded ads, the
 * other for app-open ads. StandInScript decides how each load and full-screen show turns out. A
 * mediated format has a slot with its events, the ad last asked for and whether it is loaded: a
 * load fills the slot, and a show empties it. The banner is not shown through Show but redrawn
 * from its slot and the visibility flag. An app-open ad is an object of its own, made by a
 * successful load.
 */
#include "base/strings.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_screens.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "engine/system/device.h"
#include "engine/tasks/wait.h"
#include "platform/sdk/ads_sdk.h"

#include <map>

namespace Pourwell::Desktop
{
using namespace Platform;

namespace
{
constexpr float InterstitialSeconds = 3.0f;
constexpr float RewardedSeconds = 5.0f;
/// The game asks again at once after a failed load, so a failure must take a while.
constexpr double FailedLoadSeconds = 1.0;
/// A phone of the reference resolution has this many pixels for each density-independent one.
constexpr float ReferenceDensity = 3.0f;
constexpr float BannerHeightDp = TestBanner::Height / ReferenceDensity;

/// What the system bar takes of the screen's height.
float BottomInsetPixels()
{
    return std::max(0.0f, Screen::SafeArea().y);
}

double RevenueOf(AdUnitFormat format)
{
    // The format's numeric value is the index, so the order must stay banner, interstitial,
    // rewarded, as in the table in Load.
    constexpr double Dollars[] = {0.0005, 0.01, 0.02};
    return Dollars[static_cast<int>(format)];
}

class MediationStandIn final : public IMediationSdk
{
public:
    explicit MediationStandIn(bool testDevice) : _testDevice(testDevice) {}

    void SetVerboseLogging(bool) override {}
    void SetTestDeviceIds(const std::vector<std::string>&) override {}
    void SetMuted(bool) override {}
    bool IsInitialized() const override { return _isInitialized; }
    bool IsTestMode() const override { return _testDevice; }
    std::string CountryCode() const override { return Device::Facts().countryCode; }
    AdEvents& Events(AdUnitFormat format) override { return _slots[format].events; }

    void Initialize(std::function<void()> onStarted) override
    {
        StandInScript::Answer(StandInCall::AdsStart, [this, onStarted](bool ok) {
            // After a scripted failure onStarted is not called, and IsInitialized stays false.
            _isInitialized = ok;
            if (ok)
                onStarted();
        });
    }

    void Load(AdUnitFormat format, const std::string& adUnitId) override
    {
        constexpr StandInCall Calls[] = {StandInCall::BannerLoad, StandInCall::InterstitialLoad,
                                         StandInCall::RewardedLoad};
        // The info is filled in before the answer comes, so that the failure event can name the ad
        // unit too.
        _slots[format].info = {adUnitId, "test_network", ToUpper(EnumName(format)), RevenueOf(format)};
        StandInScript::Answer(Calls[static_cast<int>(format)], [this, format](bool ok) { EndLoad(format, ok); });
    }

    bool IsReady(AdUnitFormat format, const std::string& adUnitId) const override
    {
        // A const method cannot use the map's operator[], which would insert a slot, so the lookup
        // goes through contains and at.
        return _slots.contains(format) && _slots.at(format).isLoaded && _slots.at(format).info.adUnitId == adUnitId;
    }

    void Show(AdUnitFormat format, const std::string&) override
    {
        const bool isRewarded = format == AdUnitFormat::Rewarded;
        // A show uses the ad up at once, before its first frame, so IsReady is false until another
        // load succeeds.
        _slots[format].isLoaded = false;
        Play(format, StandInScript::Take(isRewarded ? StandInCall::RewardedShow : StandInCall::InterstitialShow));
    }

    void CreateBanner(const std::string& adUnitId) override { Load(AdUnitFormat::Banner, adUnitId); }
    // The width is in density-independent pixels and takes effect when RefreshBanner next places
    // the banner.
    void SetBannerWidth(float width) override { _bannerWidth = width; }
    float AdaptiveBannerHeight(float) const override { return BannerHeightDp; }

    void SetBannerVisible(bool visible) override
    {
        _bannerVisible = visible;
        RefreshBanner();
    }

    /// As a phone's banner at the bottom: above the system bar, where the screens keep their room for it.
    Rect BannerLayout() const override
    {
        // The result is in density-independent pixels, with y counted from the top. At a density
        // of 3, a screen of 1080 by 1920 pixels is 360 by 640. A banner 320 wide then starts at x
        // = 20, and a system bar of 48 pixels puts its lower edge at 640 - 16 = 624.
        const float density = ScreenDensity();
        const Vec2 screen = Screen::Size() / density;
        const float width = std::min(_bannerWidth, screen.x);
        const float bottom = screen.y - BottomInsetPixels() / density;
        return {(screen.x - width) / 2.0f, bottom - BannerHeightDp, width, BannerHeightDp};
    }

    float ScreenDensity() const override
    {
        // The density follows the canvas scale, so the banner grows and shrinks with the game's
        // own screens. At a scale of 0.5 it is 1.5.
        return ReferenceDensity * Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution);
    }

    void TrackEvent(const std::string& name, const Json& parameters) override
    {
        StandInScript::Accept(StandInCall::MediationEvent);
        EventJournal("mediation").Record(name, parameters);
    }

private:
    struct Slot
    {
        AdEvents events;
        AdInfo info;
        bool isLoaded = false;

        std::function<void()> Raiser(Event<const AdInfo&> AdEvents::* event) const
        {
            // The info is read when the event is raised, not when the function is made. Listeners
            // get a copy, so one that starts another load does not change the info that the others
            // are still reading.
            return [this, event] { (events.*event).RaiseGuarded(AdInfo(info)); };
        }

        void Raise(Event<const AdInfo&> AdEvents::* event) const { Raiser(event)(); }
    };

    Task<> EndLoad(AdUnitFormat format, bool ok)
    {
        Slot& slot = _slots[format];
        slot.isLoaded = ok;
        if (ok)
        {
            slot.Raise(&AdEvents::Loaded);
            // This runs for the other formats too and then changes nothing for them, as it looks
            // at the banner's slot alone.
            co_return RefreshBanner();
        }
        co_await Wait::RealSeconds(FailedLoadSeconds);
        slot.events.LoadFailed.RaiseGuarded(AdInfo(slot.info), AdEvents::NoFillErrorCode);
    }

    /// An ad that hangs is shown, but never reports its closing.
    Task<> Play(AdUnitFormat format, Outcome outcome)
    {
        // The wait lets Show return to its caller before the first event is raised.
        co_await Wait::NextFrame();
        const Slot& slot = _slots[format];
        if (outcome == Outcome::Fail)
            co_return slot.Raise(&AdEvents::DisplayFailed);

        const bool isRewarded = format == AdUnitFormat::Rewarded;
        // The ad's task is kept rather than awaited here, so that Displayed and RevenuePaid are
        // raised while the ad is still up.
        const Task<bool> watched = ShowTestAd({.seconds = isRewarded ? RewardedSeconds : InterstitialSeconds,
                                               .isRewarded = isRewarded,
                                               .onClicked = slot.Raiser(&AdEvents::Clicked)});
        slot.Raise(&AdEvents::Displayed);
        slot.Raise(&AdEvents::RevenuePaid);
        // The await must stay on the left. With the operands swapped, an interstitial would skip
        // the wait and raise Hidden while its ad is still on screen. The reward comes before
        // Hidden.
        if (co_await watched && isRewarded)
            slot.Raise(&AdEvents::RewardReceived);
        if (outcome != Outcome::Hang)
            slot.Raise(&AdEvents::Hidden);
    }

    void RefreshBanner()
    {
        const Slot& slot = _slots[AdUnitFormat::Banner];
        const bool shown = _bannerVisible && slot.isLoaded;
        // The view is made the first time that the banner is both wanted and loaded. From then on
        // it is kept and only switched on or off.
        if (shown && !_banner)
            _banner = TestBanner::Create(slot.Raiser(&AdEvents::RevenuePaid), slot.Raiser(&AdEvents::Clicked));
        if (!_banner)
            return;
        // Both values are in canvas units but start from different ones. A width of 320
        // density-independent pixels becomes 960, while an inset of 48 screen pixels at a scale of
        // 0.5 becomes 96.
        _banner->Place(BannerLayout().width * ReferenceDensity,
                       BottomInsetPixels() / Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution));
        _banner->SetActive(shown);
    }

    bool _testDevice;
    bool _isInitialized = false;
    // Coroutines and raisers hold on to a slot across waits. That works because a std::map does
    // not move its elements when others are added.
    std::map<AdUnitFormat, Slot> _slots;
    Ref<TestBanner> _banner;
    float _bannerWidth = 0.0f;
    bool _bannerVisible = false;
};

class AppOpenAdStandIn final : public IAppOpenAd, public std::enable_shared_from_this<AppOpenAdStandIn>
{
public:
    bool CanShow() const override { return !_used; }

    void Show() override
    {
        // Marked before the wait in Play, so CanShow is false as soon as Show has been called.
        _used = true;
        Play(StandInScript::Take(StandInCall::AppOpenShow));
    }

private:
    Task<> Play(Outcome outcome)
    {
        co_await Wait::NextFrame();
        if (outcome == Outcome::Fail)
            co_return FailedToOpen.Raise("The stand-in was told to fail.");
        Opened.Raise();
        ImpressionRecorded.Raise();
        co_await ShowTestAd({.seconds = InterstitialSeconds, .onClicked = [this] { Clicked.Raise(); }});
        // A hang leaves out only the closing; the events before it are still raised.
        if (outcome != Outcome::Hang)
            Closed.Raise();
    }

    bool _used = false;
};

class AppOpenStandIn final : public IAppOpenSdk
{
public:
    void Initialize(std::function<void()> onStarted) override { Later(std::move(onStarted)); }

    void Load(const std::string&, LoadCallback onLoaded) override
    {
        StandInScript::Answer(StandInCall::AppOpenLoad, [onLoaded](bool ok) {
            // Each successful load makes a new ad, since one cannot be shown twice. A failed load
            // gives null and a message.
            onLoaded(ok ? std::make_shared<AppOpenAdStandIn>() : nullptr, ok ? "" : "No fill.");
        });
    }
};
} // namespace

void InstallAdsStandIns(bool testDevice)
{
    Sdk<IMediationSdk>::Install(std::make_shared<MediationStandIn>(testDevice));
    Sdk<IAppOpenSdk>::Install(std::make_shared<AppOpenStandIn>());
}
} // namespace Pourwell::Desktop

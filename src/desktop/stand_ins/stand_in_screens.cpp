/*
 * Draws the overlays that a phone's services would put over the game: a test ad, a banner, a list
 * sheet and the rewards app prompt. Each gets a canvas of its own that outlives scene changes and
 * goes away only when its object is destroyed. The ad and the prompt answer through a task that
 * completes when the player closes them or, for the ad, when time runs out. The ad also takes the
 * focus from the game for as long as it is open.
 */
#include "desktop/stand_ins/stand_in_screens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Desktop
{
namespace
{
// Lower than the full-screen order, so an ad or a sheet sorts above a banner that is still up.
constexpr int BannerSortingOrder = 31000;
constexpr int FullScreenSortingOrder = 32000;
constexpr float DimAlpha = 0.85f;
constexpr Color Night = Color::Hex(0x1b2147);

// The canvas is kept when the scene changes, so no scene cleans it up: what opens an overlay must
// also see to its end.
UiRect& CreateOverlay(std::string name, int sortingOrder)
{
    Canvas& canvas = Canvas::Create(std::move(name), sortingOrder);
    canvas.Object().KeepAcrossScenes();
    return canvas.GetRect();
}

void Paint(UiRect& rect, Color color)
{
    Kit::Fill(rect, "Backdrop").Add<Image>().SetColor(color);
}

class TestAdCard final : public UiComponent
{
public:
    // The countdown starts from _options and not from the parameter, which has been moved from by
    // then. This relies on _options being declared before _remaining.
    explicit TestAdCard(TestAdOptions options) : _options(std::move(options)), _remaining(_options.seconds) {}

    Task<bool> Watched() const { return _watched.GetTask(); }

private:
    void OnCreate() override
    {
        BuildLayout();
        // The game is to behave as it does under a real full-screen ad, so it loses the focus
        // until End gives it back.
        Application::SetFocused(false);
        // Needs the label and the bar that BuildLayout has just made.
        ShowRemaining();
    }

    void BuildLayout()
    {
        Paint(GetRect(), Night);
        const Kit::PopupFrame frame = Kit::Popup(
            GetRect(),
            {.title = Kit::Key(LocKey::Device_TestAd), .size = {900, 1300}, .footerHeight = 280, .tone = Tone::Violet});
        Kit::Rays(frame.card, {0, 110}, 640);
        const Image& picture = Kit::Picture(frame.card, "Picture", "common/ad", {{0, 110}, {380, 380}});
        Kit::MakeButton(picture.GetRect()).SetEvent(this, &TestAdCard::Click);
        Kit::Paragraph(frame.card, "Note", Kit::Key(LocKey::Device_AdNote), {{0, -290}, {660, 160}});

        _caption = Kit::Text(frame.footer, "Countdown", {}, {{0, 55}, {760, 80}}, 58, Tone::Violet);
        _bar = Kit::Progress(frame.footer, "Bar", {{0, -45}, {700, 64}}, Tone::Gold);
        frame.closeButton->Object().SetName("CloseAd");
        frame.closeButton->SetEvent(this, &TestAdCard::End);
    }

    void OnUpdate() override
    {
        // An update that still arrives after End would otherwise take the focus away again.
        if (_watched.IsDone())
            return;
        // The window may hand the focus back, but the game is still under the ad.
        Application::SetFocused(false);
        // Unscaled time keeps the countdown going while the game's own time is slowed or stopped.
        // In the background it stands still, so a reward cannot be waited out there.
        if (!Application::IsPaused())
            _remaining -= Time::UnscaledDelta();
        if (_remaining > 0.0f)
            ShowRemaining();
        else
            End();
    }

    // Rounds up, so the last second reads 1 and not 0. With 1.2 of 5 seconds left the label says 2
    // and the bar stands at 0.76. The division needs a length above zero.
    void ShowRemaining()
    {
        _caption->SetText(
            Loc::Get(_options.isRewarded ? LocKey::Device_RewardInN : LocKey::Device_ClosesInN, CeilToInt(_remaining)));
        _bar->SetValue(1.0f - _remaining / _options.seconds);
    }

    void Click() { _options.onClicked(); }

    // Reached from the close button and from the end of the countdown. Closing with half a second
    // left gives false, and running out gives true. The focus is back before the result is set, so
    // code that waits for the ad resumes in a focused game.
    void End()
    {
        Object().Destroy();
        Application::SetFocused(true);
        _watched.TrySetResult(_remaining <= 0.0f);
    }

    TestAdOptions _options;
    float _remaining;
    CompletionSource<bool> _watched;
    Ref<Label> _caption;
    Ref<Kit::ProgressBar> _bar;
};

void AddServiceRow(UiRect& list, const ServiceListRow& row)
{
    UiRect& well = Kit::Well(list, "Row", {{}, {720, 120}});
    Kit::Picture(well, "Icon", "common/trophy", {{20, 0}, {84, 84}, Anchor::Left});
    Kit::Paragraph(well, "Name", row.name, {{-30, 0}, {420, 100}}, 40);
    Kit::Text(well, "Value", row.value, {{-20, 0}, {150, 70}, Anchor::Right}, 44);
}
} // namespace

// The card owns the source of this task, and only its End completes it.
Task<bool> ShowTestAd(TestAdOptions options)
{
    return CreateOverlay("TestAd", FullScreenSortingOrder).Add<TestAdCard>(std::move(options)).Watched();
}

TestBanner& TestBanner::Create(std::function<void()> onImpression, std::function<void()> onClicked)
{
    UiRect& root = CreateOverlay("TestBanner", BannerSortingOrder);
    UiRect& strip = Kit::Node(root, "Strip", {{}, {Canvas::DefaultReferenceResolution.x, Height}, Anchor::Bottom});
    Paint(strip, Night);
    UiRect& card = Kit::Card(strip, "Card", {{}, {760, 124}}, Tone::Violet);
    Kit::Picture(card, "Icon", "common/ad", {{-250, 4}, {96, 96}});
    Kit::Text(card, "Text", Kit::Key(LocKey::Device_TestBanner), {{50, 4}, {460, 80}}, 58, Tone::Violet);

    TestBanner& banner = root.Add<TestBanner>();
    banner._strip = strip;
    // Must hold a callable function, because OnUpdate calls it without a check.
    banner._onImpression = std::move(onImpression);
    Kit::MakeButton(card).SetEvent(&banner, std::move(onClicked));
    return banner;
}

// Moves and widens the strip alone. The card on it has a fixed width of 760 and does not stretch.
void TestBanner::Place(float width, float bottomGap)
{
    _strip->Place(Anchor::Bottom, {0.0f, bottomGap}, {width, Height});
}

void TestBanner::OnUpdate()
{
    _untilImpression -= Time::UnscaledDelta();
    if (_untilImpression > 0.0f)
        return;
    // Starts a full interval afresh instead of adding to the rest, so one very long frame counts
    // as a single impression and not as several.
    _untilImpression = RefreshSeconds;
    _onImpression();
}

UiRect& ShowServiceList(const Kit::Caption& title, const std::vector<ServiceListRow>& rows)
{
    UiRect& root = CreateOverlay("GamesServiceSheet", FullScreenSortingOrder);
    Paint(root, Night.WithAlpha(DimAlpha));
    const Kit::PopupFrame frame = Kit::Popup(root, {.title = title, .size = {900, 1400}, .footerHeight = 140});
    Kit::Text(frame.footer, "Note", Kit::Key(LocKey::Device_TestGamesService), {{}, {700, 70}}, 44, Tone::Blue);
    // The capture refers to the rect on the canvas and not to a local object, so it is still valid
    // when the button is pressed long after this function has returned.
    frame.closeButton->SetEvent(&root, [&root] { root.Object().Destroy(); });

    if (rows.empty())
        Kit::Paragraph(frame.card, "Empty", Kit::Key(LocKey::Device_NothingYet), {{}, {600, 100}});
    const ScrollView& list = Kit::ScrollList(Kit::Fill(frame.card, "List", {30, 30, 30, 30}), 14);
    for (const ServiceListRow& row : rows)
        AddServiceRow(*list.Content(), row);
    return root;
}

Task<bool> ShowRewardsAppPrompt(const RewardsAppPrompt& prompt)
{
    UiRect& root = CreateOverlay("RewardsAppSheet", FullScreenSortingOrder);
    Paint(root, Night.WithAlpha(DimAlpha));
    const Kit::PopupFrame frame =
        Kit::Popup(root, {.title = prompt.title, .size = {900, 1200}, .footerHeight = 280, .tone = Tone::Violet});
    Kit::Rays(frame.card, {0, 100}, 560);
    Kit::Picture(frame.card, "Picture", Kit::CoinPileKey(MaxInt), {{0, 100}, {380, 380}});
    Kit::Paragraph(frame.card, "Note", prompt.text, {{0, -250}, {660, 160}});

    const CompletionSource<bool> answer;
    // Each button keeps its own copy of the source, since the local one is gone once the function
    // returns. The copies share one result, so either button completes the task returned below.
    const auto answerWith = [&](UI_Button& button, bool accepted) {
        button.SetEvent(&root, [&root, source = answer, accepted]() mutable {
            // The sheet is dismissed before the answer is given, so the code that waits for it can
            // open another one straight away.
            root.Object().Destroy();
            source.TrySetResult(accepted);
        });
    };
    answerWith(Kit::TextButton(frame.footer, "RewardsAppAccept", prompt.action, {{}, {640, 160}}).button, true);
    // Closing counts as a refusal, so the waiting caller always gets an answer from either button.
    answerWith(*frame.closeButton, false);
    return answer.GetTask();
}
} // namespace Pourwell::Desktop

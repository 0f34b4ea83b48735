/*
 * Checks UI effects and widgets mainly for the state they leave behind: rolling digits, popup
 * entrances, bursts, outline particles, flying icons and popups that cover each other. The tests
 * build under the fixture's root, move time on with Step or RunFor, and then compare texts, child
 * counts, positions and particle counts. Several stop an effect midway, since that is where
 * leftovers would show.
 */
#include "app/application_event_system.h"
#include "engine/animation/particle_emitter.h"
#include "support/engine/canvas_test.h"
#include "ui/effects/popup_entrances.h"
#include "ui/effects/shader_graphics.h"
#include "ui/effects/sprite_outline_emitter.h"
#include "ui/effects/ui_bursts.h"
#include "ui/plugin/provider_manager.h"
#include "ui/plugin/ui_popup_manager.h"
#include "ui/widgets/rolling_digits_label.h"

namespace Pourwell
{
namespace
{
class EffectsTest : public CanvasTest
{
protected:
    UiRect& Piece(Vec2 position) { return root.CreateChild("Piece").Place(position, {100.0f, 100.0f}); }

    // Joins the texts of all labels below the component. A digit that is rolling counts twice,
    // once as the old one and once as the new.
    static std::string TextsBelow(const Component& component)
    {
        std::string texts;
        for (const Ref<Label>& label : component.Object().GetAllInChildren<Label>())
            texts += label->Text();
        return texts;
    }

    UiRect& root = Canvas::Create("Screen").GetRect();
};

TEST_F(EffectsTest, OnlyChangedDigitsRollAndANewLengthIsLaidOutAtOnce)
{
    auto& digits = root.Add<RollingDigitsLabel>(root.Add<Label>("template", 60.0f));
    digits.SetText("1:59", true);
    EXPECT_EQ(TextsBelow(root), "1:59");
    digits.SetText("1:58", true);
    Step(2);
    // Midway through the roll from 1:59 to 1:58, both the leaving 9 and the arriving 8 are there.
    EXPECT_EQ(TextsBelow(root), "1:598");
    digits.SetText("1:57", true);
    RunFor(0.3);
    EXPECT_EQ(TextsBelow(root), "1:57");

    digits.SetText("1:56", true);
    // The length changes from four characters to three while a digit still rolls, so the roll must
    // be dropped and the new text laid out afresh.
    digits.SetText("10분", true);
    RunFor(0.3);
    EXPECT_EQ(TextsBelow(root), "10분");
    // One child for each of the three characters; nothing of the longer text or of the dropped
    // roll remains.
    EXPECT_EQ(root.Object().ChildCount(), 3);
}

TEST_F(EffectsTest, EntrancesArriveAndGiveTheLayoutBackWhenInterrupted)
{
    // Scaled time stands still, so the entrances can only move if they run on unscaled time.
    Time::SetScale(0.0f);
    const std::vector<Ref<UiRect>> pieces = {Piece({-200.0f, 50.0f}), Piece({0.0f, 300.0f}), Piece({300.0f, 0.0f})};
    UiRect& tag = Piece({});
    // The list holds a null piece on purpose: the fly-in must pass over it.
    auto& flyIn = root.Add<UI_PopupFlyIn>(std::vector<Ref<UiRect>>{pieces[0], nullptr});
    auto& dropIn = root.Add<UI_PopupDropIn>(pieces[1]);
    auto& burst = root.Add<UI_PopupDecoBurst>(root, std::vector{pieces[2]}, tag, DecoBurstSettings{.shakeAngle = 5.0f});
    // The piece is scaled to nothing as soon as the fly-in is added, so it cannot flash up at its
    // place before Play.
    EXPECT_EQ(pieces[0]->Object().LocalScale(), Vec2{});

    // 0.2 seconds cut the entrances short and 3.0 let them end. Both passes must lead back to the
    // same layout.
    for (const double seconds : {0.2, 3.0})
    {
        bool landed = false;
        flyIn.Play();
        dropIn.Play([&] { landed = true; });
        burst.Play();
        EXPECT_LT(pieces[0]->AnchoredPosition().x, -540.0f);
        RunFor(seconds);
        const bool finished = seconds > 1.0;
        EXPECT_EQ(landed, finished);
        EXPECT_EQ(tag.Object().LocalScale().x == 1.0f, finished);
        EXPECT_EQ(pieces[0]->AnchoredPosition().x == -200.0f, finished);

        // Deactivating the root is the interruption. Positions, rotation and scale must return to
        // their rests, which the next pass then starts from.
        root.SetActive(false);
        RunFor(1.0);
        EXPECT_EQ(pieces[0]->AnchoredPosition(), (Vec2{-200.0f, 50.0f}));
        EXPECT_EQ(pieces[1]->AnchoredPosition(), (Vec2{0.0f, 300.0f}));
        EXPECT_EQ(pieces[2]->Object().LocalRotation(), 0.0f);
        EXPECT_EQ(tag.Object().LocalScale().x, 1.0f);
        root.SetActive(true);
    }
}

TEST_F(EffectsTest, OneShotEffectsCleanUpAfterThemselves)
{
    Time::SetScale(0.0f);
    UiRect& icon = Piece({});
    auto& firework = icon.Add<UiFireworkGraphic>();
    firework.Play(Color::White());
    UiParticlePoof::Play(UiParticlePoof::Puff(), root.Object(), {}, icon.Object(), icon.Object(), 80.0f);
    UiBurst::Play(root, Color::White(), 8, 0);
    RunFor(0.2);
    EXPECT_EQ(root.Object().Child(0).GetInChildren<ParticleEmitter>()->ParticleCount(), 10);
    // The three children are the icon, the poof and the burst; the firework is a component of the
    // icon and adds none.
    EXPECT_EQ(root.Object().ChildCount(), 3);
    RunFor(1.1);
    EXPECT_FALSE(firework.Playing());
    EXPECT_EQ(root.Object().ChildCount(), 2) << "The poof ends with the firework that it is tied to.";
    RunFor(1.0);
    EXPECT_EQ(root.Object().ChildCount(), 1);
}

TEST_F(EffectsTest, AnOutlineBurstGrowsWithThePerimeter)
{
    auto& particles = root.Add<ParticleEmitter>();
    auto& outline = root.Add<SpriteOutlineEmitter>(OutlineEmitterSettings{.burstPerUnit = 0.1f, .burstMax = 50});
    outline.Burst();
    // Without a source there is no outline, so nothing is emitted.
    EXPECT_EQ(particles.ParticleCount(), 0);
    UiRect& card = Piece({});
    outline.SetSource(card.Add<Image>());
    outline.Burst();
    // The card is 100 by 100, so its perimeter of 400 times 0.1 gives 40 particles.
    EXPECT_EQ(particles.ParticleCount(), 40);
    card.SetSize({5.0f, 5.0f});
    // A perimeter of 20 gives only 2, which is raised to 8. The next size gives 2000 * 0.1 = 200,
    // which burstMax cuts to 50.
    EXPECT_EQ(outline.ResolvedBurstCount(), 8);
    card.SetSize({500.0f, 500.0f});
    EXPECT_EQ(outline.ResolvedBurstCount(), 50);
}

TEST_F(EffectsTest, ProvidedIconsArriveUnlessTheyAreCleared)
{
    UiRect& layer = root.CreateChild("Icons").Stretch();
    const Template icon{"Icon", [](SceneObject& object) { object.Add<Image>(); }};
    auto& provider = root.Add<ProviderManager>(icon, layer, std::vector{ProviderTypeInfo{.endPos = Piece({})}});
    provider.Initialized();
    int arrivals = 0;
    provider.ProvideItem(ProviderType::Gold, 3, [&] { ++arrivals; });
    provider.ProvideItem(ProviderType::Heart, 3, [&] { ++arrivals; });
    RunFor(1.5);
    provider.ProvideItem(ProviderType::Gold, 3, [&] { ++arrivals; });
    RunFor(0.1);
    provider.ClearAllProviderItems();
    RunFor(1.5);
    // Three requests for three icons could make nine arrivals. Only one batch lands, since the
    // provider is given a single type and the last batch is cleared after 0.1 seconds.
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(layer.Object().ChildCount(), 0);
}

TEST_F(EffectsTest, PluginPopupsCoverAndRevealEachOther)
{
    SceneObject& dim = Piece({}).Object();
    auto& popups = root.Add<UIPopupManager>(dim, Piece({}).Object());
    auto& loading = root.CreateChild("Loading").Add<Loading_Popup>();
    UiRect& notice = root.CreateChild("Notice");
    notice.Add<HitArea>();
    notice.Add<Notice_Popup>(notice.CreateChild("Text").Add<Label>(), notice.Object());
    // Called once both popups stand below the root; they are then opened by the names of their
    // objects.
    popups.Initialized();

    popups.OpenPopup("Loading", false);
    popups.GetPopup<Notice_Popup>("Notice")->SetMessage("Coins", "Bought");
    popups.OpenPopup("Notice", false);
    // Opening the notice deactivates the popup below it, which comes back once a tap has closed
    // the notice.
    EXPECT_FALSE(loading.IsActiveAndEnabled());
    EXPECT_EQ(TextsBelow(notice), "Coins\nBought");

    Tap(notice);
    RunFor(0.3);
    EXPECT_TRUE(loading.IsActiveAndEnabled());
    // The purchase flag holds while the loading popup is open and falls when it is closed.
    EXPECT_TRUE(ApplicationEventSystem::IsDoingIAP());
    popups.ClosePopup("Loading");
    RunFor(0.3);
    EXPECT_FALSE(dim.IsActiveSelf());
    EXPECT_FALSE(ApplicationEventSystem::IsDoingIAP());
}
} // namespace
} // namespace Pourwell

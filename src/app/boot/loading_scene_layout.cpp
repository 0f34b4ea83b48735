/*
 * Builds the loading scene's canvas from back to front: the seabed with its bubbles, the start
 * screen with logo, bar and caption, and the plain screen with a spinner. BuildLayout keeps the
 * parts that LoadingScene later switches, scales and fills. The parts that the Halloween sale
 * changes are collected along the way and handed to its component once the logo exists.
 */
#include "app/boot/loading_scene.h"
#include "engine/animation/ui_particles.h"
#include "store/ui/promo/halloween_loading_background.h"
#include "ui/effects/ui_art_envelope.h"
#include "ui/kit/kit.h"

namespace Pourwell
{
namespace
{
/// Over the target scene, which is built behind it, and under the popups that may hold the start.
constexpr int SortingOrder = 90;
constexpr Vec2 LogoSize{1020.0f, 578.0f};
/// Where the logo's jar has its mouth.
constexpr Vec2 JarMouth{-116.0f, 132.0f};

void AddEmitter(UiRect& rect, ParticleSettings settings)
{
    // Both emitters run without end and in unscaled time, so that they go on while the game's time
    // is stopped.
    settings.loop = true;
    settings.unscaledTime = true;
    rect.Add<UiParticles>(1.0f);
    rect.Add<ParticleEmitter>(std::move(settings));
}

/// Returns what the Halloween sale changes of it.
Store::HalloweenLoadingBackground::Parts AddSeabed(UiRect& root)
{
    UiRect& screen = Kit::Fill(root, "Backdrop");
    UiRect& art = screen.CreateChild("Art");
    Image& seabed = Kit::Fill(art, "Seabed").Add<Image>("loading/seabed");
    // Has no picture yet. It lies beside the seabed under Art, so the envelope treats both as one,
    // and goes to the Halloween component together with the seabed that it replaces.
    Image& halloween = Kit::Fill(art, "Halloween").Add<Image>();
    screen.Add<UI_ArtEnvelope>(art, Vec2{1440.0f, 1920.0f});

    // Seven bubbles a second living at most four seconds make about 28 at once. The alpha keys
    // fade each in over the first 15% of its life and out over the last 20%, so none pops in or
    // out.
    AddEmitter(Kit::Node(screen, "Bubbles", {{0.0f, -100.0f}, {}}),
               {.sprites = {Sprites::Find("particles/bubble")},
                .rate = 7.0f,
                .shape = EmitterShape::Box,
                .shapeSize = {1080.0f, 1000.0f},
                .spread = 16.0f,
                .lifetime = {2.5f, 4.0f},
                .speed = {90.0f, 190.0f},
                .size = {18.0f, 56.0f},
                .alphaOverLife = {{0.0f, 0.0f}, {0.15f, 0.7f}, {0.8f, 0.7f}, {1.0f, 0.0f}}});
    return {.image = halloween, .hideWhenActive = {seabed.Object()}};
}

UiRect& AddLogo(UiRect& parent)
{
    UiRect& logo = Kit::Picture(parent, "Logo", "loading/logo", {{0.0f, 330.0f}, LogoSize}).GetRect();
    // A child of the logo, so the grains follow its intro scale and are hidden with it. About 70 *
    // 0.46 = 32 are in the air at once.
    AddEmitter(Kit::Node(logo, "Grains", {JarMouth, {}}),
               {.rate = 70.0f,
                .shapeSize = {26.0f, 12.0f},
                .direction = 258.0f,
                .spread = 12.0f,
                .lifetime = 0.46f,
                .speed = {150.0f, 190.0f},
                .size = {9.0f, 12.0f},
                .colors = {Color::Hex(0xffe066), Color::Hex(0xffb321), Color::Hex(0xfff3b8)},
                .gravity = 1300.0f});
    return logo;
}
} // namespace

void LoadingScene::BuildLayout()
{
    Canvas& canvas = Object().Add<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    Store::HalloweenLoadingBackground::Parts halloween = AddSeabed(canvas.GetRect());

    UiRect& appOpen = Kit::Fill(canvas.GetRect(), "AppOpen");
    _isAppOpen = appOpen.Object();
    _logo = AddLogo(appOpen).Object();
    // Must be set before the parts are moved into the component on the next line.
    halloween.logo = _logo->Get<Image>();
    Object().Add<Store::HalloweenLoadingBackground>(std::move(halloween));
    _progressSlider = Kit::Progress(appOpen, "Progress", {{0.0f, 190.0f}, {760.0f, 72.0f}, Anchor::Bottom});
    Kit::Text(appOpen, "Caption", Kit::Key("Common_Loading"), {{0.0f, 276.0f}, {760.0f, 80.0f}, Anchor::Bottom}, 54.0f);

    UiRect& loading = Kit::Fill(canvas.GetRect(), "Loading");
    // Both screens are left active here; GameStartLoadingAsync or SceneChangeLoadingAsync then
    // shows one and hides the other.
    _isLoading = loading.Object();
    Kit::Spinner(loading, {0.0f, 120.0f});
    Kit::Text(loading, "Caption", Kit::Key("Common_Loading"), {{0.0f, -40.0f}, {760.0f, 90.0f}}, 64.0f);
}
} // namespace Pourwell

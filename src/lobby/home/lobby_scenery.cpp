/*
 * Builds the home page's picture and its movable decorations from sprites placed in bands, which
 * are anchored to shares of the page's height. Some bands overlap and later ones lie over earlier
 * ones, so the order of the calls is the order of depth. Motion comes from the components added to
 * the pieces.
 */
#include "lobby/home/lobby_scenery.h"

#include "lobby/decorations/ui_lobby_deco_drag.h"
#include "lobby/home/ui_lobby_beach_waves.h"
#include "lobby/ui/motion/idle_motions.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
// Shares of the page's height.
constexpr float Horizon = 0.68f;
// The beach reaches above the lagoon's lower edge: between 0.45 and 0.52 the two overlap, so no
// gap opens at the shore on any screen.
constexpr float BeachTop = 0.52f;
constexpr float LagoonBottom = 0.45f;
constexpr float ShallowsBottom = 0.37f;
constexpr float DryDiruTop = 0.32f;
/// Decorations are not planted under the tab bar.
constexpr float DryDiruBottom = 200.0f;

UiRect& Band(UiRect& page, std::string name, float bottom, float top)
{
    return page.CreateChild(std::move(name)).SetAnchors({0, bottom}, {1, top}).SetOffsets({}, {});
}

/// A sprite at a multiple of its own size.
Image& Prop(UiRect& parent, std::string name, std::string_view key, Vec2 position, float scale = 1.0f)
{
    Image& image = Kit::Picture(parent, std::move(name), key, {position, {}}).SetNativeSize();
    // The native size has to be set first, since the box gives none. A sprite of 200 by 100 at
    // 0.85 becomes 170 by 85.
    image.GetRect().SetSize(image.GetRect().Size() * scale);
    return image;
}

void BuildSky(UiRect& page)
{
    UiRect& sky = Band(page, "Sky", Horizon, 1);
    sky.Add<Image>("lobby/backdrop/sky");
    Kit::Rays(sky, {}, 1500, Color::White().WithAlpha(0.22f)).GetRect().SetAnchor(Anchor::Bottom);

    const FloatBobSettings breeze{.amplitude = 6, .sideways = 46, .tilt = 0, .period = 17};
    for (const auto& [position, scale] :
         {std::pair<Vec2, float>{{-250, 40}, 0.85f}, {{290, 90}, 0.62f}, {{620, -60}, 1.0f}, {{-640, -110}, 0.7f}})
        Prop(sky, "Cloud", "lobby/cloud", position, scale).GetRect().Add<UI_LobbyFloatBob>(breeze);
    Prop(sky, "Gulls", "lobby/gulls", {20, 80})
        .GetRect()
        .Add<UI_LobbyFloatBob>(FloatBobSettings{.amplitude = 14, .sideways = 24, .tilt = 4, .period = 6});
}

void BuildBeach(UiRect& page)
{
    UiRect& beach = Band(page, "Beach", 0, BeachTop);
    beach.Add<RectClip>();
    // The pictures get neither place nor size here, because the waves component lays them out to
    // the band. The braces evaluate in written order, which creates the diru first, then the back
    // sea, then the front.
    beach.Add<UI_LobbyBeachWaves>(
        UI_LobbyBeachWaves::Settings{.diru = Prop(beach, "Diru", "lobby/backdrop/diru", {}),
                                     .seaLayers = {Prop(beach, "Sea_Back", "lobby/backdrop/sea", {}),
                                                   Prop(beach, "Sea_Front", "lobby/backdrop/sea", {})},
                                     .seaScale = 0.32f,
                                     .swayScale = 0.45f});
}

void BuildLagoon(UiRect& page)
{
    UiRect& lagoon = Band(page, "Lagoon", LagoonBottom, Horizon);
    lagoon.Add<Image>("lobby/backdrop/lagoon");
    lagoon.Add<RectClip>();
    UiRect& ripples = Kit::Fill(lagoon, "Ripples");
    ripples.Add<Image>("lobby/backdrop/ripples", Color::White().WithAlpha(0.4f)).SetType(ImageType::Tiled);
    ripples.Add<UI_TiledPatternScroll>(Vec2{1, 0}, 14.0f);
}

void BuildIslands(UiRect& page)
{
    // Positions here are distances from the horizon's middle, so the islands and the boat keep
    // their height above or below it on any page.
    UiRect& horizon = NodeAtHeight(page, "Horizon", Horizon);
    Prop(horizon, "PalmIsland", "lobby/palm_island", {-350, 124});
    UiRect& lighthouse = Prop(horizon, "Lighthouse", "lobby/lighthouse", {350, 132}).GetRect();
    UiRect& pennant = Prop(lighthouse, "Pennant", "lobby/pennant_gold", {}, 0.6f).GetRect();
    // With the pivot on the left edge, the position places that edge, not the pennant's middle,
    // 158 above the lighthouse's middle.
    pennant.SetPivot(Anchor::Left).SetAnchoredPosition({0, 158});
    lighthouse.Add<UI_LobbyFlagSway>(std::vector<Ref<UiRect>>{pennant}, FlagSwaySettings{.tilt = 9, .furl = 0.12f});
    Prop(horizon, "Boat", "lobby/boat", {-330, -90}, 0.8f)
        .GetRect()
        .Add<UI_LobbyFloatBob>(FloatBobSettings{.amplitude = 5, .sideways = 12, .tilt = 4, .period = 4});
}

void BuildSeaLife(UiRect& page)
{
    UiRect& shallows = Band(page, "Shallows", ShallowsBottom, BeachTop);
    for (const auto& [position, scale] : {std::pair<Vec2, float>{{-490, 60}, 0.6f},
                                          {{-330, 90}, 0.4f},
                                          {{-620, 20}, 0.5f},
                                          {{370, 110}, 0.45f},
                                          {{490, 80}, 0.65f},
                                          {{630, 30}, 0.4f}})
        Prop(shallows, "Bubble", "particles/bubble", position, scale).GetRect().Add<UI_LobbyBubbleRise>();

    Image& jellyfish = Prop(shallows, "Jellyfish", "lobby/jellyfish", {-440, -16}, 0.85f);
    jellyfish.SetHitTarget(true);
    jellyfish.GetRect().Add<UI_LobbyJellyfishSwim>();
    Image& fish = Prop(shallows, "FishSchool", "lobby/fish_school", {420, -40}, 0.85f);
    fish.SetHitTarget(true);
    fish.GetRect().Add<UI_LobbyFishSchool>(FishSchoolSettings{.direction = {1, 0}, .idleAmplitude = 8});
}

void PlantDecoration(UiRect& bed, UiRect& diruArea, UiRect& depthRoot, const std::string& name, std::string_view key,
                     Vec2 position)
{
    // The wiggle moves its own pivot to the foot, so it has an object of its own inside the one that is dragged.
    UiRect& deco = Kit::Node(bed, name, {position, {}});
    Image& picture = Prop(deco, "Picture", key, {});
    picture.SetHitTarget(true);
    picture.GetRect().Add<UI_LobbyDecoWiggle>();
    const Vec2 size = picture.GetRect().Size();
    deco.SetSize(size);

    // The mound's middle lies 8 above the picture's lower edge. For a picture 300 high planted at
    // 190, that edge is at 40 and the mound at 48.
    const Kit::Box atFoot{position + Vec2{0, 8 - size.y / 2}, {size.x * 1.1f, 40}};
    Image& mound = Kit::Picture(bed, name + "Mound", "lobby/mound", atFoot).SetPreserveAspect(false);
    // The mound is a sibling in the bed, not a child, so it does not follow the deco by itself and
    // is handed to the drag.
    deco.Add<UI_LobbyDecoDrag>(diruArea, mound, depthRoot);
}
} // namespace

void BuildLobbyScenery(UiRect& page)
{
    UiRect& scenery = Kit::Fill(page, "Scenery");
    BuildSky(scenery);
    BuildBeach(scenery);
    BuildLagoon(scenery);
    BuildIslands(scenery);
    BuildSeaLife(scenery);
}

void BuildLobbyDecorations(UiRect& page)
{
    // The offset raises only the lower edge. On a page 2000 high the bed runs from 200 to 640.
    UiRect& bed = Band(page, "Decorations", 0, DryDiruTop).SetOffsetMin({0, DryDiruBottom});
    UiRect& diruArea = Kit::Fill(bed, "DiruArea");
    // Copied after the offset is set, so that both share one rectangle and a position means the
    // same in either.
    UiRect& depthRoot = page.CreateChild("DecorationDepth").CopyPlacement(bed);
    PlantDecoration(bed, diruArea, depthRoot, "Castle", "lobby/castle", {-410, 190});
    PlantDecoration(bed, diruArea, depthRoot, "Pail", "lobby/pail", {430, 180});
    PlantDecoration(bed, diruArea, depthRoot, "Starfish", "lobby/starfish", {-430, -70});
    PlantDecoration(bed, diruArea, depthRoot, "Crab", "lobby/crab", {420, -80});
}

UiRect& NodeAtHeight(UiRect& page, std::string name, float share)
{
    // The anchor is a single point: a share of 0.68 on a page 2000 high lies 1360 above its
    // bottom.
    return Kit::Node(page, std::move(name), {}).SetAnchor({0.5f, share});
}
} // namespace Pourwell::Lobby

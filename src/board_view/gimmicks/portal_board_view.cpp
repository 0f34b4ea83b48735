/*
 * Keeps one End record for each opening of every portal pair, each with a host object, a wall
 * sprite and, once needed, a particle stream. Bind must come first, because it fills the list that
 * the other calls search by pair and end index. Callers start transit pictures and proximity
 * streams. The late update then works out from the board whether each end is blocked and picks the
 * sprite for the frame. A running transit picture takes precedence over the blocked one.
 */
#include "board_view/gimmicks/portal_board_view.h"

#include "base/format.h"
#include "board_view/board_layers.h"
#include "board_view/gimmicks/portal_art.h"
#include "engine/animation/particle_emitter.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/time.h"
#include "simulation/board/board_grid.h"
#include "simulation/gimmicks/portal_network.h"

namespace Pourwell::View
{
using PortalArt::Picture;

namespace
{
constexpr float TransitFrameSeconds = 0.08f;
constexpr float VerticalInsetPixels = 22.0f;
constexpr float HorizontalInsetPixels = 27.0f;
constexpr float PixelsPerCell = 128.0f;
constexpr std::string_view WallLayer = BoardLayers::Board;
constexpr int BaseOrder = 2;
constexpr std::string_view FxLayer = BoardLayers::OverBox;
constexpr int FxOrder = 1030;
constexpr float StreamDistance = 0.45f;

struct StreamLook
{
    float lifetime;
    float ratePerCell;
    /// Towards the wall.
    float speed;
};

constexpr StreamLook SuctionStream{0.32f, 60.0f, 1.6f};
constexpr StreamLook BlockedStream{0.4f, 40.0f, -0.6f};

ParticleSettings StreamSettings(const Core::PortalEndSpec& end)
{
    // The stream stays 0.1 clear of each side of the opening: width 3 gives a span of 2.8, and
    // width 1 gives 0.8. The lower bound keeps the box from collapsing for a width of 0.
    const float span = std::max(static_cast<float>(end.Width) - 0.2f, 0.4f);
    // Lifetime, colour, rate and drift are missing here because SetProximity writes them before
    // every Play.
    return {.sprites = {Sprites::Find("particles/dot")},
            .loop = true,
            .playOnEnable = false,
            .worldSpace = true,
            .maxParticles = 200,
            .shape = EmitterShape::Box,
            .shapeSize = end.Wall == Core::PortalWall::Bottom ? Vec2{span, 0.5f} : Vec2{0.5f, span},
            .speed = 0.0f,
            .size = {0.18f, 0.3f},
            .sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}},
            .alphaOverLife = {{0.0f, 0.5f}, {0.12f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}}};
}
} // namespace

void PortalBoardView::Bind(const Core::PortalNetwork& portals, const Core::BoardGrid& board)
{
    _board = &board;
    int pair = 0;
    for (const Core::PortalPairSpec& spec : portals.Pairs())
    {
        for (const int index : {0, 1})
        {
            // Each end also keeps a copy of the opposite opening, since that is the one whose
            // cells decide whether this end is blocked.
            End end{.spec = spec.End(index), .partner = spec.Other(index), .pair = pair, .index = index};
            end.host = Object().CreateChild(Format("Portal_{0}_{1}", pair, index == 0 ? "A" : "B"));
            end.host->SetPosition(OpeningCenter(end.spec));
            end.renderer = WorldSprite::Create(*end.host, "Portal", PortalArt::Find(end.spec, pair, Picture::Idle),
                                               Sorting::In(WallLayer, BaseOrder), ArtOffset(end.spec));
            _ends.push_back(std::move(end));
        }
        ++pair;
    }
}

Vec2 PortalBoardView::OpeningCenter(const Core::PortalEndSpec& end)
{
    // Halfway along the opening, then half a cell out to the board's edge. With Start (2, 0),
    // Width 3, Along (1, 0) and Outward (0, -1), this is (2, 0) + (2, -1) * 0.5 = (3, -0.5).
    return end.Start.ToVec2() + (end.Along() * (end.Width - 1) + end.Outward()).ToVec2() * 0.5f;
}

Vec2 PortalBoardView::ArtOffset(const Core::PortalEndSpec& end)
{
    const float pixels = end.Wall == Core::PortalWall::Bottom ? HorizontalInsetPixels : VerticalInsetPixels;
    return end.Outward().ToVec2() * (pixels / PixelsPerCell);
}

// The pointer leads into _ends, so it holds only until the vector grows. An unknown pair or index
// gives null, which the callers ignore.
PortalBoardView::End* PortalBoardView::FindEnd(int pair, int endIndex)
{
    const auto found =
        std::ranges::find_if(_ends, [=](const End& end) { return end.pair == pair && end.index == endIndex; });
    return found == _ends.end() ? nullptr : &*found;
}

void PortalBoardView::PlayEnter(int pair, int endIndex)
{
    PlayTransit(FindEnd(pair, endIndex), Transit::In);
}

void PortalBoardView::PlayExit(int pair, int endIndex)
{
    PlayTransit(FindEnd(pair, endIndex), Transit::Out);
}

// A new transit replaces a running one and starts again at frame 0.
void PortalBoardView::PlayTransit(End* end, Transit transit)
{
    if (!end)
        return;
    end->playing = transit;
    end->clock = 0.0f;
}

void PortalBoardView::SetProximity(int pair, int endIndex, PortalProximity state)
{
    End* end = FindEnd(pair, endIndex);
    // The stored state changes here, and a repeat of the same state leaves before the emitter is
    // touched. It can therefore be called every frame without restarting the stream, and clearing
    // an end that never showed anything creates no emitter.
    if (!end || std::exchange(end->shown, state) == state)
        return;

    ParticleEmitter& particles = EnsureParticles(*end);
    if (state == PortalProximity::None)
    {
        particles.Stop();
        return;
    }

    const bool sucks = state == PortalProximity::Suction;
    const StreamLook look = sucks ? SuctionStream : BlockedStream;
    ParticleSettings& settings = particles.Settings();
    settings.lifetime = look.lifetime;
    settings.colors = {sucks ? PortalArt::PairColor(pair) : PortalArt::BlockedColor};
    // The rate grows with the opening so that the stream looks equally dense: a suction stream
    // over width 2 emits 120 a second.
    settings.rate = look.ratePerCell * static_cast<float>(std::max(1, end->spec.Width));
    // A negative speed turns the drift around, so the blocked stream is pushed back from the wall
    // into the board.
    settings.drift = end->spec.Outward().ToVec2() * look.speed;
    particles.Play();
}

void PortalBoardView::ClearProximity()
{
    for (const End& end : _ends)
        SetProximity(end.pair, end.index, PortalProximity::None);
}

ParticleEmitter& PortalBoardView::EnsureParticles(End& end)
{
    if (!end.particles)
    {
        SceneObject& object = end.host->CreateChild("ProximityFx");
        // Against the outward direction, so the box of new particles lies inside the board, in
        // front of the wall.
        object.SetLocalPosition(end.spec.Outward().ToVec2() * -StreamDistance);
        end.particles = object.Add<ParticleEmitter>(StreamSettings(end.spec), Sorting::In(FxLayer, FxOrder));
    }
    return *end.particles;
}

bool PortalBoardView::IsBlockedShown(int pair, int endIndex) const
{
    return std::ranges::any_of(
        _ends, [=](const End& end) { return end.isBlocked && end.pair == pair && end.index == endIndex; });
}

// One free cell inside the board is enough for the opening not to be full. Cells outside the board
// never count as free.
bool PortalBoardView::IsFull(const Core::PortalEndSpec& opening) const
{
    return std::ranges::none_of(opening.OpeningCells(), [this](Core::CellPos cell) {
        return _board->InBounds(cell) && _board->OwnerAt(cell) == Core::BoardGrid::NoOwner;
    });
}

void PortalBoardView::OnLateUpdate()
{
    for (End& end : _ends)
    {
        // Updated during a transit too, so the right resting picture is ready when the transit
        // ends.
        end.isBlocked = IsFull(end.partner);
        Animate(end, Time::Delta());
    }
}

void PortalBoardView::Animate(End& end, float seconds)
{
    end.clock += seconds;
    const int frame = FloorToInt(end.clock / TransitFrameSeconds);
    // After 8 * 0.08 = 0.64 seconds the transit ends and the clock returns to 0. Idle ends pass
    // through here as well. The local frame is then out of range, but the branch for None below
    // doesn't use it.
    if (frame >= PortalArt::TransitFrameCount)
        PlayTransit(&end, Transit::None);

    if (end.playing == Transit::None)
        end.renderer->SetSprite(PortalArt::Find(end.spec, end.pair, end.isBlocked ? Picture::Blocked : Picture::Idle));
    else
        end.renderer->SetSprite(
            PortalArt::Find(end.spec, end.pair, end.playing == Transit::In ? Picture::In : Picture::Out, frame));
}
} // namespace Pourwell::View

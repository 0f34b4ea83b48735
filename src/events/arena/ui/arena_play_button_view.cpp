/*
 * Lays an Arena face over the lobby's play button and keeps it in step with the season. Build
 * makes the face hidden and puts it in a shared list; RefreshAll drops the dead entries, takes one
 * snapshot and hands it to every face left. Refresh then asks the routing whether the Arena takes
 * the button, dresses the face through Apply, and switches the face and the lobby's own images in
 * opposite directions. The last snapshot is kept, so that a change of language can write the texts
 * again.
 */
#include "events/arena/ui/arena_play_button_view.h"

#include "engine/canvas/label.h"
#include "engine/system/engine_state.h"
#include "events/arena/ui/arena_lobby_presence.h"
#include "events/arena/ui/arena_presenter.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"

#include <cmath>
#include <limits>

namespace Pourwell::Arena
{
namespace
{
constexpr Vec2 FaceSize{580.0f, 220.0f};
constexpr float BadgeHeight = 140.0f;

struct ShownFaces
{
    std::vector<Ref<ArenaPlayButtonView>> faces;
};

std::vector<Ref<ArenaPlayButtonView>>& Faces()
{
    return EngineState<ShownFaces>().faces;
}

// The tolerance grows with the values: at 140 a gap under 0.00014 counts as equal. The tiny floor
// matters near zero, where it lets two zeros pass the strict comparison.
bool NearlyEqual(float a, float b)
{
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

void SetShown(const std::vector<Ref<SceneObject>>& objects, bool shown)
{
    for (const Ref<SceneObject>& object : objects)
    {
        if (object && object->IsActiveSelf() != shown)
            object->SetActive(shown);
    }
}
} // namespace

// The size is noted before the early return and again after the resize, so that OnLateUpdate does
// not take this method's own change for a new one.
void ArenaSquareByHeight::Square()
{
    UiRect& rect = target ? *target : GetRect();
    const float height = rect.Height();
    _lastSize = rect.Size();
    if (NearlyEqual(height, rect.SizeDelta().x))
        return;
    rect.SetSizeDelta({height, rect.SizeDelta().y});
    _lastSize = rect.Size();
}

void ArenaSquareByHeight::OnLateUpdate()
{
    const UiRect& rect = target ? *target : GetRect();
    if (rect.Size() != _lastSize)
        Square();
}

void ArenaPlayButtonView::Build(UiRect& button)
{
    UiRect& face = Kit::Node(button, "ArenaFace", {{}, FaceSize});
    ArenaPlayButtonView& view = face.Add<ArenaPlayButtonView>();
    view._enterSprite = Kit::ToneSprite("button", Tone::Violet);
    view._roundSprite = Kit::ToneSprite("button", Tone::Blue);
    view._background = Kit::Capsule(face, "Background", view._enterSprite, {{}, FaceSize});
    view._background->SetHitTarget(false);

    UiRect& enter = Kit::Node(face, "Enter", {{}, FaceSize});
    Kit::Picture(enter, "Trophy", "common/trophy", {{-195, 10}, {130, 130}});
    Kit::Text(enter, "EnterText", "", {{55, 12}, {360, 140}}, 84, Tone::Violet);
    view._enterOnly = {enter.Object()};

    UiRect& round = Kit::Node(face, "Round", {{}, FaceSize});
    UiRect& badge = Kit::Node(round, "Badge", {{-195, 10}, {100, BadgeHeight}});
    // Turns the 100 by 140 badge into a 140 by 140 one.
    badge.Add<ArenaSquareByHeight>();
    Kit::Picture(badge, "Medal", "common/trophy", {{}, {BadgeHeight * 0.9f, BadgeHeight * 0.9f}});
    view._roundLabel = Kit::Text(round, "RoundLabel", "", {{55, 12}, {360, 140}}, 92, Tone::Blue);
    view._roundOnly = {round.Object()};
    face.SetActive(false);
    Faces().emplace_back(view);
}

void ArenaPlayButtonView::RefreshAll()
{
    // The loop below calls through each reference unchecked, so the dead ones have to go first.
    std::erase_if(Faces(), [](const Ref<ArenaPlayButtonView>& face) { return !face; });
    const std::optional<ArenaSnapshot> snapshot = ArenaLobbySnapshot();
    for (const Ref<ArenaPlayButtonView>& face : Faces())
        face->Refresh(snapshot);
}

void ArenaPlayButtonView::OnEnable()
{
    LocalizeProvider::OnLanguageChanged.Add(this, &ArenaPlayButtonView::FollowLanguage);
}

void ArenaPlayButtonView::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void ArenaPlayButtonView::FollowLanguage()
{
    if (ArenaLobbyRouting::UsesArenaButton(_shown, false))
        Apply(ArenaPresenter::UsesEnterLook(_shown), ArenaPresenter::PlayLabel(*_shown));
}

// The face is dressed before it is switched on, so it does not appear in its old look. A true
// answer from the routing must mean that the snapshot holds a value, which is read right after.
void ArenaPlayButtonView::Refresh(const std::optional<ArenaSnapshot>& s)
{
    _shown = s;
    const bool takes = ArenaLobbyRouting::UsesArenaButton(s, false);
    if (takes)
        Apply(ArenaPresenter::UsesEnterLook(s), ArenaPresenter::PlayLabel(*s));
    if (GetRect().Object().IsActiveSelf() != takes)
        GetRect().Object().SetActive(takes);
    ShowLobbyFaces(!takes);
}

// Switches the Image component of the button's direct children and leaves their objects active;
// deeper pictures and other components are not touched.
void ArenaPlayButtonView::ShowLobbyFaces(bool shown) const
{
    const Ref<SceneObject> button = GetRect().Object().Parent();
    if (!button)
        return;
    // The lobby's own faces would show their rims around the Arena's.
    for (const Ref<SceneObject>& face : button->Children())
    {
        if (face.Get() == &GetRect().Object())
            continue;
        if (const Ref<Image> image = face->Get<Image>())
            image->SetEnabled(shown);
    }
}

void ArenaPlayButtonView::Apply(bool enterLook, const std::string& roundLabel)
{
    _isEnterLook = enterLook;
    if (const SpritePtr& sprite = enterLook ? _enterSprite : _roundSprite; _background && sprite)
        _background->SetSprite(sprite);
    SetShown(_enterOnly, enterLook);
    SetShown(_roundOnly, !enterLook);
    if (!enterLook && _roundLabel)
        _roundLabel->SetText(roundLabel);
    if (!enterLook)
        return;
    for (const Ref<SceneObject>& part : _enterOnly)
    {
        if (!part)
            continue;
        // Refresh applies the look while the face may still be hidden, so the search has to
        // include inactive labels.
        for (const Ref<Label>& text : part->GetAllInChildren<Label>(Search::IncludeInactive))
            text->SetText(Loc::Get("Arena_Enter"));
    }
}
} // namespace Pourwell::Arena

/*
 * Creates the widgets of a board card and fills them from a model and the player's profile. Build
 * makes the nodes and keeps references to them; Bind must follow, since it sets the target that
 * SetWins prints. After that, SetX, SetWins and SetRank each change one aspect of the card, so a
 * slide along the board does not touch the rank shown.
 */
#include "events/otter_race/ui/otter_race_board_card.h"

#include "account/profile/profile_service.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "events/common/ui/language_bound_text.h"
#include "events/common/ui/otter_race_looks.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::OtterRace
{
OtterRaceBoardCard& OtterRaceBoardCard::Build(UiRect& parent, int lane, Vec2 size)
{
    UiRect& root = Kit::Card(parent, Format("Card_{0}", lane), {{}, size}, lane == 0 ? Tone::Gold : Tone::Cream);
    auto& card = root.Add<OtterRaceBoardCard>();
    card._root = root;
    card._bg = root.Object().Get<Image>();
    card._avatar = Kit::Picture(root, "Avatar", {}, {{0, 10}, {96, 96}});
    card._frame = Kit::Picture(root, "Frame", {}, {{0, 10}, {112, 112}});
    // The place hangs over the frame's top edge, so it comes after the frame to stay readable.
    card._rankBadge = Kit::Picture(root, "Place", "otter_race/place_grey", {{0, -22}, {64, 64}, Anchor::Top});
    // The gold medal has the same place and size as the grey badge and is added after it, so it
    // covers the badge whenever SetRank turns it on. The rank's number comes later still and stays
    // on top of both.
    card._firstMedal =
        Kit::Picture(root, "Medal", "otter_race/place_gold", {{0, -22}, {64, 64}, Anchor::Top}).GetRect();
    card._rankLabel = Kit::Text(root, "Rank", "", {{0, -44}, {56, 44}, Anchor::Top}, 36);
    card._nameLabel =
        Kit::Text(root, "Name", "", {{0, -60}, {size.x - 10, 40}}, 30, lane == 0 ? Tone::Gold : Tone::Cream);
    card._progressLabel = Kit::Text(root, "Progress", "", {{0, -100}, {size.x - 20, 46}}, 40);
    return card;
}

void OtterRaceBoardCard::Bind(const OtterRaceBoardCardModel& model, const Profile::ProfileService* profile,
                              const std::string& playerName)
{
    // Must come before SetWins below, which writes the target into the label.
    _target = model.Target;
    _bg->SetSprite(Kit::ToneSprite("card", model.IsPlayer ? Tone::Gold : Tone::Cream));
    if (model.IsPlayer)
    {
        // The player's pictures come from the profile's current selection, not from the model.
        // Without a profile both images are hidden.
        Set(_avatar.Get(), profile ? Sprites::Find(profile->SelectedAvatar().Icon) : nullptr);
        Set(_frame.Get(), profile ? Sprites::Find(profile->SelectedFrame().Icon) : nullptr);
        // The text is given as a function, so the localized word is looked up when the function
        // runs. It stands in for a name that is empty or only spaces.
        SetLanguageBoundText(*_nameLabel,
                             [name = playerName] { return Trim(name).empty() ? Loc::Get(LocKey::Common_You) : name; });
    }
    else
    {
        Set(_avatar.Get(), OtterRaceProfileIcons::Find(profile, Profile::ProfileItemKind::Avatar, model.AvatarId));
        Set(_frame.Get(), OtterRaceProfileIcons::Find(profile, Profile::ProfileItemKind::Frame, model.FrameId));
        SetLanguageBoundText(*_nameLabel, [name = model.Name] { return name; });
    }
    SetRank(model.RankBefore);
    SetWins(model.Wins);
    SetX(OtterRaceBoardLayout::SlotX(model.RankBefore));
}

void OtterRaceBoardCard::Set(Image* image, SpritePtr sprite)
{
    if (!image)
        return;
    image->SetSprite(sprite);
    // Hiding the image also keeps a picture from an earlier Bind from staying on view.
    image->SetEnabled(sprite != nullptr);
}

void OtterRaceBoardCard::SetRank(int rank)
{
    _rankLabel->SetText(std::to_string(rank));
    _firstMedal->Object().SetActive(rank == 1);
}

void OtterRaceBoardCard::SetWins(int wins)
{
    // Negative wins are shown as zero: -1 of 5 reads "0/5".
    _progressLabel->SetText(Format("{0}/{1}", std::max(0, wins), _target));
}

void OtterRaceBoardCard::SetX(float x)
{
    _root->SetAnchoredX(x);
}
} // namespace Pourwell::OtterRace

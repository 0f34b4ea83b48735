/*
 * Copies a contact under another art's id and renders contacts as text, in which unset parts leave
 * no trace.
 */
#include "simulation/frames/frame_contact.h"

#include "base/format.h"

namespace Pourwell::Core
{
FrameContact FrameContact::WithArtId(std::string artId) const
{
    FrameContact contact = *this;
    contact.ArtId = std::move(artId);
    return contact;
}

std::string FrameContact::ToString() const
{
    const std::string art = ArtId.empty() ? "" : ArtId + ":";
    // Lanes 4 and 7 add ", lane 4..7"; the default of -1 fails the range test and adds nothing.
    const std::string lanes = HasEntryLaneRange() ? Format(", lane {0}..{1}", MinEntryLane, MaxEntryLane) : "";
    const std::string preferred = PreferredAlongGrain >= 0 ? Format(", preferred {0}", PreferredAlongGrain) : "";
    return Format("{0}{1}(x {2}..{3}, y {4}..{5}{6}{7})", art, Facing, MinGrainX, MaxGrainX, MinGrainY, MaxGrainY,
                  lanes, preferred);
}
} // namespace Pourwell::Core

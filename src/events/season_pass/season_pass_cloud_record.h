#pragma once

#include "app/feature/cloud_record_part.h"
#include "base/bytes.h"
#include "events/season_pass/season_pass_save_data.h"

#include <vector>

/// The season pass as one compressed stream, for the spare room of the cloud's fields.
namespace Pourwell::SeasonPass::SeasonPassCloudCodec
{
/// Throws InvalidOperationError for a season without a claim flag for each tier.
Bytes Encode(const SeasonPassSaveData& state);
/// Throws FormatError.
SeasonPassSaveData Decode(ByteView buffer, bool hasTableVersions);
/// Takes from the record the entry that its cloud copy can best do without, and answers false when only what the
/// copy needs is left: first a queued clear that has been counted already, which the next synchronisation drops; then
/// the oldest processed purchase but the newest, since a store delivers again only a purchase that it has not
/// finished, and none is granted without a purchase under way; then the oldest queued clear, whose keys only a
/// restored copy then lacks.
bool TrimForCloud(SeasonPassSaveData& state);
} // namespace Pourwell::SeasonPass::SeasonPassCloudCodec

namespace Pourwell::SeasonPass
{
/// The pass's record in the cloud save: the whole of it, in the fields' spare room.
std::vector<CloudRecordPart> SeasonPassCloudParts();
} // namespace Pourwell::SeasonPass

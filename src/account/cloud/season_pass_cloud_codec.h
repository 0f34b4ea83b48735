#pragma once

#include "base/bytes.h"
#include "events/season_pass/season_pass_save_data.h"

/// The season pass as one compressed stream, for the spare room of the cloud's fields.
namespace Pourwell::Account::SeasonPassCloudCodec
{
/// Throws InvalidOperationError for a season without a claim flag for each tier.
Bytes Encode(const SeasonPass::SeasonPassSaveData& state);
/// Throws FormatError.
SeasonPass::SeasonPassSaveData Decode(ByteView buffer, bool hasTableVersions);
} // namespace Pourwell::Account::SeasonPassCloudCodec

#pragma once

namespace Pourwell::Profile
{
class ProfileService;
}

/// The profile items that come with a premium pass. They stay when the pass ends.
namespace Pourwell::SeasonPass::SeasonPassProfileRewards
{
/// Grants them if a premium pass is active. Both return how many were new; this one never throws.
int Sync();
int Grant(Profile::ProfileService& profile);
} // namespace Pourwell::SeasonPass::SeasonPassProfileRewards

#pragma once

namespace Pourwell::Team
{
/// The team page behind the lobby's team tab, and the team popups.
void RegisterTeamFeature();
void RegisterTeamScreens();
} // namespace Pourwell::Team

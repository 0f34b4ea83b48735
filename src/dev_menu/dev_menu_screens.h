#pragma once

namespace Pourwell
{
void RegisterDevMenuScreens();
} // namespace Pourwell

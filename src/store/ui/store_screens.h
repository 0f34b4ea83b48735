#pragma once

namespace Pourwell::Store
{
void RegisterStoreScreens();
} // namespace Pourwell::Store

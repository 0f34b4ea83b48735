/*
 * Declares the one call that registers the account screens.
 */
#pragma once

namespace Pourwell::Account
{
void RegisterAccountScreens();
}

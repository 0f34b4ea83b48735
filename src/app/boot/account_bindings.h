#pragma once

namespace Pourwell
{
/// Gives the server session and the login their profile, their cloud save and their popups.
void BindAccount();
} // namespace Pourwell

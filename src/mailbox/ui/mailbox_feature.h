#pragma once

namespace Pourwell::Mailbox
{
/// Plugs the mailbox into the game. The game calls it once at start, in the order that the stage and lobby rules give.
void RegisterMailboxFeature();
/// Its screens, for each start of the engine.
void RegisterMailboxScreens();
} // namespace Pourwell::Mailbox

#pragma once

#include "engine/tasks/task.h"

#include <memory>
#include <string>

namespace Pourwell
{
class IDevMenuActions;

/// The developer menu's texts are written in the code, in no table of texts, so the boot renders none of their letters.
/// On a device where the menu can open, they are rendered over the frames after a scene starts, so that the menu's
/// opening does not wait for them.
namespace DevMenuLetters
{
/// Every text that the menu shows before it is used: its title, its tabs' pages and every feature's section.
std::string TextsOfEveryPage(IDevMenuActions& actions);
/// On a device where the menu can open, renders the letters of its texts from the next frame on, a few in each.
void RenderAhead(std::shared_ptr<IDevMenuActions> actions, std::stop_token lifetime);
} // namespace DevMenuLetters
} // namespace Pourwell

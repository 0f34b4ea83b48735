#pragma once

#include <string>

namespace Pourwell::DevMenuPictures
{
/// Reads ahead, on another thread, the pictures of the feature whose section the menu shows, and has them uploaded one
/// a frame while the menu is up: a section that unlocks its feature and then opens one of its screens finds them ready,
/// where the features' own preload would only ask once the lobby is idle again. Each section is read once an opening.
void ReadAheadFor(const std::string& section);

/// The menu has closed: what it read for features that want no pictures now, it lets go, and it stops reading them.
/// Pictures that a feature wants stay, and their reading goes on, as the features' own preload would have them.
void LetGoUnwanted();
} // namespace Pourwell::DevMenuPictures

#pragma once

#include "engine/scene/scene_object.h"

#include <optional>

/// What a player would see and could tap. A target is a label's text, or an object's name or the end of its path.
namespace Pourwell::Drive::ScreenQuery
{
/// Whether a visible label holds the text, or a visible object has that path. It may lie under a popup.
bool Shows(const std::string& target);
/// A point at which a tap would reach the target's control now. A label's text must match whole.
std::optional<Vec2> TapPointOf(const std::string& target);
/// Such a point for everything that takes a tap now.
std::vector<Vec2> AllTapPoints();
/// Where a tutorial's hand asks for a tap.
std::optional<Vec2> GuideTarget();
/// The active objects of the target, seen or not, in tree order.
std::vector<SceneObject*> ObjectsOf(const std::string& target);
/// The visible labels and the controls, with their paths and their centres in screenshot pixels, one to a line.
std::string Describe();
} // namespace Pourwell::Drive::ScreenQuery

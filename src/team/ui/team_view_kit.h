#pragma once

#include "engine/canvas/label.h"
#include "team/team_service.h"
#include "ui/widgets/ui_button.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell::Team
{
/// Finds the pieces of a team screen by their child paths and writes into them. A missing piece is skipped.
namespace TeamViewKit
{
inline constexpr std::string_view RowTemplate = "RowTemplate";
inline constexpr std::string_view StatTitle = "Title";
inline constexpr std::string_view StatValue = "Value";

/// Null before the team feature has started.
TeamService* Service();
std::int64_t NowMs();
std::string MyUserId();

template <typename T>
Ref<T> Find(const UiRect& root, std::string_view path)
{
    if (path.empty())
        return root.Object().Get<T>();
    const Ref<SceneObject> child = root.Object().TryFind(path);
    return child ? child->Get<T>() : Ref<T>();
}

/// Always literal: what players wrote never reads as markup.
void Text(const UiRect& root, std::string_view path, const std::optional<std::string>& value);
void Active(const UiRect& root, std::string_view path, bool on);
void Interactable(const UiRect& root, std::string_view path, bool on);
void Bind(const UiRect& root, std::string_view path, std::function<void()> action);
/// A stat block: its "Title" and its "Value".
void Stat(const UiRect& root, std::string_view path, const std::string& title, const std::string& value);
/// The emblem's picture from the catalog; an unknown id shows the first emblem.
void Emblem(const UiRect& root, std::string_view path, const std::optional<std::string>& emblemId);
/// Removes every child whose name does not end in "Template".
void ClearRows(const UiRect& root, std::string_view rowsPath);
/// The list's rows for `count` entries, copied from its "RowTemplate" as needed: the rows that are there stay in
/// place, so that a press on one of their buttons lives through a redraw. Fewer come back without the template, none
/// without the list.
std::vector<Ref<UiRect>> SyncRows(const UiRect& root, std::string_view rowsPath, std::size_t count);
/// A copy of the template `templateName` of the list, named "Row", after its other children; none without the list or
/// the template.
Ref<UiRect> AddRow(const UiRect& root, std::string_view rowsPath, std::string_view templateName);
/// As above, row N copied from the template kinds[N].
std::vector<Ref<UiRect>> SyncRows(const UiRect& root, std::string_view rowsPath,
                                  const std::vector<std::string_view>& kinds);
/// Draws the target above everything around it, its own canvas sorting one above the one that it lies in. It then
/// also takes hits before its neighbours, and is not clipped by the list that holds it.
void Overlay(UiRect* target);
void ShowLastError();
} // namespace TeamViewKit
} // namespace Pourwell::Team

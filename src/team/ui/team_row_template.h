#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::Team
{
/// The hidden template row of a list, inside its rows container. It keeps the recipe that built it, and a copy is
/// built from that recipe again: the copy has the template's pieces, their placements and their buttons.
class TeamRowTemplate final : public Component
{
public:
    using Recipe = std::function<void(UiRect& row)>;
    /// The name that every copy has.
    static constexpr std::string_view CopyName = "Row";

    /// Builds the hidden template `name` as the last child of `rows`.
    static UiRect& Add(UiRect& rows, std::string_view name, Recipe recipe);
    /// The template `name` among the children of `rows`; null when it is missing.
    static Ref<TeamRowTemplate> Find(const UiRect& rows, std::string_view name);

    /// A copy, named "Row", as the last child of the template's list.
    UiRect& Copy() const;

private:
    Recipe _recipe;
};

/// On every copy: the template that it was copied from, and whom it shows.
class TeamRowCopy final : public Component
{
public:
    std::string From;
    /// Set by the list: the member, team or line that the row shows, so that a late answer finds out whether the row
    /// still shows it.
    std::string Subject;
};

/// Keeps a list's rows in place while it is drawn again: row N stays row N and keeps any press on its buttons, rows are
/// copied to make up the difference and the rows past the end go.
namespace TeamRows
{
/// The rows that are to stay, in order: every copy that is not on its way out.
std::vector<Ref<UiRect>> Current(const UiRect& rows);
/// One row for each template name in `kinds`, row N copied from kinds[N]: a row that was copied from another template
/// is replaced in its place. Stops at a missing template, so that fewer rows come back.
std::vector<Ref<UiRect>> Sync(UiRect& rows, const std::vector<std::string_view>& kinds);
/// `count` rows, all from the same template.
std::vector<Ref<UiRect>> Sync(UiRect& rows, std::size_t count, std::string_view templateName);
} // namespace TeamRows
} // namespace Pourwell::Team

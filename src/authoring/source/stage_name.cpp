/*
 * Converts stage names to and from text and derives the asset paths from them.
 */
#include "authoring/source/stage_name.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Authoring
{
StageName StageName::Parse(std::string_view text)
{
    const StageName name{ParseInt(TrimEnd(text, "b")).value_or(0), text.ends_with('b')};
    // Writing the name back must give the same text, which leaves one spelling for each stage:
    // "012" would come back as "12" and is refused. Text without a number becomes index 0 and
    // fails as well.
    if (name.Index < 1 || name.ToString() != text)
        throw FormatError(Format("'{0}' is not a stage name such as 12 or 12b", text));
    return name;
}

std::string StageName::ToString() const
{
    return Format("{0}{1}", Index, IsVariantB ? "b" : "");
}

std::string StageName::SourcePath() const
{
    return Format("levels/stages/{0}.txt", *this);
}

std::string StageName::SolutionPath() const
{
    return Format("levels/solutions/{0}.txt", *this);
}
} // namespace Pourwell::Authoring

/*
 * Writes a label's text from a recipe and stores the recipe on the label's own object.
 */
#include "events/common/ui/language_bound_text.h"

#include "engine/canvas/label.h"

namespace Pourwell
{
std::string LanguageBoundText::CurrentText() const
{
    return _recipe();
}

void SetLanguageBoundText(Label& label, std::function<std::string()> recipe)
{
    label.SetText(recipe());
    // Reusing the component keeps a stale recipe from rewriting the label.
    if (const Ref<LanguageBoundText> bound = label.Object().Get<LanguageBoundText>())
        bound->SetRecipe(std::move(recipe));
    else
        label.Object().Add<LanguageBoundText>(std::move(recipe));
}
} // namespace Pourwell

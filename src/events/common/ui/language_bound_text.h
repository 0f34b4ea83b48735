#pragma once

#include "localization/loc_text.h"

#include <functional>
#include <string>

namespace Pourwell
{
class Label;

/// Keeps a label that code writes, such as a text with a count in it, in the current language: the text is made
/// again from its recipe whenever the language changes while the label is shown, and when the label shows again.
class LanguageBoundText final : public LanguageBoundLabel
{
public:
    explicit LanguageBoundText(std::function<std::string()> recipe) : _recipe(std::move(recipe)) {}

    void SetRecipe(std::function<std::string()> recipe) { _recipe = std::move(recipe); }

private:
    std::string CurrentText() const override;

    std::function<std::string()> _recipe;
};

/// Writes the recipe's text into the label now, and again after every change of language. The label's later texts
/// must come through here too, or a change of language would bring back an older one.
void SetLanguageBoundText(Label& label, std::function<std::string()> recipe);
} // namespace Pourwell

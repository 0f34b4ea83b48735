/*
 * Keeps labels filled with text in the current language. Enabling a component and every later
 * language change take the same path: the subclass supplies its text, which is written into the
 * object's Label if there is one. LocText asks the boot texts before localization has started and
 * Loc otherwise, while LocalizeLabel goes straight to LocalizeProvider and so gets no English
 * fallback.
 */
#include "localization/loc_text.h"

#include "engine/canvas/label.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "localization/text_table.h"

namespace Pourwell
{
std::optional<std::string> LocBoot::Find(std::string_view key, std::string_view languageCode)
{
    const std::string* text = key == LocKey::Common_Loading ? TextTable::BuiltIn().Find(key, languageCode) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

void LanguageBoundLabel::OnEnable()
{
    LocalizeProvider::OnLanguageChanged.Add(this, &LanguageBoundLabel::ChangeText);
    // The event tells only of later changes, so the language already in use is applied here.
    ChangeText();
}

void LanguageBoundLabel::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void LanguageBoundLabel::ChangeText()
{
    if (const Ref<Label> label = Object().Get<Label>())
        label->SetText(CurrentText());
}

void LocText::SetKey(std::string key)
{
    _key = std::move(key);
    ChangeText();
}

std::string LocText::CurrentText() const
{
    if (!LocalizeInitializer::IsInitialized())
    {
        // The provider's current language is still its English default here, so the code is
        // resolved afresh from the stored choice or the device.
        if (std::optional<std::string> bootText = LocBoot::Find(_key, LocalizeProvider::ResolveLanguageCode()))
            return std::move(*bootText);
    }
    return Loc::Get(_key);
}

std::string LocalizeLabel::CurrentText() const
{
    switch (_values.size())
    {
    case 0:
        return LocalizeProvider::GetString(_key);
    case 1:
        return LocalizeProvider::GetString(_key, _values[0]);
    case 2:
        return LocalizeProvider::GetString(_key, _values[0], _values[1]);
    default:
        return "Value Is Over";
    }
}
} // namespace Pourwell

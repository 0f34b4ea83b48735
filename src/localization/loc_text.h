#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Pourwell
{
/// The few texts that are shown, in the player's language, before localization has started.
namespace LocBoot
{
std::optional<std::string> Find(std::string_view key, std::string_view languageCode);
}

/// Keeps the Label of its object filled in the current language.
class LanguageBoundLabel : public Component
{
protected:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeText();
    virtual std::string CurrentText() const = 0;
};

/// Binds the Label of its object, which must be added first, to a Loc key: object.Add<LocText>(LocKey::Common_OK).
class LocText : public LanguageBoundLabel
{
public:
    explicit LocText(std::string key = {}) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

private:
    std::string CurrentText() const override;

    std::string _key;
};

/// Binds the Label of its object to a key of LocalizeProvider, with up to two numbers for its holes.
class LocalizeLabel : public LanguageBoundLabel
{
public:
    explicit LocalizeLabel(std::string key, std::vector<int> values = {})
        : _key(std::move(key)), _values(std::move(values))
    {
    }

private:
    std::string CurrentText() const override;

    std::string _key;
    std::vector<int> _values;
};
} // namespace Pourwell

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pourwell
{
class Label;
class LocText;
class UiRect;
} // namespace Pourwell

namespace Pourwell::SeasonPass
{
/// The pass's card among the shop's special offers: it sells the premium track while the pass is free, and opens the
/// pass once it is bought. It takes no room while the pass is locked.
class SeasonPassStoreBanner final : public Component
{
public:
    static constexpr float Height = 330.0f;

    void BuildLayout(UiRect& section);
    void Refresh();
    bool IsAvailable() const { return _available; }

protected:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

private:
    void Open();

    Ref<UiRect> _card;
    Ref<Label> _buttonLabel;
    Ref<LocText> _tagline;
    bool _available = false;
    bool _premium = false;
    float _elapsed = 0.0f;
};
} // namespace Pourwell::SeasonPass

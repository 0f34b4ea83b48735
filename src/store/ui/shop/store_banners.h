#pragma once

#include "ui/kit/basics.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
/// The card of a limited offer among the shop's special offers. It sits beside UI_LobbyStorePanel, so that it goes on
/// ticking while its card is hidden.
class StoreBanner : public Component
{
public:
    bool IsAvailable() const { return _available; }
    void Refresh();

protected:
    struct Look
    {
        std::string name;
        std::string titleKey;
        std::string_view picture;
        Tone tone;
    };

    void BuildCard(UiRect& section, const Look& look);
    /// Nothing while the offer is hidden.
    virtual std::optional<std::int64_t> RemainingSeconds() const = 0;
    virtual void Track(int level, std::string_view action) const = 0;
    virtual void OnClicked() = 0;
    void Report(std::string_view action) const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<UiRect> _card;
    Ref<Label> _remainingLabel;
    bool _available = false;
    bool _viewTracked = false;
    SecondTicker _ticker;
};

class BlackFridayStoreBanner final : public StoreBanner
{
public:
    void BuildLayout(UiRect& section);

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void Track(int level, std::string_view action) const override;
    void OnClicked() override;
};

class SeasonGiftStoreBanner final : public StoreBanner
{
public:
    void BuildLayout(UiRect& section);

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void Track(int level, std::string_view action) const override;
    void OnClicked() override;
};
} // namespace Pourwell::Store

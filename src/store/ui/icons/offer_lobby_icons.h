#pragma once

#include "ui/kit/basics.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Store
{
/// The lobby's side icon of a limited offer: shown with its countdown while the offer is on. Once hidden, only a
/// Refresh shows it again.
class OfferLobbyIcon : public Component
{
public:
    /// Adds one at the end of a column.
    template <typename Icon>
    static void Create(UiRect& column)
    {
        Build(column, Icon::IconLook, [](UiRect& root) -> OfferLobbyIcon& { return root.Add<Icon>(); });
    }

    void Refresh();

    struct Look
    {
        const char* name;
        const char* pictureKey;
        Tone tone;
    };

protected:
    /// Nothing while the offer is hidden.
    virtual std::optional<std::int64_t> RemainingSeconds() const = 0;
    virtual void OnClicked() = 0;
    void OnUpdate() override;

private:
    static void Build(UiRect& column, const Look& look, OfferLobbyIcon& (*add)(UiRect& root));

    Ref<Label> _remainingLabel;
    SecondTicker _ticker;
};

class HalloweenPackLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"HalloweenPackIcon", "store/pumpkin", Tone::Violet};
    static bool TryAutoOpenForLobbyEntry();

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};

class ChristmasPackLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"ChristmasPackIcon", "store/bell", Tone::Green};
    static bool TryAutoOpenForLobbyEntry();

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};

class MessageBottleLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"MessageBottleIcon", "store/bottle_green", Tone::Blue};
    static bool TryAutoOpenForLobbyEntry();

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};

class SupplyDropLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"SupplyDropIcon", "store/supply_icon", Tone::Green};

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};

class BlackFridayLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"BlackFridayIcon", "store/gift_black", Tone::Red};
    /// A free gift that was left unclaimed comes first.
    static bool TryAutoOpenForLobbyEntry();

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};

class SeasonGiftLobbyIcon final : public OfferLobbyIcon
{
public:
    static constexpr Look IconLook{"SeasonGiftIcon", "store/gift_green", Tone::Red};
    /// A free gift that was left unclaimed comes first.
    static bool TryAutoOpenForLobbyEntry();

private:
    std::optional<std::int64_t> RemainingSeconds() const override;
    void OnClicked() override;
};
} // namespace Pourwell::Store

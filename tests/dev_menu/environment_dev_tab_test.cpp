#include "app/dev/dev_player_data_actions.h"
#include "dev_menu/dev_menu_parts.h"
#include "dev_menu/lobby_dev_menu_actions.h"
#include "dev_menu/tabs/environment_dev_tab.h"
#include "support/services/services_test.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace Pourwell
{
namespace
{
/// Keeps what the tab's buttons do, by their labels, so that a test can press one.
class ButtonRecorder final : public IDevTabBuilder
{
public:
    IDevTabBuilder& Section(const std::string&) override { return *this; }
    IDevTabBuilder& Label(const std::string&, const std::string&, std::function<std::string()>) override
    {
        return *this;
    }
    IDevTabBuilder& Buttons(std::vector<DevButtonItem> items) override { return Buttons(true, {}, std::move(items)); }
    IDevTabBuilder& Buttons(const std::string& subtitle, std::vector<DevButtonItem> items) override
    {
        return Buttons(true, subtitle, std::move(items));
    }
    IDevTabBuilder& Buttons(bool, const std::string&, std::vector<DevButtonItem> items) override
    {
        for (auto& [label, onPress] : items)
            _buttons[label] = std::move(onPress);
        return *this;
    }
    IDevTabBuilder& Toggle(const std::string&, const std::string&, std::function<bool()>, std::function<void(bool)>,
                           bool) override
    {
        return *this;
    }
    IDevTabBuilder& IntField(const std::string&, const std::string&, int, int, int, int,
                             std::function<void(int)>) override
    {
        return *this;
    }
    IDevTabBuilder& TextField(const std::string&, const std::string&, const std::string&,
                              std::function<void(const std::string&)>) override
    {
        return *this;
    }

    /// The row's function is called from a copy, as a row that is destroyed only at the end of the frame would.
    void Press(const std::string& label) const
    {
        const std::function<void()> onPress = _buttons.at(label);
        onPress();
    }

private:
    std::map<std::string, std::function<void()>> _buttons;
};

class EnvironmentDevTabTest : public ServicesTest
{
protected:
    std::stop_source lifetime;
    std::shared_ptr<IDevMenuActions> actions = std::make_shared<LobbyDevMenuActions>(
        std::make_shared<DevPlayerDataActions>(), DevLevelNavigator{},
        DevStageSource::Make([] { return 1; }, lifetime.get_token()), [] { return 1; }, [](bool) {});
    std::vector<std::pair<DevStatusKind, std::string>> told;
};

/// The reset releases every screen, the menu and its tabs among them, before it answers.
TEST_F(EnvironmentDevTabTest, TheResetReportsItsResultAfterItHasFreedTheTab)
{
    alignas(EnvironmentDevTab) std::array<std::byte, sizeof(EnvironmentDevTab)> storage{};
    EnvironmentDevTab* tab = nullptr;
    const auto freeTheTab = [&] {
        std::destroy_at(tab);
        std::memset(storage.data(), 0xA5, storage.size()); // What the allocator does with freed memory.
        return DevActionResult{true, "처음부터 다시 시작합니다"};
    };
    tab = std::construct_at(
        reinterpret_cast<EnvironmentDevTab*>(storage.data()), *actions,
        [this](DevStatusKind kind, const std::string& message) { told.emplace_back(kind, message); }, [] {},
        freeTheTab);
    ButtonRecorder buttons;
    tab->Build(buttons);

    buttons.Press("데이터 초기화 후 처음부터 시작");

    EXPECT_EQ(told, (std::vector{std::pair(DevStatusKind::Done, std::string("처음부터 다시 시작합니다"))}));
}
} // namespace
} // namespace Pourwell

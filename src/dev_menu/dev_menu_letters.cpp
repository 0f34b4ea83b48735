#include "dev_menu/dev_menu_letters.h"

#include "app/boot/drawing_preload.h"
#include "app/dev/dev_menu_access.h"
#include "app/feature/feature_registry.h"
#include "app/root/game_services.h"
#include "dev_menu/ui_dev_popup.h"
#include "engine/tasks/wait.h"
#include "ui/dev/dev_rows.h"
#include "ui/ui_manager.h"

namespace Pourwell::DevMenuLetters
{
namespace
{
/// Takes down every text of the rows that a page asks for, and places none.
class TextCollector final : public IDevTabBuilder
{
public:
    IDevTabBuilder& Section(const std::string& title) override { return Add(title); }

    IDevTabBuilder& Label(const std::string& name, const std::string& value, std::function<std::string()>) override
    {
        return Add(name).Add(value);
    }

    IDevTabBuilder& Buttons(std::vector<DevButtonItem> items) override { return Buttons(true, {}, std::move(items)); }

    IDevTabBuilder& Buttons(const std::string& subtitle, std::vector<DevButtonItem> items) override
    {
        return Buttons(true, subtitle, std::move(items));
    }

    IDevTabBuilder& Buttons(bool, const std::string& subtitle, std::vector<DevButtonItem> items) override
    {
        Add(subtitle);
        for (const DevButtonItem& item : items)
            Add(item.first);
        return *this;
    }

    IDevTabBuilder& Toggle(const std::string& name, const std::string& subtitle, std::function<bool()>,
                           std::function<void(bool)>, bool) override
    {
        return Add(name).Add(subtitle);
    }

    IDevTabBuilder& IntField(const std::string& name, const std::string& subtitle, int value, int, int, int,
                             std::function<void(int)>) override
    {
        return Add(name).Add(subtitle).Add(std::to_string(value));
    }

    IDevTabBuilder& TextField(const std::string& name, const std::string& subtitle, const std::string& value,
                              std::function<void(const std::string&)>) override
    {
        return Add(name).Add(subtitle).Add(value);
    }

    TextCollector& Add(std::string_view text)
    {
        _texts += text;
        return *this;
    }

    const std::string& Texts() const { return _texts; }

private:
    std::string _texts;
};

/// The texts of the popup's own frame and of its rows' templates.
void AddFrameTexts(TextCollector& collector)
{
    collector.Add(UI_DevPopup::Title).Add(DevRowIntField::ApplyLabel);
    collector.Add(DevRowToggle::OnLabel).Add(DevRowToggle::OffLabel);
    for (const char* name : UI_DevPopup::TabNames)
        collector.Add(name);
    for (const DevStatusKind kind : {DevStatusKind::Done, DevStatusKind::Fail, DevStatusKind::Warn})
        collector.Add(UI_DevPopup::StatusPrefix(kind));
}

/// Says, at the end of each frame, whether no popup opened in it: the top one is the one of the frame before, and it is
/// not scaling in.
class PopupStillness
{
public:
    bool IsStill()
    {
        const Ref<UI_Popup> top = GameServices::UI().GetLatestPopup();
        const bool isStill = top == _lastTop && (!top || !top->IsOpening());
        _lastTop = top;
        return isStill;
    }

private:
    Ref<UI_Popup> _lastTop;
};

Task<> RenderAheadAsync(std::shared_ptr<IDevMenuActions> actions, std::stop_token lifetime)
{
    // Building every page's rows unseen, to take down their texts, is a share of a frame of its own, and the first
    // frames of a scene open its popups: the texts are taken, and their letters rendered, at the ends of frames in
    // which no popup opened, from the next frame on, once the scene that starts now has been built.
    const auto stillness = std::make_shared<PopupStillness>();
    do
    {
        co_await Wait::NextFrame(lifetime);
        co_await Wait::EndOfFrame(lifetime);
    } while (!stillness->IsStill());
    co_await DrawingPreload::FrameEndLettersAsync(
        DrawingPreload::DistinctLetters(TextsOfEveryPage(*actions)), [stillness] { return stillness->IsStill(); },
        lifetime);
}
} // namespace

std::string TextsOfEveryPage(IDevMenuActions& actions)
{
    TextCollector collector;
    AddFrameTexts(collector);
    DevMenuRuntimeState state;
    const DevStatus ignoreStatus = [](DevStatusKind, const std::string&) {};
    const auto ignore = [] {};
    for (const auto& presenter : UI_DevPopup::MakePresenters(actions, state, ignoreStatus, ignore, ignore))
        presenter->Build(collector);
    // The content tab shows one feature at a time; each may be chosen.
    for (const DevSectionEntry& entry : FeatureRegistry::DevSections())
    {
        if (const std::unique_ptr<IDevSection> section = entry.make ? entry.make(ignoreStatus, ignore) : nullptr)
            section->Build(collector);
    }
    return collector.Texts();
}

void RenderAhead(std::shared_ptr<IDevMenuActions> actions, std::stop_token lifetime)
{
    if (actions && DevMenuSharedRuntime::IsDevDevice())
        RenderAheadAsync(std::move(actions), std::move(lifetime));
}
} // namespace Pourwell::DevMenuLetters

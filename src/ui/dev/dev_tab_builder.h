#pragma once

#include "app/feature/dev_section.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pourwell
{
class UiRect;
class DevRowSection;
class DevRowLabel;
class DevRowButton;
class DevRowToggle;
class DevRowIntField;

/// A button of a developer row: its label and what it does.
using DevButtonItem = std::pair<std::string, std::function<void()>>;

/// How a developer tab or feature section describes its page, one call a row, in order. Each call returns the builder.
class IDevTabBuilder
{
public:
    virtual ~IDevTabBuilder() = default;

    virtual IDevTabBuilder& Section(const std::string& title) = 0;
    /// read, when given, is the value's live source.
    virtual IDevTabBuilder& Label(const std::string& name, const std::string& value,
                                  std::function<std::string()> read = nullptr) = 0;
    virtual IDevTabBuilder& Buttons(std::vector<DevButtonItem> items) = 0;
    virtual IDevTabBuilder& Buttons(const std::string& subtitle, std::vector<DevButtonItem> items) = 0;
    virtual IDevTabBuilder& Buttons(bool interactable, const std::string& subtitle,
                                    std::vector<DevButtonItem> items) = 0;
    virtual IDevTabBuilder& Toggle(const std::string& name, const std::string& subtitle, std::function<bool()> read,
                                   std::function<void(bool)> write, bool interactable = true) = 0;
    virtual IDevTabBuilder& IntField(const std::string& name, const std::string& subtitle, int value, int min, int max,
                                     int step, std::function<void(int)> onApply) = 0;
    virtual IDevTabBuilder& TextField(const std::string& name, const std::string& subtitle, const std::string& value,
                                      std::function<void(const std::string&)> onApply) = 0;
};

/// Where the builder gets its rows: the developer popup, which also refreshes the live ones and shows the status line.
class IDevRowFactory
{
public:
    virtual ~IDevRowFactory() = default;

    // Each makes a new row as the last child of parent, or answers none.
    virtual Ref<DevRowSection> SpawnSection(UiRect& parent) = 0;
    virtual Ref<DevRowLabel> SpawnLabel(UiRect& parent) = 0;
    virtual Ref<DevRowButton> SpawnButtons(UiRect& parent) = 0;
    virtual Ref<DevRowToggle> SpawnToggle(UiRect& parent) = 0;
    virtual Ref<DevRowIntField> SpawnIntField(UiRect& parent) = 0;

    /// For the refresh once a second while the popup is open.
    virtual void TrackLabel(const Ref<DevRowLabel>& row) = 0;
    virtual void TrackIntField(const Ref<DevRowIntField>& row) = 0;
    virtual void ShowStatus(DevStatusKind kind, const std::string& message) = 0;
};

/// One tab of the developer popup.
class IDevTabPresenter
{
public:
    virtual ~IDevTabPresenter() = default;
    virtual void Build(IDevTabBuilder& builder) = 0;
};

/// Places the rows that a page asks for under its content, in the order of the calls.
class DevTabBuilder final : public IDevTabBuilder
{
public:
    DevTabBuilder(IDevRowFactory& factory, UiRect& content) : _factory(factory), _content(content) {}

    IDevTabBuilder& Section(const std::string& title) override;
    IDevTabBuilder& Label(const std::string& name, const std::string& value,
                          std::function<std::string()> read = nullptr) override;
    IDevTabBuilder& Buttons(std::vector<DevButtonItem> items) override;
    IDevTabBuilder& Buttons(const std::string& subtitle, std::vector<DevButtonItem> items) override;
    IDevTabBuilder& Buttons(bool interactable, const std::string& subtitle, std::vector<DevButtonItem> items) override;
    IDevTabBuilder& Toggle(const std::string& name, const std::string& subtitle, std::function<bool()> read,
                           std::function<void(bool)> write, bool interactable = true) override;
    IDevTabBuilder& IntField(const std::string& name, const std::string& subtitle, int value, int min, int max,
                             int step, std::function<void(int)> onApply) override;
    IDevTabBuilder& TextField(const std::string& name, const std::string& subtitle, const std::string& value,
                              std::function<void(const std::string&)> onApply) override;

private:
    IDevRowFactory& _factory;
    UiRect& _content;
};

/// The Korean words of the status line's report of a command: done or failed, with its message.
void ReportDevResult(const DevStatus& status, bool succeeded, const std::string& message);
} // namespace Pourwell

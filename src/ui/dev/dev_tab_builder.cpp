/*
 * Turns a page's description into rows: a call spawns its row under the content, fills it and
 * returns the builder, so that calls can be chained. When the factory answers no row, that row is
 * skipped and the chain goes on. Label, number and text rows are also handed back to the factory
 * for its regular refresh. The builder keeps references to the factory and the content, so both
 * must outlive it.
 */
#include "ui/dev/dev_tab_builder.h"

#include "ui/dev/dev_rows.h"

namespace Pourwell
{
IDevTabBuilder& DevTabBuilder::Section(const std::string& title)
{
    if (const Ref<DevRowSection> row = _factory.SpawnSection(_content))
        row->Set(title);
    return *this;
}

IDevTabBuilder& DevTabBuilder::Label(const std::string& name, const std::string& value,
                                     std::function<std::string()> read)
{
    if (const Ref<DevRowLabel> row = _factory.SpawnLabel(_content))
    {
        row->Set(name, value, std::move(read));
        // Tracked only after Set, so the factory receives a row that already has its value and its
        // source.
        _factory.TrackLabel(row);
    }
    return *this;
}

IDevTabBuilder& DevTabBuilder::Buttons(std::vector<DevButtonItem> items)
{
    return Buttons(true, {}, std::move(items));
}

IDevTabBuilder& DevTabBuilder::Buttons(const std::string& subtitle, std::vector<DevButtonItem> items)
{
    return Buttons(true, subtitle, std::move(items));
}

IDevTabBuilder& DevTabBuilder::Buttons(bool interactable, const std::string& subtitle, std::vector<DevButtonItem> items)
{
    if (const Ref<DevRowButton> row = _factory.SpawnButtons(_content))
        row->Set(subtitle, items, interactable);
    return *this;
}

IDevTabBuilder& DevTabBuilder::Toggle(const std::string& name, const std::string& subtitle, std::function<bool()> read,
                                      std::function<void(bool)> write, bool interactable)
{
    // A toggle is not tracked by the factory, unlike labels and fields.
    if (const Ref<DevRowToggle> row = _factory.SpawnToggle(_content))
        row->Set(name, subtitle, std::move(read), std::move(write), interactable);
    return *this;
}

IDevTabBuilder& DevTabBuilder::IntField(const std::string& name, const std::string& subtitle, int value, int min,
                                        int max, int step, std::function<void(int)> onApply)
{
    if (const Ref<DevRowIntField> row = _factory.SpawnIntField(_content))
    {
        // The row keeps this callback for later presses, so it captures the factory and not the
        // builder, which need not live as long as the page. The factory must outlive the row.
        row->Set(name, subtitle, value, min, max, step, std::move(onApply),
                 [&factory = _factory](DevStatusKind kind, const std::string& message) {
                     factory.ShowStatus(kind, message);
                 });
        _factory.TrackIntField(row);
    }
    return *this;
}

IDevTabBuilder& DevTabBuilder::TextField(const std::string& name, const std::string& subtitle, const std::string& value,
                                         std::function<void(const std::string&)> onApply)
{
    if (const Ref<DevRowIntField> row = _factory.SpawnIntField(_content))
    {
        // The text field is the number field's row in text mode; it takes no status callback, so
        // nothing is wired to the status line here.
        row->SetText(name, subtitle, value, std::move(onApply));
        _factory.TrackIntField(row);
    }
    return *this;
}

void ReportDevResult(const DevStatus& status, bool succeeded, const std::string& message)
{
    if (status)
        status(succeeded ? DevStatusKind::Done : DevStatusKind::Fail, message);
}
} // namespace Pourwell

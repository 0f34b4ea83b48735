#pragma once

#include "app/dev/dev_menu_actions.h"
#include "server/api/server_keys.h"
#include "ui/dev/dev_tab_builder.h"

namespace Pourwell
{
/// The game's three languages.
class LanguageDevSection
{
public:
    static const std::vector<std::pair<std::string, std::string>> Languages;

    explicit LanguageDevSection(DevStatus status) : _status(std::move(status)) {}
    void Build(IDevTabBuilder& builder);

private:
    void Choose(const std::string& code, const std::string& label) const;

    DevStatus _status;
};

/// The developer's shift of the game's clock, which is stored.
class TimeDevSection
{
public:
    static constexpr std::int64_t Hour = 3600;
    static constexpr std::int64_t Day = 86400;
    static constexpr const char* InputFormat = "yyyy-MM-dd HH:mm";

    explicit TimeDevSection(DevStatus status) : _status(std::move(status)) {}
    void Build(IDevTabBuilder& builder);

    /// A local time in one of the local formats, or UTC with a Z at its end.
    static std::optional<std::int64_t> ParseInput(const std::string& text);
    static std::string ShiftText(std::int64_t seconds);

private:
    void Add(std::int64_t seconds) const;
    void SetTo(const std::string& text) const;

    DevStatus _status;
};

/// The account's ids, for a look-up in the admin tools.
class AccountIdDevSection
{
public:
    static constexpr const char* Empty = "(없음)";

    explicit AccountIdDevSection(DevStatus status) : _status(std::move(status)) {}
    void Build(IDevTabBuilder& builder);

private:
    void Copy(const std::string& name, const std::string& value) const;

    DevStatus _status;
};

/// The game server's segments, the reports that wait, and fake ad revenue.
class ServerSegmentDevSection
{
public:
    static constexpr const char* Empty = "(없음)";

    explicit ServerSegmentDevSection(DevStatus status) : _status(std::move(status)) {}
    void Build(IDevTabBuilder& builder);

private:
    static Task<> Flush(DevStatus status);
    static Task<> Refresh(DevStatus status);
    void ApplyEcpm(const std::string& text) const;
    void FakeImpression(Server::AdFormat format) const;

    static double _fakeEcpm;
    DevStatus _status;
};

/// A local notification ten seconds from now.
class NotificationDevSection
{
public:
    explicit NotificationDevSection(DevStatus status) : _status(std::move(status)) {}
    void Build(IDevTabBuilder& builder);

private:
    DevStatus _status;
};
/// The third tab: the data reset, ads removal, the hidden play screen, then the language, the clock shift, the
/// account ids, the server's segments and reports, and a test notification, each a section of its own.
class EnvironmentDevTab final : public IDevTabPresenter
{
public:
    EnvironmentDevTab(IDevMenuActions& actions, DevStatus status, std::function<void()> closePopup,
                      std::function<DevActionResult()> resetAndRestart = nullptr);

    void Build(IDevTabBuilder& builder) override;

private:
    /// Runs the action, which is taken by value since it may free this tab, and reports its result.
    void RunAndReport(std::function<DevActionResult()> action) const;
    void ChangeUiHidden(bool hidden);

    IDevMenuActions& _actions;
    DevStatus _status;
    std::function<void()> _closePopup;
    std::function<DevActionResult()> _resetAndRestart;
    // The rows' buttons call back into these, so they live as long as the tab.
    LanguageDevSection _language;
    TimeDevSection _time;
    AccountIdDevSection _accountId;
    ServerSegmentDevSection _serverSegment;
    NotificationDevSection _notifications;
};
} // namespace Pourwell

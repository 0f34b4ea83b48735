#pragma once

#include "app/feature/dev_section.h"
#include "base/log.h"
#include "ui/dev/dev_tab_builder.h"

#include <memory>
#include <optional>

namespace Pourwell
{
/// What a live label shows when its value cannot be read.
inline constexpr const char* DevMissingValue = "—";

/// The common pattern of a feature's developer section: it runs the feature's commands under a guard of its own,
/// reads the labels' values silently, and tells each outcome on the popup's status line.
class DevSectionBase : public IDevSection
{
protected:
    /// How the section tells a command that threw: the prefix of the status text, and whether and how it logs.
    struct GuardStyle
    {
        std::string failurePrefix;
        std::function<void(const std::exception& error)> log;
        /// Run after each command that the guard lets through, so that the lobby shows the new state at once.
        std::function<void()> refreshLobby;
        /// With a text, a refresh that throws is logged as a warning that begins with it, and the command stands;
        /// without one, it is told as the command's failure.
        std::string refreshWarning;
    };

    DevSectionBase(DevStatus status, std::function<void()> closePopup, GuardStyle style);

    void Done(const std::string& message) const;
    void Fail(const std::string& message) const;
    void ClosePopup() const { _closePopup(); }

    /// Runs the command; when it throws, tells the failure and answers nothing.
    template <typename Command>
    auto Guard(Command&& command) const -> std::optional<decltype(command())>
        requires(!std::is_void_v<decltype(command())>)
    {
        try
        {
            auto value = command();
            RefreshLobby();
            return value;
        }
        catch (const std::exception& error)
        {
            Failed(error);
            return std::nullopt;
        }
    }

    /// The same for a command that answers nothing: whether it ran.
    template <typename Command>
    bool Run(Command&& command) const
        requires std::is_void_v<decltype(command())>
    {
        return Guard([&] {
                   command();
                   return true;
               })
            .has_value();
    }

    /// A value for a label; nothing, in silence, when it cannot be read.
    template <typename Read>
    static auto TryGet(Read&& read) -> std::optional<decltype(read())>
    {
        try
        {
            return read();
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }

    /// "거부: {0}" with the failure reason's name.
    template <typename Reason>
    void Refused(Reason reason) const
    {
        Fail(std::string("거부: ") + std::string(EnumName(reason)));
    }

    /// The unlock's report, as every section tells it.
    void ToldUnlock(bool raised, int unlockLevel) const;

private:
    void Failed(const std::exception& error) const;
    void RefreshLobby() const;

    DevStatus _status;
    std::function<void()> _closePopup;
    GuardStyle _style;
};
/// An event's section over its developer actions. The actions are made on first use, so that the popup builds even
/// where the event's runtime cannot be reached; the commands are run and told alike in every section.
template <typename Actions>
class FeatureDevSection : public DevSectionBase
{
protected:
    FeatureDevSection(DevStatus status, std::function<void()> closePopup, GuardStyle style,
                      std::function<Actions()> makeActions)
        : DevSectionBase(std::move(status), std::move(closePopup), std::move(style)),
          _makeActions(std::move(makeActions))
    {
    }

    Actions& Dev()
    {
        if (!_dev)
            _dev = std::make_unique<Actions>(_makeActions());
        return *_dev;
    }

    /// The actions are made anew on next use, for a section whose switches change how they are composed.
    void ForgetActions() { _dev.reset(); }

    /// The guard of a section that refreshes its lobby icon after each command and logs a refresh that fails,
    /// "[{tag}] 아이콘 갱신 실패: ..."; a command that throws is told as "실패: ...".
    static GuardStyle IconRefreshing(std::function<void()> refresh, const std::string& tag)
    {
        return {.failurePrefix = "실패: ",
                .refreshLobby = std::move(refresh),
                .refreshWarning = "[" + tag + "] 아이콘 갱신 실패: "};
    }

    /// "해금 (ClearLevel 맞춤)" or the caption given: raises the clear level to the unlock and tells it.
    DevButtonItem UnlockButton(std::string caption = "해금 (ClearLevel 맞춤)")
    {
        return {std::move(caption), [this] {
                    if (const auto raised = Guard([this] { return Dev().Unlock(); }))
                        ToldUnlock(*raised, Dev().UnlockClearLevel());
                }};
    }

    /// Runs a command that answers nothing and tells done.
    void RunReported(const std::function<void(Actions&)>& command, const std::string& done)
    {
        if (Run([&] { command(Dev()); }))
            Done(done);
    }

    /// Runs a command that answers the event's command result: what told(result) says when it succeeded, the
    /// refusal's reason when it did not.
    template <typename Command, typename Told>
    void RunResult(Command&& command, Told&& told)
    {
        const auto result = Guard([&] { return command(Dev()); });
        if (!result)
            return;
        if (result->Succeeded)
            Done(told(*result));
        else
            Refused(result->Failure);
    }

    /// Opens what a tap on the lobby icon opens: reads the event's state under the guard, and when isOpen finds
    /// something to open, closes the menu and the settings under it first and opens it; otherwise tells closedText.
    template <typename Read, typename IsOpen, typename Open>
    void OpenScreenOnceOpen(Read&& read, IsOpen&& isOpen, const std::string& closedText, Open&& open)
    {
        const auto state = Guard([&] { return read(Dev()); });
        if (!state)
            return;
        if (!isOpen(*state))
            return Fail(closedText);
        ClosePopup();
        open(*state);
    }

private:
    std::function<Actions()> _makeActions;
    std::unique_ptr<Actions> _dev;
};
} // namespace Pourwell

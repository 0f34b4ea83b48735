#pragma once

#include "app/feature/dev_section.h"
#include "base/log.h"
#include "ui/dev/dev_tab_builder.h"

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
} // namespace Pourwell

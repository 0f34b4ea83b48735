/*
 * Reports how a section's commands ended and brings the lobby up to date after them. Guard calls
 * RefreshLobby inside its try once the command has returned, so an exception that leaves
 * RefreshLobby ends in Failed, just as the command's own does. The status callback may be empty
 * and the report is then dropped, but the popup closer is required at construction.
 */
#include "ui/dev/dev_section_kit.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell
{
DevSectionBase::DevSectionBase(DevStatus status, std::function<void()> closePopup, GuardStyle style)
    : _status(std::move(status)), _closePopup(std::move(closePopup)), _style(std::move(style))
{
    if (!_closePopup)
        throw ArgumentError("closePopup");
}

void DevSectionBase::Done(const std::string& message) const
{
    if (_status)
        _status(DevStatusKind::Done, message);
}

void DevSectionBase::Fail(const std::string& message) const
{
    if (_status)
        _status(DevStatusKind::Fail, message);
}

void DevSectionBase::ToldUnlock(bool raised, int unlockLevel) const
{
    if (raised)
        Done(Format("ClearLevel을 {0}로 맞췄습니다", unlockLevel));
    else
        Done("이미 해금 조건을 넘었습니다");
}

void DevSectionBase::RefreshLobby() const
{
    if (!_style.refreshLobby)
        return;
    // Without a warning text the exception is left to Guard, which then answers nothing although
    // the command itself has already run.
    if (_style.refreshWarning.empty())
        return _style.refreshLobby();
    try
    {
        _style.refreshLobby();
    }
    catch (const std::exception& error)
    {
        Log::Warning(_style.refreshWarning + error.what());
    }
}

void DevSectionBase::Failed(const std::exception& error) const
{
    if (_style.log)
        _style.log(error);
    Fail(_style.failurePrefix + error.what());
}
} // namespace Pourwell

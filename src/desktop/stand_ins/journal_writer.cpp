/*
 * Appends journal lines on a worker thread that starts with the first queued line. Write, Flush
 * and Run meet at one mutex, and the queue together with _isWriting tells whether a line is still
 * on its way. A paused or inline write drains the queue first and then appends on the caller's
 * thread, which keeps the order.
 */
#include "desktop/stand_ins/journal_writer.h"

#include "base/log.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"

#include <filesystem>

namespace Pourwell::Desktop
{
JournalWriter::JournalWriter()
{
    Application::PauseChanged().Add(this, &JournalWriter::OnPauseChanged);
}

JournalWriter::~JournalWriter()
{
    Flush();
}

JournalWriter& JournalWriter::Get()
{
    return EngineState<JournalWriter>();
}

void JournalWriter::Write(JournalLine line)
{
    if (_isInline || Application::IsPaused())
    {
        Flush();
        AppendToJournal(line);
        return;
    }
    const std::scoped_lock lock(_mutex);
    if (!_thread.joinable())
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    _queue.push_back(std::move(line));
    _changed.notify_all();
}

void JournalWriter::Flush()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_isWriting; });
}

void JournalWriter::Run(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while lines are left, so the loop ends only
    // with an empty queue.
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); }))
    {
        const JournalLine line = std::move(_queue.front());
        _queue.pop_front();
        // Set under the same lock as the pop, or Flush could take an empty queue for finished
        // while this line is still unwritten.
        _isWriting = true;
        lock.unlock();
        AppendToJournal(line);
        lock.lock();
        _isWriting = false;
        _changed.notify_all();
    }
}

void JournalWriter::OnPauseChanged(bool paused)
{
    if (paused)
        Flush();
}

void AppendToJournal(const JournalLine& line)
{
    const auto append = [&] {
        Files::CreateFolders(line.path.parent_path());
        // A file of 1,048,500 bytes takes 76 more and stays; with 77 it is renamed first.
        if (Files::Exists(line.path) &&
            std::filesystem::file_size(line.path) + line.text.size() > JournalLine::MaxFileBytes)
            Files::Rename(line.path, line.olderPath);
        Files::Append(line.path, line.text);
    };
    Guarded("[StandIns] Could not write " + line.path.filename().string(), append, LogLevel::Warning);
}
} // namespace Pourwell::Desktop

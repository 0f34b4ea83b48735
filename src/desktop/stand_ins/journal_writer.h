#pragma once

#include "base/files.h"
#include "base/tracked.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// Writes the stand-ins' event journals on a thread of its own, so that a frame that reports an event does not wait
// for the disk.
namespace Pourwell::Desktop
{
/// One line for the end of a journal, and the file that takes the journal's place when it is full.
struct JournalLine
{
    /// A journal that would grow past this moves aside first.
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    Files::Path path;
    Files::Path olderPath;
    std::string text;
};

/// Appends lines in the order given. While the app is in the background a line is written before Write returns, as
/// is every line before it, so that a process killed there has lost nothing.
class JournalWriter : public Tracked
{
public:
    JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    /// Writes what is still queued.
    ~JournalWriter();

    /// The writer of the running engine.
    static JournalWriter& Get();

    void Write(JournalLine line);
    /// From now on, writes each line before Write returns: for a test that counts or fails the file steps of the
    /// frame loop.
    void WriteInline() { _isInline = true; }
    /// Returns once every line given so far is in its file.
    void Flush();

private:
    void Run(const std::stop_token& stop);
    void OnPauseChanged(bool paused);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<JournalLine> _queue;
    bool _isWriting = false;
    bool _isInline = false;
    std::jthread _thread;
};

/// Appends one line to its journal at once, first moving a full journal aside.
void AppendToJournal(const JournalLine& line);
} // namespace Pourwell::Desktop

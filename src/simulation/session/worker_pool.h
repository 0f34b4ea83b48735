#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Pourwell::Core
{
/// A few threads, made once, that share the independent pieces of one call's work with the thread that calls. The
/// caller takes pieces too, so a call never waits for a worker that has not woken: only for a piece that a worker has
/// begun. Whoever is free takes the next piece, in index order. Between calls the workers sleep.
class WorkerPool
{
public:
    /// The most pieces of one call.
    static constexpr int MaxPieces = 0x7FFF;
    /// How long a caller waits awake for the pieces that workers are doing, before it sleeps until they end.
    static constexpr std::chrono::microseconds AwakeWait{2000};

    /// With no workers every call does all its pieces on the calling thread.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Workers() const { return static_cast<int>(_threads.size()); }

    /// Calls piece(index) once for each index from 0 to count - 1, and returns once every call has returned. The
    /// first exception that a piece lets out is thrown again here, after the pieces already begun have ended. Only
    /// one thread may call at a time.
    template <typename Piece>
    void RunEach(int count, const Piece& piece)
    {
        Run(count, [](const void* context, int index) { (*static_cast<const Piece*>(context))(index); }, &piece);
    }

private:
    using PieceFunction = void (*)(const void* context, int index);

    void Run(int count, PieceFunction function, const void* context);
    void WakeWorkers();
    void WaitForPiecesToEnd();
    void Work();
    /// Does the pieces that nobody has taken yet, one at a time, until none is left.
    void TakePieces();
    void DoPiece(int index);

    /// The pieces of the current call, in one word that a piece's taker moves on by one: the call's number (so that
    /// no two calls share a value), its count of pieces and the next piece to take.
    std::atomic<uint64_t> _claims = 0;
    /// Pieces not yet ended.
    std::atomic<int> _unfinished = 0;
    uint32_t _callNumber = 0;
    PieceFunction _function = nullptr;
    const void* _context = nullptr;
    std::exception_ptr _firstError;

    /// Guards the sleep of workers and caller, the wakes, the stop and the first error.
    std::mutex _lock;
    /// Moved on by each call that wakes the workers.
    uint32_t _wakes = 0;
    std::condition_variable _woken;
    std::condition_variable _piecesEnded;
    bool _isStopping = false;
    std::vector<std::jthread> _threads;
};
} // namespace Pourwell::Core

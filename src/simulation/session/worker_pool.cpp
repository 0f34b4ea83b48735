#include "simulation/session/worker_pool.h"

#include "base/errors.h"

#include <utility>

namespace Pourwell::Core
{
namespace
{
constexpr int CountShift = 16;
constexpr int CallShift = 32;
constexpr uint64_t FieldMask = 0xFFFF;

int NextPieceOf(uint64_t claims)
{
    return static_cast<int>(claims & FieldMask);
}

int CountOf(uint64_t claims)
{
    return static_cast<int>((claims >> CountShift) & FieldMask);
}

uint64_t ClaimsOf(uint32_t call, int count)
{
    return uint64_t{call} << CallShift | static_cast<uint64_t>(count) << CountShift;
}

} // namespace

WorkerPool::WorkerPool(int workers)
{
    for (int worker = 0; worker < workers; ++worker)
        _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(_lock);
        _isStopping = true;
    }
    _woken.notify_all();
}

void WorkerPool::Run(int count, PieceFunction function, const void* context)
{
    if (count < 0 || count > MaxPieces)
        throw RangeError("count");
    if (count == 0)
        return;
    _function = function;
    _context = context;
    _firstError = nullptr;
    _unfinished.store(count, std::memory_order_relaxed);
    // Released with the pieces' function, so that whoever takes a piece of this call sees it.
    _claims.store(ClaimsOf(++_callNumber, count), std::memory_order_release);
    if (!_threads.empty() && count > 1)
        WakeWorkers();

    TakePieces();
    WaitForPiecesToEnd();
    if (_firstError)
        std::rethrow_exception(std::exchange(_firstError, nullptr));
}

void WorkerPool::WakeWorkers()
{
    {
        const std::scoped_lock lock(_lock);
        ++_wakes;
    }
    _woken.notify_all();
}

void WorkerPool::WaitForPiecesToEnd()
{
    // A piece is short, and a thread put to sleep may not get a processor back for a long while on a busy machine; a
    // worker that was given this thread's processor gets it while this thread yields.
    const auto allEnded = [this] { return _unfinished.load(std::memory_order_acquire) == 0; };
    const auto giveUp = std::chrono::steady_clock::now() + AwakeWait;
    while (!allEnded())
    {
        if (std::chrono::steady_clock::now() >= giveUp)
        {
            std::unique_lock lock(_lock);
            _piecesEnded.wait(lock, allEnded);
            return;
        }
        std::this_thread::yield();
    }
}

void WorkerPool::Work()
{
    uint32_t seen = 0;
    while (true)
    {
        {
            std::unique_lock lock(_lock);
            _woken.wait(lock, [&] { return _isStopping || _wakes != seen; });
            if (_isStopping)
                return;
            seen = _wakes;
        }
        TakePieces();
    }
}

void WorkerPool::TakePieces()
{
    uint64_t claims = _claims.load(std::memory_order_acquire);
    while (NextPieceOf(claims) < CountOf(claims))
    {
        if (_claims.compare_exchange_weak(claims, claims + 1, std::memory_order_acq_rel, std::memory_order_acquire))
        {
            DoPiece(NextPieceOf(claims));
            claims = _claims.load(std::memory_order_acquire);
        }
    }
}

void WorkerPool::DoPiece(int index)
{
    try
    {
        _function(_context, index);
    }
    catch (...)
    {
        const std::scoped_lock lock(_lock);
        if (!_firstError)
            _firstError = std::current_exception();
    }
    if (_unfinished.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Taken, so that a caller about to sleep on the count is asleep before it is told.
    {
        const std::scoped_lock lock(_lock);
    }
    _piecesEnded.notify_all();
}
} // namespace Pourwell::Core

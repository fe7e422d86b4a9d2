// A call that can block on a slow or dead network mount (a file system that no
// longer answers), made on a thread of its own so that the caller waits at
// most a given time. Plain threads rather than Qt's shared pool, whose two or
// so threads a couple of hung mounts would take for good.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Runs `work` on a thread of its own and waits for it at most `timeoutMs`;
// nothing when it did not finish in time, and its late result is thrown away.
// `inFlight` counts the calls still running, timed out ones included.
template <typename Work>
auto RunBounded(Work work, int timeoutMs, std::atomic<int>& inFlight)
    -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    auto state = std::make_shared<State>();
    ++inFlight;
    std::thread([state, work = std::move(work), &inFlight]() mutable {
        Result result = work();
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->result.emplace(std::move(result));
        }
        state->done.notify_all();
        // Let go of the state before counting out, so that a caller waiting
        // for the count to reach 0 finds nothing of this call left.
        state.reset();
        --inFlight;
    }).detach();

    std::unique_lock<std::mutex> lock(state->mutex);
    const auto finished = [&state] { return state->result.has_value(); };
    if (!state->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), finished))
        return std::nullopt;
    return std::move(state->result);
}

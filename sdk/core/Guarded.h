#pragma once

#include <mutex>
#include <utility>

namespace zuviru {

/// A value that can only be reached under its lock. A callback kept in one is copied or taken out first, and so is
/// never called with the lock held.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : mValue(std::move(value)) {}

    [[nodiscard]] T get() const {
        const std::lock_guard lock(mMutex);
        return mValue;
    }

    void set(T value) {
        const std::lock_guard lock(mMutex);
        std::swap(mValue, value);
    }

    /// Takes the value out and leaves an empty one.
    [[nodiscard]] T take() {
        const std::lock_guard lock(mMutex);
        return std::exchange(mValue, T{});
    }

    /// Calls `function` with the value, under the lock, and returns what it returns.
    template <typename Function>
    auto with(Function&& function) {
        const std::lock_guard lock(mMutex);
        return std::forward<Function>(function)(mValue);
    }

    template <typename Function>
    auto with(Function&& function) const {
        const std::lock_guard lock(mMutex);
        return std::forward<Function>(function)(mValue);
    }

private:
    mutable std::mutex mMutex;
    T mValue{};
};

} // namespace zuviru

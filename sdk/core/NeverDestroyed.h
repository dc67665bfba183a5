#pragma once

#include <utility>

namespace zuviru {

/// Holds a process-wide object that detached threads and pool jobs may still be using while the process exits.
///
///     static NeverDestroyed<Preferences> instance;
///     return instance.get();
template <typename T>
class NeverDestroyed {
public:
    template <typename... Arguments>
    explicit NeverDestroyed(Arguments&&... arguments) : mValue(std::forward<Arguments>(arguments)...) {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    ~NeverDestroyed() {} // Not "= default": the member of a union is left alone only by a written destructor.

    T* get() { return &mValue; }
    T* operator->() { return &mValue; }
    T& operator*() { return mValue; }

private:
    union {
        T mValue;
    };
};

} // namespace zuviru

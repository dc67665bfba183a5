#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something that lives for as long as it is referred to: by a parent, a `Ref`, or the release pool, which holds
/// whatever was made or removed during a frame until that frame ends. So a plain pointer is good for the rest of the
/// frame; one that is kept longer belongs to an owner's own subtree, or is a `Ref` or a `Weak`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Whether it has been thrown away and only waits for the end of the frame.
    [[nodiscard]] virtual bool isDiscarded() const { return false; }

    /// How many exist, for finding leaks.
    [[nodiscard]] static int liveCount();
};

/// Shared ownership of an object.
template <typename T>
using Ref = std::shared_ptr<T>;

template <typename T>
[[nodiscard]] Ref<T> retain(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// A handle that is null once its object has been destroyed or removed from its parent.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : mObject(retain(object)) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] T* get() const {
        const Ref<T> object = mObject.lock();
        return object && !object->isDiscarded() ? object.get() : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<T> mObject;
};

/// Wraps a callback that may outlive `owner`, so that it does nothing once the owner is gone.
template <typename Callback>
[[nodiscard]] auto guarded(Object* owner, Callback callback) {
    return [handle = Weak<Object>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (handle)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Keeps an object alive until the frame ends.
void addToReleasePool(Ref<Object> object);
void drainReleasePool();

/// The body of every `create`: constructs a `T`, calls its `init` and hands it to the release pool.
/// Null when `init` fails.
template <typename T, typename... Arguments>
T* make(Arguments&&... arguments) {
    // Not make_shared: weak handles would keep the memory, and hide its misuse from the sanitizer.
    const Ref<T> object(new T);
    if (!object->init(std::forward<Arguments>(arguments)...))
        return nullptr;
    addToReleasePool(object);
    return object.get();
}

} // namespace engine

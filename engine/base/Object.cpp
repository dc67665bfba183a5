/*
 * Counts the objects alive and holds the pool that keeps references until it is drained.
 */
#include "engine/base/Object.h"

#include "sdk/core/NeverDestroyed.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<int> liveObjects = 0;

std::vector<Ref<Object>>& releasePool() {
    static zuviru::NeverDestroyed<std::vector<Ref<Object>>> pool;
    return *pool;
}

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}

void addToReleasePool(Ref<Object> object) {
    releasePool().push_back(std::move(object));
}

// The pool is swapped for an empty one before its references go, so a destructor that adds to it
// never touches the vector being cleared.
void drainReleasePool() {
    // A destructor may add to the pool.
    while (!releasePool().empty())
        std::exchange(releasePool(), {}).clear();
}

} // namespace engine

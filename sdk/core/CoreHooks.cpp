#include "sdk/core/CoreHooks.h"

#include "sdk/core/Guarded.h"
#include "sdk/core/NeverDestroyed.h"

namespace zuviru {
namespace {

Guarded<CoreHooks>& installed() {
    static NeverDestroyed<Guarded<CoreHooks>> instance;
    return *instance;
}

} // namespace

CoreHooks CoreHooks::current() {
    return installed().get();
}

void CoreHooks::install(CoreHooks hooks) {
    installed().set(std::move(hooks));
}

} // namespace zuviru

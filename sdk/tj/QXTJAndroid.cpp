#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/QXTJ.h"

namespace zuviru {
namespace {

constinit jni::JavaClass bridge("com/korvand/core/kinetic/jni/UmengNative");
constinit jni::StaticMethod<void(std::string)> javaEvent(bridge, "event");

/// Sends the milestones to Java.
class QXTJAndroid final : public QXTJ {
public:
    void init() override {
        QXTJ::init();
        javaEvent.resolve();
    }

    void event(const std::string& name) override { javaEvent(name); }
};

} // namespace

QXTJ* QXTJ::getInstance() {
    static NeverDestroyed<QXTJAndroid> instance;
    return instance.get();
}

} // namespace zuviru

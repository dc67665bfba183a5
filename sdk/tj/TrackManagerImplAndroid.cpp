/*
 * Forwards payments and events to static methods of one Java class through JNI. Java calls the
 * native `init` at the bottom, which resolves the method handles; the other overrides then call
 * through them. The handles belong to the file, and the single instance, made on first use, has no
 * fields of its own.
 */
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/TrackManagerImpl.h"

namespace zuviru::track {
namespace {

namespace java {

constinit jni::JavaClass bridge("com/korvand/track/TrackManagerNative");
// Two handles share the Java name "pay" and two share "event". The signature in the template
// argument tells the overloads apart, so it has to match the Java declaration.
constinit jni::StaticMethod<void(double, double, int)> pay(bridge, "pay");
constinit jni::StaticMethod<void(double, const char*, int, double, int)> payAndBuy(bridge, "pay");
constinit jni::StaticMethod<void(std::string, const char*)> labelledEvent(bridge, "event");
constinit jni::StaticMethod<void(std::string, StringMap)> attributedEvent(bridge, "event");

} // namespace java

/// Makes one static Java call of each event.
class TrackManagerImplAndroid final : public TrackManagerImpl {
public:
    // A handle added above has to join this list as well.
    void init() override { jni::resolveAll(java::pay, java::payAndBuy, java::labelledEvent, java::attributedEvent); }

    void pay(double money, double coins, int source, const char*) override { java::pay(money, coins, source); }
    void pay(double money, const char* item, int count, double price, int source, const char*) override {
        java::payAndBuy(money, item, count, price, source);
    }

    void event(const std::string& name, const char* label) override { java::labelledEvent(name, label); }
    void event(const std::string& name, const EventAttributes& attributes) override {
        java::attributedEvent(name, attributes);
    }
};

} // namespace

TrackManagerImpl* TrackManagerImpl::getInstance() {
    // A local static is initialised once, even when several threads arrive here first.
    static NeverDestroyed<TrackManagerImplAndroid> instance;
    return instance.get();
}

ZUVIRU_NATIVE((com_korvand_track_TrackManagerNative, androidx_appcompat_app_nat_qln_TMNat), void, init) {
    TrackManagerImpl::getInstance()->init();
}

} // namespace zuviru::track

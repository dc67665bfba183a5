#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/tj/DataTJManagerImpl.h"

namespace zuviru::tj {
namespace {

namespace java {

using jni::StaticMethod;
using Text = const char*;

constinit jni::JavaClass bridge("com/korvand/tj/TJManagerNative");
constinit StaticMethod<void(Text, Text)> profileSignIn(bridge, "profileSignIn");
constinit StaticMethod<void()> profileSignOff(bridge, "profileSignOff");
constinit StaticMethod<void(double, double, int)> pay(bridge, "pay");
constinit StaticMethod<void(double, Text, int, double, int)> payAndBuy(bridge, "pay");
constinit StaticMethod<void(Text, int, double)> buy(bridge, "buy");
constinit StaticMethod<void(Text, int, double)> use(bridge, "use");
constinit StaticMethod<void(double, int)> bonusCoin(bridge, "bonus");
constinit StaticMethod<void(Text, int, double, int)> bonusProp(bridge, "bonus");
constinit StaticMethod<void(Text)> startLevel(bridge, "startLevel");
constinit StaticMethod<void(Text, Text)> finishLevel(bridge, "finishLevel");
constinit StaticMethod<void(Text, Text)> failLevel(bridge, "failLevel");
constinit StaticMethod<void(Text, Text)> labelledEvent(bridge, "event");
constinit StaticMethod<void(Text, StringMap)> attributedEvent(bridge, "event");
constinit StaticMethod<void(Text, StringMap, int)> eventValue(bridge, "eventValue");
constinit StaticMethod<void(StringMap)> setFirstLaunchEvent(bridge, "setFirstLaunchEvent");
constinit StaticMethod<void(int)> setPlayerLevel(bridge, "setPlayerLevel");
constinit StaticMethod<void(Text)> onPageStart(bridge, "onPageStart");
constinit StaticMethod<void(Text)> onPageEnd(bridge, "onPageEnd");

void resolveMethods() {
    jni::resolveAll(profileSignIn, profileSignOff, pay, payAndBuy, buy, use, bonusCoin, bonusProp, startLevel,
                    finishLevel, failLevel, labelledEvent, attributedEvent, eventValue, setFirstLaunchEvent,
                    setPlayerLevel, onPageStart, onPageEnd);
    const std::pair<const char*, void*> logged[] = {
        {"profileSignIn", profileSignIn.id()},
        {"profileSignOff", profileSignOff.id()},
        {"pay", pay.id()},
        {"payAndBuy", payAndBuy.id()},
        {"bonusCoin", bonusCoin.id()},
        {"bonusProp", bonusProp.id()},
        {"startLevel", startLevel.id()},
        {"finishLevel", finishLevel.id()},
        {"failLevel", failLevel.id()},
        {"eventNum", labelledEvent.id()},
        {"eventNumAttributes", attributedEvent.id()},
        {"eventNumAttributesDuration", eventValue.id()},
    };
    for (const auto& [name, id] : logged) {
        logPrintTag("TJLog", "jmethodID_%s = %p", name, id);
    }
}

} // namespace java

/// Makes one static Java call of each report.
class DataTJManagerImplAndroid final : public DataTJManagerImpl {
public:
    void init() override {
        if (java::bridge.resolve()) {
            java::resolveMethods();
        }
    }

    void profileSignIn(const char* id, const char* provider) override {
        java::profileSignIn(id ? id : "", provider ? provider : "");
    }
    void profileSignOff() override { java::profileSignOff(); }
    void setUserLevel(int level) override { java::setPlayerLevel(level); }

    void pay(double money, double coins, int source, const char*) override { java::pay(money, coins, source); }
    void pay(double money, const char* item, int count, double price, int source, const char*) override {
        java::payAndBuy(money, item, count, price, source);
    }
    void buy(const char* item, int count, double price) override { java::buy(item, count, price); }
    void use(const char* item, int count, double price) override { java::use(item, count, price); }
    void bonus(double coins, int source) override { java::bonusCoin(coins, source); }
    void bonus(const char* item, int count, double price, int source) override {
        java::bonusProp(item, count, price, source);
    }

    void startLevel(const char* level) override { java::startLevel(level); }
    void finishLevel(const char* level, const char* detail) override { java::finishLevel(level, detail); }
    void failLevel(const char* level, const char* detail) override { java::failLevel(level, detail); }

    void event(const char* name, const char* label) override { java::labelledEvent(name, label); }
    void event(const char* name, const EventAttributes& attributes) override {
        java::attributedEvent(name, attributes);
    }
    void event(const char* name, const EventAttributes& attributes, int value) override {
        java::eventValue(name, attributes, value);
    }
    void setFirstLaunchEvent(const EventAttributes& attributes) override { java::setFirstLaunchEvent(attributes); }

    void onPageStart(const char* page) override { java::onPageStart(page); }
    void onPageEnd(const char* page) override { java::onPageEnd(page); }
};

} // namespace

DataTJManagerImpl* DataTJManagerImpl::getInstance() {
    static NeverDestroyed<DataTJManagerImplAndroid> instance;
    return instance.get();
}

} // namespace zuviru::tj

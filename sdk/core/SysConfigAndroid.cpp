#include "sdk/core/SysConfig.h"

#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Platform.h"
#include "sdk/core/Settings.h"
#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/StaticMethod.h"

#include <chrono>

namespace zuviru {
namespace {

constinit jni::JavaClass utils(jni::kUtils);

// The ad layer asks for the time all the time, so this one method is looked up only once.
constinit jni::StaticMethod<std::int64_t()> javaElapsedRealtime(utils, "getElapsedRealtime");

template <typename Result = std::string, typename... Arguments>
Result ask(const char* method, const Arguments&... arguments) {
    return jni::callStatic<Result>(jni::kUtils, method, arguments...).value_or(Result());
}

/// A fact that the build has a setting for, which holds when there is no Java side to ask.
std::string ask(const char* method, Setting setting) {
    return jni::callStatic<std::string>(jni::kUtils, method).value_or(Settings::get(setting));
}

/// Answers from the static methods of the Java class `Utils`, and from the system properties.
class SysConfigAndroid final : public SysConfig {
public:
    SysConfigAndroid() { init(); }

    std::string getOaid() const override { return ask("getOaid"); }
    std::string getBuyChannel() const override { return ask("getBuyChannel"); }
    std::string getBuyChannel2() const override { return ask("getBuyChannel2"); }
    int getNetState() const override { return ask<int>("getNetState"); }
    int isVp() const override { return ask<int>("isVp"); }

    std::uint64_t getElapsedRealtime() const override {
        using namespace std::chrono;
        const auto sinceBoot = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
        return static_cast<std::uint64_t>(javaElapsedRealtime().value_or(sinceBoot.count()));
    }

    std::string getDdCfg(const std::string& key, const std::string& tag) const override {
        return ask("get_ddCfg", key, tag);
    }

private:
    void init() override {
        javaElapsedRealtime.resolve();
        mFacts = {
            .appId = ask("getAppId", Setting::AppId),
            .prjId = ask("getPrjId", Setting::ProjectId),
            .packageName = ask("getPackageName"),
            .appVersion = ask("getAppVersion"),
            .appExtra = ask("getAppExtra"),
            .channel = ask("getChannel", Setting::Channel),
            .subChannel = ask("getSubChannel"),
            .mmId = ask("getMmId"),
            .lsn = ask("getLsn"),
            .cLsn = ask("getCLsn"),
            .uuid = ask("getUuid"),
            .androidId = ask("getAndroidId"),
            .imei = ask("getImei"),
            .imsi = ask("getImsi"),
            .idfa = ask("getIdfa"),
            .mac = ask("getMac"),
            .model = platform::systemProperty(platform::Property::Model),
            .brand = platform::systemProperty(platform::Property::Manufacturer),
            .osVersion = platform::systemProperty(platform::Property::SystemVersion),
            .appType = ask<int>("getAppType"),
            .harmonyOs = ask<bool>("isHarmonyOs"),
            .pad = ask<bool>("isPad"),
        };
    }
};

} // namespace

SysConfig* SysConfig::getInstance() {
    static NeverDestroyed<SysConfigAndroid> instance;
    return instance.get();
}

} // namespace zuviru

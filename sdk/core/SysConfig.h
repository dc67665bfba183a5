#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace zuviru {

/// The facts of device and app from which every request takes its identifiers. Safe from any thread.
/// A fact that the device does not report is empty, or 0.
class SysConfig {
public:
    /// What `getNetState` answers.
    enum NetState { kNoNetwork, kMobile, kWiFi, kEthernet, kBluetooth };

    static SysConfig* getInstance();
    virtual ~SysConfig() = default;

    [[nodiscard]] std::string getAppId() const { return mFacts.appId; }
    [[nodiscard]] std::string getPrjId() const { return mFacts.prjId; }
    [[nodiscard]] std::string getPackageName() const { return mFacts.packageName; }
    [[nodiscard]] std::string getAppVersion() const { return mFacts.appVersion; }
    [[nodiscard]] std::string getAppExtra() const { return mFacts.appExtra; }
    [[nodiscard]] int getAppType() const { return mFacts.appType; }

    /// The store that the app came from, such as "vivo".
    [[nodiscard]] std::string getChannel() const { return mFacts.channel; }
    [[nodiscard]] std::string getSubChannel() const { return mFacts.subChannel; }

    /// The channel id that requests send as "chlid".
    [[nodiscard]] std::string getMmId() const { return mFacts.mmId; }

    /// The ids of the games that this one may promote, from the packaged "ConfigZuviru.xml".
    [[nodiscard]] std::string getSupportGames() const;

    /// The serial of this installation, and the one that the ad requests send as "c_lsn".
    [[nodiscard]] std::string getLsn() const { return mFacts.lsn; }
    [[nodiscard]] std::string getCLsn() const { return mFacts.cLsn; }

    [[nodiscard]] std::string getUuid() const { return mFacts.uuid; }
    [[nodiscard]] std::string getAndroidId() const { return mFacts.androidId; }
    [[nodiscard]] std::string getImei() const { return mFacts.imei; }
    [[nodiscard]] std::string getImsi() const { return mFacts.imsi; }
    [[nodiscard]] std::string getIdfa() const { return mFacts.idfa; }
    [[nodiscard]] std::string getMac() const { return mFacts.mac; }
    [[nodiscard]] std::string getModel() const { return mFacts.model; }
    [[nodiscard]] std::string getBrand() const { return mFacts.brand; }
    [[nodiscard]] std::string getOsName() const { return mFacts.harmonyOs ? "HarmonyOS" : "Android"; }
    [[nodiscard]] std::string getOsVersion() const { return mFacts.osVersion; }

    /// "1" for a pad, "2" for anything else.
    [[nodiscard]] std::string getDeviceType() const { return mFacts.pad ? "1" : "2"; }

    // These become known late or change, so the platform is asked at every call.

    [[nodiscard]] virtual std::string getOaid() const = 0;

    /// The campaigns that brought this player.
    [[nodiscard]] virtual std::string getBuyChannel() const = 0;
    [[nodiscard]] virtual std::string getBuyChannel2() const = 0;

    [[nodiscard]] virtual int getNetState() const = 0;

    /// A flag of the Java side that the ad requests pass on unchanged.
    [[nodiscard]] virtual int isVp() const = 0;

    /// Milliseconds since the device booted.
    [[nodiscard]] virtual std::uint64_t getElapsedRealtime() const = 0;

    /// A fall-back configuration that the Java side keeps under `key`; empty when it has none.
    [[nodiscard]] virtual std::string getDdCfg(const std::string& key, const std::string& tag) const = 0;

    /// Whether today's first launch has already been recorded in the preferences.
    [[nodiscard]] bool isInToday() const;

    /// Whether the app was first launched today. The first call ever records the time in "launch_time.txt".
    bool isNewUser();

protected:
    /// What is asked once, before the instance is handed out.
    struct Facts {
        std::string appId, prjId, packageName, appVersion, appExtra;
        std::string channel, subChannel, mmId;
        std::string lsn, cLsn, uuid, androidId, imei, imsi, idfa, mac;
        std::string model, brand, osVersion;
        int appType = 0;
        bool harmonyOs = false;
        bool pad = false;
    };

    virtual void init() = 0;

    Facts mFacts;

private:
    std::mutex mFirstLaunchMutex;
};

} // namespace zuviru

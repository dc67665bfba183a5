#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/xyx/XYXConfig.h"

#include <list>

namespace zuviru {

class MMChnl;

/// Keeps the packaged, the saved and the downloaded cross-promotion list, and reports shows and taps.
/// Safe from any thread. A list that has been handed out lives, unchanged, as long as the process.
class XYXManager {
public:
    static XYXManager* getInstance();

    /// The instance after its `init`, for the natives, which Java may call before anything has started it.
    static XYXManager* started();

    /// Starts a new day's count of shows, and reads the saved and the packaged list. Only the first call does anything.
    void init();

    /// The first that is loaded of the downloaded and the saved list, or else the packaged one, which may not be.
    /// Like the three below, it is null before `init`.
    [[nodiscard]] XYXConfig* getConfig() const;

    [[nodiscard]] XYXConfig* getLocalConfig() const;
    [[nodiscard]] XYXConfig* getSavedConfig() const;
    [[nodiscard]] XYXConfig* getRemoteConfig() const;

    /// Reads the saved list, and the packaged list of that name, where they are not loaded yet.
    void loadLocalConfigs(const std::string& packagedName);

    [[nodiscard]] std::string getRemoteBaseUrl() const;

    /// Downloads a list on the thread pool, and reports the result to the Java side.
    void downloadRemoteConfig(const char* baseUrl);

    /// Reports to `address`, unless it is empty, that the icon of that file name was shown or tapped.
    void exposure(const std::string& address, const std::string& name);

    /// Nothing in the channel configuration bears on the lists.
    void onMMChnlChanged(MMChnl*) {}

private:
    template <typename>
    friend class NeverDestroyed;

    struct Lists {
        XYXConfig* keep(XYXConfig list) { return &kept.emplace_back(std::move(list)); }

        XYXConfig* local = nullptr;
        XYXConfig* saved = nullptr;
        XYXConfig* remote = nullptr;
        std::list<XYXConfig> kept; ///< Every list that was ever in one of the three places.
    };

    XYXManager();
    void setStoragePath(const std::string& folder);
    void applyDownload(const std::string& body);

    std::string mStoragePath;
    std::string mSavedPath;
    std::once_flag mStarted;
    Guarded<Lists> mLists;
};

} // namespace zuviru

/*
 * Holds the promotion lists and decides which one is in force. `init` runs once and reads the
 * saved and the packaged list. `downloadRemoteConfig` fetches another on the thread pool and
 * passes it to the main thread, where `applyDownload` parses it, saves it for the next run and
 * installs it if no downloaded list is loaded yet. The pointers to the lists are shared between
 * threads and are reached only through `mLists`. Lists are added to its `kept` but not removed,
 * which is why a pointer handed out stays valid.
 */
#include "sdk/xyx/XYXManager.h"

#include "sdk/core/CoreManager.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/FileUtils.h"
#include "sdk/core/Http.h"
#include "sdk/core/Log.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/xyx/DailyShows.h"

namespace zuviru {
namespace {

constexpr const char* kLogTag = "XYXManager";
constexpr const char* kFileName = "XYXConfig.xml";

bool isLoaded(const XYXConfig* list) {
    return list && list->loaded;
}

XYXConfig readSaved(const std::string& path) {
    XYXConfig list;
    // A saved file that does not parse is deleted, so the next run does not stumble over it again.
    // The caller then gets an unloaded list.
    if (FileUtils::getInstance()->isFileExist(path) && !list.parse(path)) {
        FileUtils::getInstance()->removeFile(path);
    }
    return list;
}

XYXConfig readPackaged(const std::string& name) {
    XYXConfig list;
    if (!list.parse(name)) {
        logPrintTag(kLogTag, "Local Config load Failed!");
    }
    return list;
}

std::string downloadUrl(const std::string& baseUrl) {
    if (baseUrl.empty()) {
        return {};
    }
    const SysConfig* facts = SysConfig::getInstance();
    return baseUrl + "?value=" +
           base64Encode(joinPairs({{"pid", facts->getPrjId()},
                                   {"lsn", facts->getLsn()},
                                   {"imsi", facts->getImsi()},
                                   {"cha_id", facts->getChannel()},
                                   {"imei", facts->getImei()},
                                   {"appid", facts->getAppId()},
                                   {"gamelist", facts->getSupportGames()}}));
}

/// "game_7" for ".../Game_7.png"; empty without a folder or an extension.
std::string reportedName(const std::string& name) {
    // For "x/Game_7.png" the slash is at 1 and the dot at 8, so the 6 characters from position 2
    // are taken. Without a slash, `rfind` gives `npos`, the largest value, and `slash < dot`
    // fails. It also fails when the only dot is in a folder's name.
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && slash < dot ? toLower(name.substr(slash + 1, dot - slash - 1)) : "";
}

} // namespace

XYXManager* XYXManager::getInstance() {
    static NeverDestroyed<XYXManager> instance;
    return instance.get();
}

XYXManager* XYXManager::started() {
    getInstance()->init();
    return getInstance();
}

XYXManager::XYXManager() {
    setStoragePath(FileUtils::getInstance()->getWritablePath() + "XYX");
    // This has to follow `setStoragePath`, which adds the closing slash that the file name is
    // joined to.
    mSavedPath = mStoragePath + kFileName;
}

void XYXManager::setStoragePath(const std::string& folder) {
    mStoragePath = folder.ends_with('/') ? folder : folder + '/';
    FileUtils::getInstance()->createDirectory(mStoragePath);
}

void XYXManager::init() {
    // Threads that arrive during the first call wait until it has finished, so whoever returns
    // from `init` finds the lists in place. Nothing in here may call `init` or `started`, as that
    // would deadlock on the same flag.
    std::call_once(mStarted, [this] {
        resetShowsOnNewDay();
        MMChnlManager::getInstance()->addMMChnlChangedListener([this](MMChnl* channel) { onMMChnlChanged(channel); });
        // An unloaded list stands in for the download, so after `init` `getRemoteConfig` does not
        // give null while nothing has arrived.
        mLists.with([](Lists& lists) { lists.remote = lists.keep({}); });
        loadLocalConfigs(kFileName);
    });
}

XYXConfig* XYXManager::getConfig() const {
    return mLists.with([](const Lists& lists) {
        return isLoaded(lists.remote) ? lists.remote : isLoaded(lists.saved) ? lists.saved : lists.local;
    });
}

XYXConfig* XYXManager::getLocalConfig() const {
    return mLists.with([](const Lists& lists) { return lists.local; });
}

XYXConfig* XYXManager::getSavedConfig() const {
    return mLists.with([](const Lists& lists) { return lists.saved; });
}

XYXConfig* XYXManager::getRemoteConfig() const {
    return mLists.with([](const Lists& lists) { return lists.remote; });
}

void XYXManager::loadLocalConfigs(const std::string& packagedName) {
    mLists.with([&](Lists& lists) {
        // Only a list that is null or unloaded is replaced, so a later call can still supply a
        // packaged list under another name. The replaced one stays in `kept` for anyone who holds
        // a pointer to it.
        if (!isLoaded(lists.saved)) {
            lists.saved = lists.keep(readSaved(mSavedPath));
        }
        if (!isLoaded(lists.local)) {
            lists.local = lists.keep(readPackaged(packagedName));
        }
    });
}

std::string XYXManager::getRemoteBaseUrl() const {
    return Settings::get(Setting::PromotionListUrl);
}

void XYXManager::downloadRemoteConfig(const char* baseUrl) {
    init();
    // The address is copied into the task because the caller's characters may be gone by the time
    // it runs. Null becomes an empty string.
    ThreadPool::getInstance()->addTask([this, base = std::string(baseUrl ? baseUrl : "")] {
        const std::string url = downloadUrl(base);
        logPrintTag(kLogTag, "url  %s", url.c_str());
        http::response reply = http::getSync(url);
        if (reply.status != http::kOk) {
            // This failure is reported from the pool's thread, while the outcomes in
            // `applyDownload` are reported from the main thread.
            CoreManager::configLoadCallback(kPromotionConfig, kConfigRequestFailed);
            return;
        }
        logPrintTag(kLogTag, "body: %s", reply.body.c_str());
        runOnMainThread([this, body = std::move(reply.body)] { applyDownload(body); });
    });
}

void XYXManager::applyDownload(const std::string& body) {
    XYXConfig list;
    if (!list.parseText(body)) {
        CoreManager::configLoadCallback(kPromotionConfig, kConfigUnreadable);
        return;
    }
    // The text is written only after it has parsed, so an unreadable reply does not overwrite a
    // good saved list.
    FileUtils::getInstance()->writeStringToFile(body, mSavedPath);
    mLists.with([&](Lists& lists) {
        // Icons point into the list in force, so a later download waits in its file for the next run.
        if (!isLoaded(lists.remote)) {
            lists.remote = lists.keep(std::move(list));
        }
    });
    CoreManager::configLoadCallback(kPromotionConfig, kConfigLoaded);
}

void XYXManager::exposure(const std::string& address, const std::string& name) {
    if (address.empty()) {
        return;
    }
    const std::string query = joinPairs({{"t", reportedName(name)}, {"k", SysConfig::getInstance()->getPrjId()}});
    // The task holds copies of both strings, since the references passed in may not outlive the
    // call. A report that fails is neither repeated nor logged.
    ThreadPool::getInstance()->addTask([address, query] {
        if (http::getSync(address + "?" + query).status == http::kOk) {
            logPrintTag(kLogTag, "exposure OK:%s", address.c_str());
        }
    });
}

} // namespace zuviru

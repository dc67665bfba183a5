#include "sdk/share/ShareManager.h"

#include "sdk/core/Encoding.h"
#include "sdk/core/Http.h"
#include "sdk/core/Json.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"

namespace zuviru::share {
namespace {

constexpr int kTimeoutSeconds = 3;

std::string requestUrl(int level, int score) {
    const SysConfig* facts = SysConfig::getInstance();
    const std::string pairs = joinPairs({{"pid", facts->getPrjId()},
                                         {"lsn", facts->getLsn()},
                                         {"imsi", facts->getImsi()},
                                         {"chlid", facts->getMmId()},
                                         {"appid", facts->getAppId()},
                                         {"imei", facts->getImei()},
                                         {"level", intToString(level)},
                                         {"score", intToString(score)}});
    return Settings::url(Setting::ConfigurationServer, "/AloneShareServlet?value=" + base64Encode(pairs));
}

/// The content is the reply's first member or element, whatever its name.
Tree contentOf(const std::string& json) {
    try {
        const Tree reply = parseJson(json);
        return reply.empty() ? Tree() : reply.front().second;
    } catch (const boost::property_tree::ptree_error&) {
        return {};
    }
}

} // namespace

WXShareData ShareManager::getWXShare(int level, int score) {
    const http::response reply = http::getSync(requestUrl(level, score), {.timeout = kTimeoutSeconds});
    if (reply.status != http::kOk) {
        return {};
    }
    const Tree content = contentOf(reply.body);
    return {.resultCode = content.get("resultCode", ""),
            .resultMsg = content.get("resultMsg", ""),
            .url = content.get("url", ""),
            .title = content.get("title", ""),
            .content = content.get("content", "")};
}

} // namespace zuviru::share

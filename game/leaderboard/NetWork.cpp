/*
 * Fetches leaderboard lists and avatars and stores them in the rank scene. A list request runs on
 * a thread of its own: it builds the query, waits for the reply and parses it there, then posts
 * the result to the main thread, where `apply` puts it in place. An avatar is downloaded, decoded
 * by the thread pool and given to the rows it belongs to. Failures are not reported to the caller
 * that started the download.
 */
#include "game/leaderboard/NetWork.h"

#include "engine/platform/Downloader.h"
#include "game/data/GameData.h"
#include "game/leaderboard/RankReply.h"
#include "game/leaderboard/RankScene.h"
#include "game/pages/MenuItemAD.h"
#include "game/toolkit/DebugLog.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Http.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/Text.h"
#include "sdk/core/ThreadPool.h"
#include "sdk/core/Time.h"

#include <algorithm>

namespace {

// The limits are 4 MiB for a list and 1 MiB for a picture.
constexpr std::size_t kMostReplyBytes = std::size_t{4} << 20;
constexpr std::size_t kMostAvatarBytes = std::size_t{1} << 20;
/// An avatar is shown 80 units wide, which is this many pixels on a dense screen.
constexpr int kAvatarPixels = 160;

std::string requestAddress(int list) {
    const zuviru::SysConfig& device = *zuviru::SysConfig::getInstance();
    // The language is set once, before any download can start.
    const std::string edition = gameData().language == GameData::kSecondLanguage ? "en_" : "";
    // `grank` is the rank in the player's row that is already held for this list, or 0 without
    // such a row.
    const std::string parameters = zuviru::joinPairs({
        {"action", "getTop"},
        {"pid", device.getPrjId()},
        {"chlid", device.getMmId()},
        {"lsn", device.getLsn()},
        {"appid", device.getAppId()},
        {"phoneModel", device.getModel()},
        {"version", edition + device.getAppVersion()},
        {"grank", std::to_string(rankScene().getUserData(list).value_or(InfoData()).rank)},
        {"topType", std::to_string(list)},
    });
    return zuviru::Settings::url(zuviru::Setting::LeaderboardServer,
                                 "/LiuJiaoTopServlet?value=" + zuviru::base64Encode(parameters));
}

void beginRound(RankScene::List& content, int list, int round) {
    gameData().rankRound[rankIndex(list)] = round;
    // A prize waits unless this very round was claimed. If it was not claimed and there are no
    // prizes, the flag keeps its value.
    if (gameData().rankClaimedRound[rankIndex(list)] == round) {
        content.prizeWaiting = false;
        kz::LogText("Reward:false");
    } else if (!content.prizes.empty()) {
        content.prizeWaiting = true;
        kz::LogText("Reward:true");
    }
}

void apply(RankReply& reply, int list) {
    rankScene().change(list, [&](RankScene::List& content) {
        // The rows are replaced in any case, even by none. Prizes and round change only when the
        // reply has them.
        content.rows = std::move(reply.rows);
        if (reply.prizes)
            content.prizes = std::move(*reply.prizes);
        // Must follow the prizes, because `beginRound` looks at whether there are any.
        if (reply.round)
            beginRound(content, list, *reply.round);
    });
    rankScene().setServerIcon(list);
}

void giveAvatar(std::vector<InfoData>& rows, const std::string& address, const std::string& imei,
                const engine::Ref<engine::Texture>& picture) {
    // Device ids may repeat or be empty, and then the address tells the rows apart.
    const bool shared = std::ranges::count(rows, imei, &InfoData::imei) > 1;
    for (InfoData& row : rows) {
        // Rows are matched by content, not by position, since the list may have changed during the
        // download. With the ids A, A and B, a picture for B needs only the id, while one for A
        // must match the address too. If no row matches, the picture is dropped.
        if (row.imei == imei && (!shared || row.avatarUrl == address))
            row.avatar = picture;
    }
}

} // namespace

NetWork* NetWork::getInstance() {
    static NetWork instance;
    return &instance;
}

void NetWork::getRankData(int list) {
    for (const int candidate : kRankLists) {
        // The number 101 starts that list alone, even if the player's row is already there. A
        // number that is no list starts those without such a row.
        if (isRankList(list) ? candidate == list : !rankScene().getUserData(candidate))
            getInfoByType(candidate);
    }
}

void NetWork::getInfoByType(int list) {
    zuviru::runDetached([list] { sendRankData(list); });
}

void NetWork::sendRankData(int list) {
    // The server takes fill-up scores, but keeps no list of them.
    if (list == kFillUpList)
        return;
    const std::string address = requestAddress(list);
    kz::LogText("RUL:" + address);
    const std::string body = zuviru::http::getSync(address, {.maxReplySize = kMostReplyBytes}).body;
    if (body.empty())
        return;
    kz::LogText("getRankData success:" + std::to_string(list));
    parseRankData(body, list);
    // The time is noted for any reply with a body, whether or not it could be parsed.
    zuviru::runOnMainThread([] { gameData().rankDownloadTime = zuviru::secondsSince1970(); });
}

bool NetWork::parseRankData(const std::string& text, int list) {
    std::optional<RankReply> reply = RankReply::parse(text, list);
    const bool parsed = reply.has_value();
    // `parsed` is taken before this line moves the reply away. A failed parse posts an empty
    // reply: it clears the rows, but leaves prizes and round as they were. The lambda is mutable
    // because `apply` moves the rows out of it.
    zuviru::runOnMainThread([found = std::move(reply).value_or(RankReply()), list]() mutable { apply(found, list); });
    return parsed;
}

void NetWork::getUserIcon(const std::string& address, const std::string& imei, int list) {
    if (!MenuItemAD::isNetUrl(address))
        return;
    const auto decode = [address, imei, list](const std::string& bytes) {
        // Bytes that give no picture change nothing in the rows.
        if (const auto picture = engine::Texture::fromBytes(bytes, kAvatarPixels))
            rankScene().change(list,
                               [&](RankScene::List& content) { giveAvatar(content.rows, address, imei, picture); });
    };
    const auto arrived = [decode](std::optional<std::string> body) {
        // Decoding goes to the pool, so it does not hold up the thread that delivers the download.
        // Without a body nothing is queued.
        if (body)
            zuviru::ThreadPool::getInstance()->addTask([decode, bytes = std::move(*body)] { decode(bytes); });
    };
    engine::download(address, arrived, kMostAvatarBytes);
}

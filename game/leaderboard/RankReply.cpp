/*
 * Turns the text of a server reply into rows, prizes and a round number. Once the text has parsed
 * as JSON, each part is read by itself, and a member that is missing or of the wrong type counts
 * as absent, so an incomplete reply still gives a result. The player's own rows are read first,
 * because their device id serves to filter the others. Both kinds go into one vector under a
 * common limit.
 */
#include "game/leaderboard/RankReply.h"

#include "game/leaderboard/Common.h"
#include "game/toolkit/DebugLog.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <set>
#include <span>
#include <string_view>

using std::to_string;

namespace {

using Json = rapidjson::Value;

/// More than any row has room for.
constexpr std::size_t kMostTextBytes = 120;

const Json* memberOf(const Json& object, const char* name) {
    // The check comes first because rapidjson's `[]` requires the member to exist.
    return object.IsObject() && object.HasMember(name) ? &object[name] : nullptr;
}

std::optional<std::string> textOf(const Json& object, const char* name) {
    const Json* member = memberOf(object, name);
    // Numbers are expected as strings: a score sent as a bare 120 counts as missing and ends up as
    // 0.
    return member && member->IsString() ? std::optional<std::string>(member->GetString()) : std::nullopt;
}

std::span<const Json> itemsOf(const Json& object, const char* name) {
    const Json* member = memberOf(object, name);
    // The span points into the document, so it must not outlive it.
    return member && member->IsArray() ? std::span(member->Begin(), member->End()) : std::span<const Json>();
}

/// Leading blanks, a sign and the digits up to the first other character, held to the range of an int however many
/// digits there are; a text without digits reads as 0.
int toNumber(std::string_view text) {
    // In a text of blanks alone the search gives npos, and removing more than the text's size
    // would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // This is 2147483649, one more than the magnitude of INT_MIN. Holding the value to it at each
    // digit keeps the product far inside 64 bits, and the final clamp still sees that the number
    // was out of range.
    constexpr std::int64_t kBeyondInt = std::int64_t{INT_MAX} + 2;
    std::int64_t magnitude = 0;
    for (const char digit : text.substr(0, std::min(text.find_first_not_of("0123456789"), text.size())))
        magnitude = std::min(magnitude * 10 + (digit - '0'), kBeyondInt);
    return static_cast<int>(std::clamp<std::int64_t>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
}

InfoData readRow(const Json& object) {
    const auto text = [&object](const char* name) { return textOf(object, name).value_or(""); };
    const auto shown = [&text](const char* name) {
        // Decoding comes before cutting, since a cut could split an escape. "%E4%BD%A0" takes nine
        // bytes before and three after.
        return Common::cutToBytes(Common::UrlDecode(text(name)), kMostTextBytes);
    };
    // The server has no member for the avatar, and sends its address in place of the coins.
    const std::string address = text("coins");
    return {
        .nickname = shown("nickname"),
        .avatarUrl = address.find("http") == std::string::npos ? "" : address,
        .imei = text("imei"),
        .rank = toNumber(text("id")),
        .score = toNumber(text("score")),
        .total = shown("total"),
    };
}

std::vector<RankPrize> readPrizes(const Json& root, int list) {
    std::vector<std::string> awards, counts;
    Common::split(textOf(root, "award").value_or(""), ",", awards);
    Common::split(textOf(root, "awardCount").value_or(""), ",", counts);
    std::vector<RankPrize> prizes;
    // Prizes are paired by position and a surplus is ignored: "5,3,1" with "100,50" gives 5 with
    // 100 and 3 with 50.
    for (std::size_t i = 0; i < std::min(awards.size(), counts.size()); ++i) {
        const RankPrize& prize = prizes.emplace_back(RankPrize{toNumber(awards[i]), toNumber(counts[i])});
        kz::LogText("RankData::TYPR=" + to_string(list) + ":_reward_info==" + to_string(prize.award) + ',' +
                    to_string(prize.count));
    }
    return prizes;
}

/// Gives the player's device id as the reply has it.
std::string addOwnRows(const Json& root, std::vector<InfoData>& rows) {
    const std::span<const Json> items = itemsOf(root, "currList");
    if (const Json* member = memberOf(root, "currList"); member && member->IsArray())
        kz::LogText("currList:" + to_string(items.size()));
    std::string ownDevice;
    for (const Json& item : items.first(std::min(items.size(), RankReply::kMostRows))) {
        rows.emplace_back(readRow(item)).isSelf = true;
        // With several own rows, the last one that names a device decides.
        ownDevice = textOf(item, "imei").value_or(ownDevice);
    }
    return ownDevice;
}

void addOtherRows(const Json& root, const std::string& ownDevice, std::vector<InfoData>& rows) {
    // Starting with the player's own id keeps the player from appearing a second time among the
    // others.
    std::set<std::string> seen{ownDevice};
    for (const Json& item : itemsOf(root, "list")) {
        // The own rows count towards the limit too.
        if (rows.size() >= RankReply::kMostRows)
            return;
        InfoData row = readRow(item);
        // The score is tested first, so a row without points does not use up its id. With own id
        // A, the rows A 5, B 0, B 7 and B 9 leave only B 7. Rows without an id are not compared,
        // and nothing is when the own id is unknown.
        if (row.score >= 1 && (ownDevice.empty() || row.imei.empty() || seen.insert(row.imei).second))
            rows.push_back(std::move(row));
    }
}

} // namespace

std::optional<RankReply> RankReply::parse(const std::string& text, int list) {
    // Iterative parsing keeps nesting off the call stack, so a deeply nested reply cannot exhaust
    // it.
    rapidjson::Document root;
    // The parser would stop at a zero byte, which no JSON text holds.
    if (text.find('\0') != std::string::npos ||
        root.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
        kz::LogText("json parse error!");
        return std::nullopt;
    }
    RankReply reply;
    // JSON such as [] is a success without content: the list is emptied, while prizes and round
    // stay unset.
    if (!root.IsObject())
        return reply;
    kz::LogText("began jiexi jiangli");
    // Set for any object, even one without awards, and then `apply` replaces the former prizes
    // with none.
    reply.prizes = readPrizes(root, list);
    if (const std::optional<std::string> round = textOf(root, "topDt")) {
        kz::LogText(*round);
        reply.round = toNumber(*round);
    }
    // The inner call finishes before `addOtherRows` starts, so the own rows are already in the
    // vector and lead it.
    addOtherRows(root, addOwnRows(root, reply.rows), reply.rows);
    return reply;
}

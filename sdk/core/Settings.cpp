#include "sdk/core/Settings.h"

#include "sdk/core/Encoding.h"
#include "sdk/core/Files.h"
#include "sdk/core/Guarded.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Text.h"

#include <algorithm>
#include <map>

namespace zuviru {
namespace {

struct Description {
    Setting setting;
    std::string_view key;
    std::string_view value;  ///< What the build comes with.
    std::string_view scheme; ///< With the port, what a server's bare host is completed with.
    std::string_view port;
    bool (*accepts)(std::string_view value) = nullptr; ///< Where only some texts are usable.
};

/// Eight bytes in hexadecimal, each a control character, which no stored text holds.
bool isScrambleKey(std::string_view value) {
    constexpr std::size_t kBytes = 8;
    constexpr unsigned char kFirstPrintable = 0x20;
    const std::optional<std::string> bytes = hexBytes(value);
    return bytes && bytes->size() == kBytes && std::ranges::all_of(*bytes, [](char byte) {
               return byte != 0 && static_cast<unsigned char>(byte) < kFirstPrintable;
           });
}

bool isSwitch(std::string_view value) {
    return value == "true" || value == "false";
}

constexpr Description kDescriptions[] = {
    {Setting::Channel, "channel", "desktop"},
    {Setting::AppId, "app_id"},
    {Setting::ProjectId, "project_id"},
    {Setting::DebugLog, "debug_log", "false"},
    {Setting::CertificateFile, "certificate_file"},
    {Setting::RegionDrawing, "region_drawing", "true", "", "", isSwitch},
    {Setting::Renderer, "renderer"},

    {Setting::ConfigurationServer, "configuration_server", "", "https://"},
    {Setting::ConfigurationKey, "configuration_key"},
    {Setting::ConfigurationIv, "configuration_iv"},
    {Setting::AdApiServer, "ad_api_server", "", "http://", ":5998"},
    {Setting::AdFallbackTag, "ad_fallback_tag", "qkho513558"},
    {Setting::StatisticsServer, "statistics_server", "", "https://"},
    {Setting::PromotionListUrl, "promotion_list_url"},
    {Setting::SocialGraphServer, "social_graph_server", "", "http://"},
    {Setting::CashServer, "cash_server", "", "https://", ":6601"},
    {Setting::SecondCashServer, "second_cash_server", "", "https://"},
    {Setting::EventServer, "event_server", "", "https://"},
    {Setting::CashSalt, "cash_salt"},
    {Setting::StoreScrambleKey, "store_scramble_key", "13071d02190e1504", "", "", isScrambleKey},

    {Setting::LeaderboardServer, "leaderboard_server", "", "http://", ":8998"},
    {Setting::GameDataServer, "game_data_server", "", "http://", ":8998"},
    {Setting::UserServiceServer, "user_service_server", "", "http://", ":8998"},
    {Setting::UserNameServlet, "user_name_servlet", "/UserName"},
    {Setting::PresenceServer, "presence_server", "", "http://", ":9090"},
    {Setting::TimeServer, "time_server", "", "http://", ":8998"},
};

using Values = std::map<Setting, std::string>;

const Description& describe(Setting setting) {
    return *std::ranges::find(kDescriptions, setting, &Description::setting);
}

Guarded<Values>& overrides() {
    static NeverDestroyed<Guarded<Values>> instance;
    return *instance;
}

bool namesPort(std::string_view host) {
    const std::size_t last = host.find_last_of(":]"); // The colons of an IPv6 address stand in brackets.
    return last != std::string_view::npos && host[last] == ':';
}

} // namespace

std::string Settings::get(Setting setting) {
    return overrides().with([setting](const Values& values) {
        const auto entry = values.find(setting);
        return entry != values.end() ? entry->second : std::string(describe(setting).value);
    });
}

void Settings::set(Setting setting, std::string value) {
    overrides().with([&](Values& values) { values[setting] = std::move(value); });
}

std::optional<Setting> Settings::find(std::string_view key) {
    const Description* description = std::ranges::find(kDescriptions, key, &Description::key);
    return description == std::end(kDescriptions) ? std::nullopt : std::optional(description->setting);
}

std::string Settings::url(Setting server, std::string_view path) {
    std::string origin = get(server);
    origin.erase(origin.find_last_not_of('/') + 1);
    if (origin.empty()) {
        return {};
    }
    if (origin.find("://") == std::string::npos) {
        const Description& usual = describe(server);
        origin = std::string(usual.scheme).append(origin).append(namesPort(origin) ? "" : usual.port);
    }
    return origin.append(path);
}

std::optional<std::string> Settings::loadFile(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        return "cannot read the settings file " + path;
    }
    Values values;
    int lineNumber = 0;
    for (const std::string& rawLine : splitString(*text, "\n")) {
        std::string place = path + ", line " + intToString(++lineNumber) + ": ";
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return place.append("expected key=value");
        }
        const std::string key(trimmed(line.substr(0, equals)));
        const std::optional<Setting> setting = find(key);
        if (!setting) {
            return place.append("unknown setting '").append(key).append("'");
        }
        const std::string_view value = trimmed(line.substr(equals + 1));
        const Description& description = describe(*setting);
        if (description.accepts && !description.accepts(value)) {
            return place.append("'").append(value).append("' is no usable value of ").append(key);
        }
        values[*setting] = value;
    }
    for (auto& [setting, value] : values) {
        set(setting, std::move(value));
    }
    return std::nullopt;
}

} // namespace zuviru

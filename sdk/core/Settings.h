// Every host, key and salt, in one place. docs/settings.md describes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuviru {

enum class Setting {
    Channel,
    AppId,
    ProjectId,
    DebugLog,
    CertificateFile,
    RegionDrawing,

    ConfigurationServer,
    ConfigurationKey,
    ConfigurationIv,
    AdApiServer,
    AdFallbackTag,
    StatisticsServer,
    PromotionListUrl,
    SocialGraphServer,
    CashServer,
    SecondCashServer,
    EventServer,
    CashSalt,
    StoreScrambleKey,

    LeaderboardServer,
    GameDataServer,
    UserServiceServer,
    UserNameServlet,
    PresenceServer,
    TimeServer,
};

/// The build's settings, and what the host lays over them at start-up. Safe from any thread.
class Settings {
public:
    [[nodiscard]] static std::string get(Setting setting);
    static void set(Setting setting, std::string value);

    /// The setting that a key such as "leaderboard_server" names.
    [[nodiscard]] static std::optional<Setting> find(std::string_view key);

    /// A server's origin followed by `path`. The server's usual scheme and port apply to a setting that is a bare host.
    /// With no server set it is the empty text, to which a request fails at once as "no reply".
    [[nodiscard]] static std::string url(Setting server, std::string_view path = {});

    /// Applies a file of "key=value" lines. On a fault nothing is applied, and the result says why, in one line.
    [[nodiscard]] static std::optional<std::string> loadFile(const std::string& path);
};

} // namespace zuviru

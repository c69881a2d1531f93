#pragma once
// Which backend server the remote configuration and the analytics talk to, kept in the
// stored preferences. Nothing in the game switches servers yet.
#include <string>

namespace VantoGames {

class EnvironmentSettings {
public:
    enum class Server { Tech = 0, Staging = 1, Dev = 2 };
    enum class Api { RemoteConfig = 0, Analytics = 1 };

    static Server GetServer(Api api);
    static void SaveRemoteConfigServer(Server server, Api api);
    // path with the server's name in place of {0}.
    static std::string GetURL(const std::string& path, Api api);
    static std::string ServerName(Server server);
};

class EnvironmentSettingsLocalStorage {
public:
    inline static const std::string RemoteConfigServerKey = "RemoteConfigServer";
    inline static const std::string AnalyticsServerKey = "AnalyticsServer";
    inline static const std::string RemoteConfigVersionKey = "RemoteConfigVersion";  // declared, unused
};

}  // namespace VantoGames

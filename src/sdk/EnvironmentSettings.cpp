/*
 * Chooses a backend server and writes its name into URL templates. GetURL asks GetServer for the
 * choice and ServerName for its text, then fills in the path.
 */
#include "sdk/EnvironmentSettings.h"

#include "core/LocalSave.h"

namespace VantoGames {

EnvironmentSettings::Server EnvironmentSettings::GetServer(Api api) {
    if (api == Api::RemoteConfig) return Server::Tech;
    int stored = LocalSave::GetInt(EnvironmentSettingsLocalStorage::AnalyticsServerKey, 0);
    // A number outside the enumeration (a damaged store) falls back to the default.
    if (stored < 0 || stored > static_cast<int>(Server::Dev)) return Server::Tech;
    return static_cast<Server>(stored);
}

void EnvironmentSettings::SaveRemoteConfigServer(Server server, Api api) {
    const std::string& key = api == Api::RemoteConfig ? EnvironmentSettingsLocalStorage::RemoteConfigServerKey
                                                      : EnvironmentSettingsLocalStorage::AnalyticsServerKey;
    LocalSave::SetInt(key, static_cast<int>(server));
}

std::string EnvironmentSettings::ServerName(Server server) {
    switch (server) {
        case Server::Tech: return "Tech";
        case Server::Staging: return "Staging";
        case Server::Dev: return "Dev";
    }
    // Reached only by a number cast from outside the enumeration; the name agrees with the
    // fallback in GetServer.
    return "Tech";
}

std::string EnvironmentSettings::GetURL(const std::string& path, Api api) {
    std::string name = ServerName(GetServer(api));
    std::string out;
    std::size_t start = 0;
    // Stepping 3 past the match skips "{0}" itself, and inserted names are not searched again. For
    // "a/{0}/b" the loop adds "a/" and the name, and the append after it adds "/b"; a path without
    // a marker is copied whole.
    for (std::size_t at; (at = path.find("{0}", start)) != std::string::npos; start = at + 3) {
        out.append(path, start, at - start);
        out += name;
    }
    out.append(path, start, std::string::npos);
    return out;
}

}  // namespace VantoGames

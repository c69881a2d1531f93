#pragma once
// Puts the local stand-ins in place of the outside services: the test ad network (its
// settings from the bundle's settings record, then the command line's overrides), and
// analytics and social events written to analytics.jsonl and social.jsonl in the save
// folder.
#include <filesystem>
#include <string>

namespace services {

struct LocalServicesOptions {
    std::filesystem::path saveDir;
    std::string adsOverride;  // the --ads text; empty: as the settings say
};

// False (with the reason in error) when the ads override cannot be read; nothing is
// installed then.
bool InstallLocalServices(const LocalServicesOptions& options, std::string& error);

}  // namespace services

#pragma once
// Tracking authorisation (there is none to ask for on this platform) and the comparison
// of version texts such as "1.2", "1.10" and "1.0-beta2".
#include <string>

enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

class Tracking {
public:
    static bool TryIsAdvertisingTracking() { return false; }
    static void TryRequestTracking() {}

    // Pieces between dots compare as integers (a piece that is not one counts as 0, a
    // missing piece as 0); a "-betaN" version is below the same version without it, and
    // two betas of one version compare by N.
    static VersionComparisonResult CompareVersions(const std::string& versionA, const std::string& versionB);
};

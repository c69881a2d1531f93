/*
 * Orders two version texts. The text is first split at its beta marker, and when the parts before
 * the marker match, the beta numbers can decide the result. Otherwise both parts are cut at the
 * dots and compared number by number from the left, and the first difference decides.
 */
#include "sdk/Tracking.h"

#include "refdata/CellParse.h"

#include <optional>
#include <vector>

namespace {

// An integer the way the version texts are read (blanks around it, an optional sign,
// digits only, within the 32-bit range); anything else reads as 0.
int IntOrZero(const std::string& text) {
    int v = 0;
    return refdata::ParseIntCell(text, v) ? v : 0;
}

struct Split {
    std::string version;
    std::optional<int> beta;
};

// A text without the marker has no beta number, which is different from beta 0: "1.0" gives no
// number, while "1.0-beta2" gives "1.0" and 2.
Split SplitBeta(const std::string& text) {
    static const std::string marker = "-beta";
    std::size_t at = text.find(marker);
    if (at == std::string::npos) return {text, std::nullopt};
    return {text.substr(0, at), IntOrZero(text.substr(at + marker.size()))};
}

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and an empty text gives one empty piece.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        out.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return out;
        start = dot + 1;
    }
}

// Callers must pass two different numbers, since equal ones would come out as Greater.
VersionComparisonResult Compare(int a, int b) {
    return a < b ? VersionComparisonResult::Lesser : VersionComparisonResult::Greater;
}

}  // namespace

VersionComparisonResult Tracking::CompareVersions(const std::string& versionA, const std::string& versionB) {
    if (versionA == versionB) return VersionComparisonResult::Equal;
    Split a = SplitBeta(versionA), b = SplitBeta(versionB);
    if (a.version == b.version) {
        if (a.beta && !b.beta) return VersionComparisonResult::Lesser;
        if (!a.beta && b.beta) return VersionComparisonResult::Greater;
        if (a.beta && b.beta && *a.beta != *b.beta) return Compare(*a.beta, *b.beta);
    }
    std::vector<std::string> pa = Pieces(a.version), pb = Pieces(b.version);
    std::size_t count = pa.size() > pb.size() ? pa.size() : pb.size();
    for (std::size_t i = 0; i < count; ++i) {
        int x = i < pa.size() ? IntOrZero(pa[i]) : 0;
        int y = i < pb.size() ? IntOrZero(pb[i]) : 0;
        // Comparing as integers puts "1.2" below "1.10", because 2 < 10 in the second piece.
        if (x != y) return Compare(x, y);
    }
    return VersionComparisonResult::Equal;
}

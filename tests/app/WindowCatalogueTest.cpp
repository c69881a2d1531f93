// The catalogue of windows that the data check holds to their templates names exactly
// the windows the code opens, so a new window cannot slip past the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ui/WindowCatalogue.h"

namespace {

// Window names in the code: string literals that are a window's name (the code opens
// windows by name through several helpers), and the window classes reached by type.
std::set<std::string> WindowsNamedInTheCode() {
    const std::regex byName(R"re("([A-Z][A-Za-z]*Window)")re");
    const std::regex byType(R"((?:OpenWindow|CloseWindow|GetWindow)<(\w+)>)");
    const std::regex byClass(R"(\b(\w+Window)::(?:Instance|OpenWindow)\()");
    std::set<std::string> names;
    std::filesystem::path src = std::filesystem::path(IDLEFACTORY_ASSETS).parent_path() / "src";
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        for (const std::regex* re : {&byName, &byType, &byClass})
            for (std::sregex_iterator it(s.begin(), s.end(), *re), end; it != end; ++it) names.insert((*it)[1]);
    }
    // The generic parts of every window are no windows of their own.
    for (const char* base : {"BaseWindow", "TipInfoWindow", "T"}) names.erase(base);
    return names;
}

TEST(WindowCatalogue, NamesEveryWindowTheCodeOpensAndNoOther) {
    std::set<std::string> inCode = WindowsNamedInTheCode();
    std::set<std::string> listed(WindowCatalogue().begin(), WindowCatalogue().end());
    for (const auto& name : inCode) EXPECT_TRUE(listed.count(name)) << name << " is opened but not in the catalogue";
    for (const auto& name : listed) EXPECT_TRUE(inCode.count(name)) << name << " is listed but never opened";
    EXPECT_EQ(listed.size(), WindowCatalogue().size()) << "a window is listed twice";
}

}  // namespace

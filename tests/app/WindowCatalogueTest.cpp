// The catalogue of windows that the data check holds to their templates names exactly
// the windows the code opens, so a new window cannot slip past the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <sstream>

#include "engine/templates/ComponentRegistry.h"
#include "ui/UiComponents.h"
#include "ui/WindowCatalogue.h"

namespace {

bool StartsWith(const std::string& s, std::size_t at, const char* prefix) {
    return s.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}
bool EndsBefore(const std::string& s, std::size_t at, const char* suffix) {
    std::size_t n = std::char_traits<char>::length(suffix);
    return at >= n && s.compare(at - n, n, suffix) == 0;
}

// Window names in the code: string literals that are a window's name (the code opens
// windows by name through several helpers), and the window classes reached by type
// (OpenWindow<T>, T::Instance(), T::OpenWindow(...)).
std::set<std::string> WindowsNamedInTheCode() {
    std::set<std::string> names;
    std::filesystem::path src = std::filesystem::path(IDLEFACTORY_ASSETS).parent_path() / "src";
    auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::size_t i = 0; i < s.size();) {
            if (!ident(s[i]) || (i > 0 && ident(s[i - 1]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < s.size() && ident(s[end])) ++end;
            std::string word = s.substr(i, end - i);
            bool window = word.size() > 6 && word.compare(word.size() - 6, 6, "Window") == 0 &&
                          std::isupper(static_cast<unsigned char>(word[0])) &&
                          word.find('_') == std::string::npos;
            if (window) {
                bool literal = i > 0 && s[i - 1] == '"' && end < s.size() && s[end] == '"';
                bool byType = EndsBefore(s, i, "OpenWindow<") || EndsBefore(s, i, "CloseWindow<") ||
                              EndsBefore(s, i, "GetWindow<");
                bool byClass = StartsWith(s, end, "::Instance(") || StartsWith(s, end, "::OpenWindow(");
                if (literal || byType || byClass) names.insert(word);
            }
            i = end;
        }
    }
    // The generic parts of every window are no windows of their own.
    for (const char* base : {"BaseWindow", "TipInfoWindow"}) names.erase(base);
    return names;
}

TEST(WindowCatalogue, NamesEveryWindowTheCodeOpensAndNoOther) {
    std::set<std::string> inCode = WindowsNamedInTheCode();
    std::set<std::string> listed(WindowCatalogue().begin(), WindowCatalogue().end());
    for (const auto& name : inCode) EXPECT_TRUE(listed.count(name)) << name << " is opened but not in the catalogue";
    for (const auto& name : listed) EXPECT_TRUE(inCode.count(name)) << name << " is listed but never opened";
    EXPECT_EQ(listed.size(), WindowCatalogue().size()) << "a window is listed twice";
}

// The same list makes the window classes known to templates: a listed window can be built.
TEST(WindowCatalogue, EveryListedWindowIsAKindTemplatesCanName) {
    RegisterUiComponents();
    for (const auto& name : WindowCatalogue())
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name << " is listed but cannot be built";
}

}  // namespace

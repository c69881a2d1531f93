#include "app/PageOptions.h"

#include <functional>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// As a form encodes it: "+" a space, "%XX" a byte; a "%" without two hex digits is itself.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The command line's parser reports on stderr; here its words become the note's.
class CaptureStderr {
public:
    CaptureStderr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CaptureStderr() { std::cerr.rdbuf(old_); }
    CaptureStderr(const CaptureStderr&) = delete;
    CaptureStderr& operator=(const CaptureStderr&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* old_;
};

// "idlefactory: --seed: … (see --help)\n" → "--seed: …".
std::string Reason(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::string_view head = "idlefactory: ";
    if (text.rfind(head, 0) == 0) text.erase(0, head.size());
    std::string_view tail = " (see --help)";
    if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
        text.erase(text.size() - tail.size());
    return text;
}

struct PageOption {
    std::string_view name;  // as in the address, and after "--" on the command line
    std::function<void(const Options& parsed, Options& out)> take;
};

const std::vector<PageOption>& PageOptionsTable() {
    static const std::vector<PageOption> table = {
        {"seed", [](const Options& p, Options& o) { o.seed = p.seed; }},
        {"ads", [](const Options& p, Options& o) { o.ads = p.ads; }},
        {"log-level", [](const Options& p, Options& o) { o.logLevel = p.logLevel; }},
    };
    return table;
}

}  // namespace

std::vector<PageOptionNote> ApplyPageQuery(std::string_view query, Options& out) {
    std::vector<PageOptionNote> notes;
    std::size_t from = 0;
    while (from <= query.size()) {
        std::size_t end = query.find('&', from);
        if (end == std::string_view::npos) end = query.size();
        std::string_view pair = query.substr(from, end - from);
        from = end + 1;
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        std::string name = Decode(pair.substr(0, eq));
        const PageOption* option = nullptr;
        for (const PageOption& o : PageOptionsTable())
            if (o.name == name) option = &o;
        if (!option) {
            // Addresses pick up words of their own on the way (a campaign's, a share's).
            notes.push_back({false, fmt::format("The address's \"{}\" is no game option; it is left alone", name)});
            continue;
        }
        if (eq == std::string_view::npos) {
            notes.push_back({true, fmt::format("The address's {} is not used: it has no value", name)});
            continue;
        }
        std::string value = Decode(pair.substr(eq + 1));
        // One word, so that a value that looks like an option ("--help") is only a value.
        std::string word = "--" + name + "=" + value;
        char program[] = "idlefactory";
        char* argv[] = {program, word.data(), nullptr};
        Options parsed;
        std::optional<int> code;
        std::string said;
        {
            CaptureStderr capture;
            code = ParseOptions(2, argv, parsed);
            said = capture.Text();
        }
        if (code) {
            notes.push_back({true, fmt::format("The address's {}={} is not used: {}", name, value, Reason(said))});
            continue;
        }
        option->take(parsed, out);
    }
    return notes;
}

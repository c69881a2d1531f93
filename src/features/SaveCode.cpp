/*
 * Turns a game's stored values into a line of text and back. Encode runs ValuesText, Pack and
 * Base64Url in turn, with a length and a checksum put before the packed bytes. Decode undoes these
 * steps in reverse and stops at the first check that fails, with a message for that case. The
 * writing and reading functions mirror each other byte for byte, so a change to one side needs its
 * match on the other, and would also change how codes already handed out are read.
 */
#include "features/SaveCode.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "features/SaveFormat.h"

namespace SaveCode {
namespace {

// Decode reads the version from the third character on, so a prefix of another length needs a
// change there too.
constexpr const char* kPrefix = "IF";
// The first version that had codes; earlier stores were never exported.
constexpr int kFirstCodeVersion = 2;
// Far above any game's values (a late game's text is some tens of kilobytes).
constexpr std::size_t kMaxRaw = 4 * 1024 * 1024;
// A match costs at least two offset bytes, and the hash in Pack covers four bytes, so shorter
// matches are not looked for.
constexpr std::size_t kMinMatch = 4;
// The largest distance that fits the two offset bytes.
constexpr std::size_t kMaxOffset = 65535;
// Keeps the one-character count printable: '0' + 63 is 'o'.
constexpr std::size_t kMaxShared = 63;

// Writes n as bytes of 255 and a last one below 255, which ends the number. 285 becomes 255, 30,
// and 255 becomes 255, 0.
void PutLength(std::string& out, std::size_t n) {
    for (; n >= 255; n -= 255) out.push_back(static_cast<char>(255));
    out.push_back(static_cast<char>(n));
}

// Takes newlines and tabs out of keys and strings, since ValuesText uses them to end lines and to
// part key from value. The backslash is doubled so that Unescape can tell the cases apart.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out.push_back(c);
    }
    return out;
}

// Refuses a lone backslash at the end and escapes that Escape does not write.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (++i == text.size()) return false;
        if (text[i] == '\\') out.push_back('\\');
        else if (text[i] == 'n') out.push_back('\n');
        else if (text[i] == 't') out.push_back('\t');
        else return false;
    }
    return true;
}

// Writes the clock line, then one line per key: shared length, rest of the key, tab, type letter,
// value. After "gold_1", the key "gold_2" with the int 7 becomes "52", a tab and "i7": five
// characters shared, then the "2". The map's sorted order puts similar keys next to each other.
std::string ValuesText(const Contents& c) {
    std::string raw = fmt::format("clock {}\n", c.clockMicros);
    std::string previous;
    for (const auto& [key, value] : c.values) {
        std::string k = Escape(key);
        std::size_t shared = 0;
        while (shared < kMaxShared && shared < k.size() && shared < previous.size() && k[shared] == previous[shared])
            ++shared;
        raw.push_back(static_cast<char>('0' + shared));
        raw += k.substr(shared);
        raw.push_back('\t');
        if (auto* i = std::get_if<int>(&value)) raw += fmt::format("i{}", *i);
        else if (auto* f = std::get_if<float>(&value)) raw += fmt::format("f{:.9g}", *f);
        else raw += "s" + Escape(std::get<std::string>(value));
        raw.push_back('\n');
        // The shared length counts escaped characters, so the escaped key is what the next one is
        // compared with.
        previous = std::move(k);
    }
    return raw;
}

// Accepts a text that is a number from end to end: empty text, "12x" and values too large for T
// fail.
template <class T>
bool WholeNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Reads the lines of ValuesText and gives up at the first malformed one. By then c may be partly
// filled, so a caller must drop it on false, as Decode does.
bool ParseValuesText(const std::string& raw, Contents& c) {
    std::size_t pos = 0;
    auto line = [&](std::string& out) {
        std::size_t e = raw.find('\n', pos);
        // Each line needs its newline, so a last line without one is refused.
        if (e == std::string::npos) return false;
        out = raw.substr(pos, e - pos);
        pos = e + 1;
        return true;
    };
    std::string l;
    if (!line(l) || l.rfind("clock ", 0) != 0 || !WholeNumber(l.substr(6), c.clockMicros)) return false;
    std::string previous;
    while (pos < raw.size()) {
        if (!line(l)) return false;
        std::size_t tab = l.find('\t');
        // Escaped keys hold no tab, so the first one ends the key. At least the type letter must
        // follow; a string's text may be empty after it.
        if (l.empty() || tab == std::string::npos || tab + 1 >= l.size()) return false;
        std::size_t shared = static_cast<unsigned char>(l[0]) - static_cast<unsigned char>('0');
        // The count may not reach past the key before, which is empty on the first line. A tab in
        // first place also fails here, so tab - 1 below cannot wrap.
        if (l[0] < '0' || shared > kMaxShared || shared > previous.size()) return false;
        // The parts are joined before unescaping because the shared length may split an escape in
        // two.
        std::string escapedKey = previous.substr(0, shared) + l.substr(1, tab - 1);
        std::string key, text = l.substr(tab + 2);
        if (!Unescape(escapedKey, key) || key.empty() || c.values.count(key)) return false;
        char kind = l[tab + 1];
        if (kind == 'i') {
            int v = 0;
            if (!WholeNumber(text, v)) return false;
            c.values[key] = v;
        } else if (kind == 'f') {
            char* end = nullptr;
            float v = std::strtof(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size()) return false;
            c.values[key] = v;
        } else if (kind == 's') {
            std::string v;
            if (!Unescape(text, v)) return false;
            c.values[key] = std::move(v);
        } else {
            return false;
        }
        previous = std::move(escapedKey);
    }
    return true;
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// Does not check the range: the caller makes sure that four bytes exist from at on, as Decode does
// by asking for eight first.
std::uint32_t GetU32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

}  // namespace

std::string Pack(const std::string& raw) {
    // LZ77 in the shape of LZ4's blocks: a token (literal count, match length - 4 in its
    // two halves, 15 meaning more bytes follow), the literals, a two-byte offset and the
    // rest of the match length. The last sequence has literals only.
    std::string out;
    // The longest of the last few matches of the next four bytes (a hash chain): the keys
    // repeat with small differences, and the nearest match is seldom the longest.
    constexpr int kTries = 32;
    // head holds the latest position for each 12-bit hash, and chain[i] the position before i with
    // the same hash; -1 ends a chain.
    std::array<std::int64_t, 1 << 12> head;
    head.fill(-1);
    std::vector<std::int64_t> chain(raw.size(), -1);
    auto hash = [&](std::size_t i) {
        std::uint32_t v;
        std::memcpy(&v, raw.data() + i, 4);
        return (v * 2654435761u) >> 20;
    };
    auto insert = [&](std::size_t i) {
        std::uint32_t h = hash(i);
        chain[i] = head[h];
        head[h] = static_cast<std::int64_t>(i);
    };
    std::size_t anchor = 0, i = 0;
    const std::size_t n = raw.size();
    auto emit = [&](std::size_t literals, std::size_t matchLen, std::size_t offset) {
        // The last sequence passes a match length of 0, which must not wrap when 4 is taken off.
        std::size_t ml = matchLen >= kMinMatch ? matchLen - kMinMatch : 0;
        out.push_back(static_cast<char>(((literals < 15 ? literals : 15) << 4) | (ml < 15 ? ml : 15)));
        // 15 in the token announces more bytes even when nothing is left over: exactly 15 literals
        // add a single 0.
        if (literals >= 15) PutLength(out, literals - 15);
        out.append(raw, anchor, literals);
        if (matchLen == 0) return;
        out.push_back(static_cast<char>(offset & 0xff));
        out.push_back(static_cast<char>(offset >> 8));
        if (ml >= 15) PutLength(out, ml - 15);
    };
    while (i + kMinMatch <= n) {
        std::size_t bestLen = 0, bestFrom = 0;
        std::int64_t cand = head[hash(i)];
        // A chain runs from near to far, so the first candidate out of reach ends the search.
        // Equal hashes do not prove equal bytes; the loop below compares them.
        for (int t = 0; t < kTries && cand >= 0 && i - static_cast<std::size_t>(cand) <= kMaxOffset; ++t) {
            std::size_t from = static_cast<std::size_t>(cand), len = 0;
            while (i + len < n && raw[from + len] == raw[i + len]) ++len;
            // On equal length the nearer match stays. A match may run past i into the bytes it is
            // producing: for eight times "a", one literal is followed by a match of 7 at offset 1.
            if (len > bestLen) {
                bestLen = len;
                bestFrom = from;
            }
            cand = chain[from];
        }
        if (bestLen >= kMinMatch) {
            emit(i - anchor, bestLen, i - bestFrom);
            // Positions inside the match are entered too, so later text can match from there. The
            // bound keeps hash from reading past the end.
            for (std::size_t k = 0; k < bestLen && i + k + kMinMatch <= n; ++k) insert(i + k);
            i += bestLen;
            anchor = i;
            continue;
        }
        insert(i);
        ++i;
    }
    // Written even when no literals are left, because Unpack finishes after a literal run. Empty
    // input thus packs to one 0 byte.
    emit(n - anchor, 0, 0);
    return out;
}

// Rebuilds the text sequence by sequence. Lengths are checked against the remaining input and
// maxSize before anything is copied, so malformed input gives nullopt and the output stays within
// maxSize.
std::optional<std::string> Unpack(const std::string& packed, std::size_t maxSize) {
    std::string out;
    std::size_t i = 0;
    auto length = [&](std::size_t base, std::size_t& len) {
        // Below 15 the token holds the whole length. 15 followed by 255 and 30 gives 300.
        len = base;
        if (base != 15) return true;
        for (;;) {
            if (i >= packed.size()) return false;
            unsigned char b = static_cast<unsigned char>(packed[i++]);
            len += b;
            if (len > maxSize) return false;
            if (b != 255) return true;
        }
    };
    while (i < packed.size()) {
        unsigned char token = static_cast<unsigned char>(packed[i++]);
        std::size_t literals = 0, ml = 0;
        if (!length(token >> 4, literals) || literals > packed.size() - i || out.size() + literals > maxSize)
            return std::nullopt;
        out.append(packed, i, literals);
        i += literals;
        if (i == packed.size()) return out;
        if (packed.size() - i < 2) return std::nullopt;
        std::size_t offset = static_cast<unsigned char>(packed[i]) | (static_cast<std::size_t>(static_cast<unsigned char>(packed[i + 1])) << 8);
        i += 2;
        if (!length(token & 15, ml)) return std::nullopt;
        ml += kMinMatch;
        // An offset of 0 or one before the start of the output points at no byte written yet.
        if (offset == 0 || offset > out.size() || out.size() + ml > maxSize) return std::nullopt;
        std::size_t from = out.size() - offset;
        // Copied byte by byte, since the source may overlap what is being written: "a" with offset
        // 1 and length 7 grows to eight.
        for (std::size_t k = 0; k < ml; ++k) out.push_back(out[from + k]);
    }
    // A block always ends with its literal sequence.
    return packed.empty() ? std::optional<std::string>(out) : std::nullopt;
}

// The usual reflected CRC-32, a byte at a time. The table is built on the first call and shared by
// later ones.
std::uint32_t Crc32(const std::string& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Base64Url(const std::string& bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 63]);
        }
    }
    // One to four bits may be left; zeros fill them up to a character. The byte 0xFF becomes "_w":
    // 63, then its last two bits as 48.
    if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
    return out;
}

std::optional<std::string> FromBase64Url(const std::string& text) {
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        int v = ch >= 'A' && ch <= 'Z'   ? ch - 'A'
                : ch >= 'a' && ch <= 'z' ? ch - 'a' + 26
                : ch >= '0' && ch <= '9' ? ch - '0' + 52
                : ch == '-'              ? 62
                : ch == '_'              ? 63
                                         : -1;
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    // Left-over bits of a cut code are dropped: the length in the header tells it was cut.
    return out;
}

// The checksum covers the packed body, so Decode can test it before unpacking.
std::string Encode(const Contents& contents) {
    std::string body = Pack(ValuesText(contents));
    std::string data;
    PutU32(data, static_cast<std::uint32_t>(body.size()));
    PutU32(data, Crc32(body));
    data += body;
    return fmt::format("{}{}-{}", kPrefix, contents.version, Base64Url(data));
}

std::optional<Contents> Decode(const std::string& code, std::string& error) {
    std::string text;
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c))) text.push_back(c);
    std::size_t dash = text.find('-');
    int version = 0;
    // The prefix and the dash are tested first, so the dash is at 2 or later when the version is
    // cut out. The first dash counts, as the data may hold more.
    if (text.rfind(kPrefix, 0) != 0 || dash == std::string::npos || !WholeNumber(text.substr(2, dash - 2), version) ||
        version < kFirstCodeVersion) {
        error = NOT_A_CODE;
        return std::nullopt;
    }
    if (version > SaveFormat::CURRENT_VERSION) {
        error = NEWER_VERSION;
        return std::nullopt;
    }
    auto data = FromBase64Url(text.substr(dash + 1));
    if (!data) {
        error = NOT_A_CODE;
        return std::nullopt;
    }
    // Too few bytes means a cut code and gets its own message; too many fall through to DAMAGED
    // below.
    if (data->size() < 8 || data->size() - 8 < GetU32(*data, 0)) {
        error = CUT_SHORT;
        return std::nullopt;
    }
    std::string body = data->substr(8);
    Contents c;
    c.version = version;
    std::optional<std::string> raw;
    // The order matters: length and checksum are settled before Unpack runs, and raw is filled
    // before it is parsed.
    if (body.size() != GetU32(*data, 0) || Crc32(body) != GetU32(*data, 4) || !(raw = Unpack(body, kMaxRaw)) ||
        !ParseValuesText(*raw, c)) {
        error = DAMAGED;
        return std::nullopt;
    }
    return c;
}

}  // namespace SaveCode

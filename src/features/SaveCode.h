#pragma once
// The progress code: the stored values of a game as text a player can copy into a chat or
// a mail and paste back, on the desktop or in the browser alike.
//
//   IF<version>-<data>
//
// <version> is the save format version (SaveFormat) the values are in; <data> is
// base64url without padding (letters, digits, '-' and '_') of: the length of the body
// (4 bytes, big-endian), the CRC-32 of the body (4 bytes), and the body, which is the
// values' text packed with a small LZ77 coder (the same code on every build: the browser
// has no zlib). White space inside a pasted code is ignored, so a mail that wraps it does
// no harm.
//
// The values' text is one line per key, sorted; each key is written as the length it
// shares with the key before it (one character) and the rest. The first line holds the
// clock's latest reading at the export.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/SaveSchema.h"

namespace SaveCode {

struct Contents {
    int version = 0;
    // The clock's latest reading when the code was made, in microseconds since 1970.
    std::int64_t clockMicros = 0;
    std::map<std::string, SaveSchema::Value> values;
};

// Why a text is not a usable code (messages a player reads).
inline const std::string NOT_A_CODE = "This is not a progress code of this game";
inline const std::string CUT_SHORT = "This code is cut short: copy all of it and try again";
inline const std::string DAMAGED = "This code is damaged: its checksum does not match";
inline const std::string NEWER_VERSION = "This code was made by a newer version of the game";

std::string Encode(const Contents& contents);
// Reads a code made by Encode of this version or an earlier one. Checks the form, the
// length, the checksum and the version; not the values (see SaveTransfer). On failure,
// error holds one of the messages above.
std::optional<Contents> Decode(const std::string& code, std::string& error);

// The building blocks, shared with the tests.
std::string Pack(const std::string& raw);
std::optional<std::string> Unpack(const std::string& packed, std::size_t maxSize);
std::uint32_t Crc32(const std::string& bytes);
std::string Base64Url(const std::string& bytes);
std::optional<std::string> FromBase64Url(const std::string& text);

}  // namespace SaveCode

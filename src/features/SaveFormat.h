#pragma once
// The format version of the progress store and the steps that bring an older store up to
// date. The version is the store file's own header field (PRAGMA user_version): it travels
// with the file into every copy and backup, no game key can collide with it, and it can be
// read, and a newer store refused, before anything is written to the file.
//
// Version 1 is the store as the game wrote it before it recorded a version (the header
// field reads 0 there); its keys are the keys of today. Each step takes a store from one
// version to the next, in memory, and the new version is committed with the changes.
#include <string>

namespace engine {
class PrefStore;
}

namespace SaveFormat {

// The version this game writes.
inline constexpr int CURRENT_VERSION = 2;
// The version of a store that records none.
inline constexpr int UNVERSIONED = 1;

// Shown, and the game does not start, when the store is of a newer version; the store is
// left as it is.
inline const std::string NEWER_STORE_MESSAGE = "This save was made by a newer version of the game";

// The version a store holds (UNVERSIONED for one that records none).
int VersionOf(const engine::PrefStore& store);
// Applies every step from the store's version up to CURRENT_VERSION and records it. False
// (the store unchanged) when the store is newer than this game.
bool Migrate(engine::PrefStore& store);

}  // namespace SaveFormat

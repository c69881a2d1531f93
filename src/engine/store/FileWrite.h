#pragma once
// Writing files without surprises. Files the game keeps in its own folder are opened
// without following a symbolic link, so that a link planted there never redirects a
// write (or a truncation) to a file elsewhere. Every write and every close is checked,
// so that a full disk is a failure with its reason, not a silently short file.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Opens the regular file at path for writing (creating it with mode 0644 when needed);
// extraFlags adds O_APPEND or O_TRUNC. A symbolic link, a folder or anything else than a
// regular file at path is refused. Returns the descriptor, or -1 with error saying why.
int OpenOwnFile(const std::filesystem::path& path, int extraFlags, std::string& error);

// Writes all of data to fd, however many calls the system needs. False with the reason.
bool WriteAll(int fd, std::string_view data, std::string& error);

// Closes fd; false with the reason when the system reports that earlier writes failed.
bool CloseChecked(int fd, std::string& error);

// Replaces the file at path by data as a whole: written under a temporary name in the
// same folder and renamed over it, so that a failure leaves the old file (or none), never
// a partial one. A path that names an existing device or pipe (/dev/full, /dev/stdout)
// cannot be replaced and is written directly, with the same checks. A symbolic link given
// here is the caller's choice and is followed.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view data, std::string& error);

}  // namespace engine

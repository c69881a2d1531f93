/*
 * Appends JSON lines to one file through a descriptor that is opened by the first append and then
 * kept. Each append opens the file if needed, rotates it when the line would pass the bound, and
 * writes. A failed open or write ends in Fail, which closes the descriptor and makes later appends
 * return at once.
 */
#include "sdk/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/store/FileWrite.h"

namespace fs = std::filesystem;

namespace services {

JsonLinesFile::JsonLinesFile(fs::path path, std::string what, std::uintmax_t maxBytes)
    : path_(std::move(path)), what_(std::move(what)), maxBytes_(maxBytes) {}

JsonLinesFile::~JsonLinesFile() { CloseFile(); }

void JsonLinesFile::CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool JsonLinesFile::Open(int extraFlags) {
    if (fd_ >= 0) return true;
    std::error_code ec;
    fs::path folder = path_.parent_path();
    // A bare file name has an empty parent path and means the current directory, so there is no
    // folder to check.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        Fail("the folder does not exist");
        return false;
    }
    std::string why;
    fd_ = engine::OpenOwnFile(path_, O_APPEND | extraFlags, why);
    if (fd_ < 0) {
        Fail(why);
        return false;
    }
    // Text left by an earlier run counts towards the bound; after O_TRUNC the length read here is
    // 0.
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    return true;
}

bool JsonLinesFile::Rotate() {
    // Open returns at once while a descriptor is held, so without this close the lines would go on
    // into the renamed file.
    CloseFile();
    fs::path old = path_;
    old += ".1";
    std::error_code ec;
    fs::rename(path_, old, ec);
    size_ = 0;
    // Could not move it aside: start over in place rather than grow without bound.
    return Open(ec ? O_TRUNC : 0);
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (failed_) return;
    // Text from outside services may not be valid UTF-8; write it with replacements.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    if (!Open()) return;
    // With a bound of 100 and 90 bytes present, a 20-byte line rotates first. An empty file takes
    // a line of any length, as rotating would gain no room.
    if (size_ > 0 && size_ + text.size() > maxBytes_ && !Rotate()) return;
    if (std::string why; !engine::WriteAll(fd_, text, why)) {
        Fail(why);
        return;
    }
    size_ += text.size();
}

void JsonLinesFile::Fail(const std::string& reason) {
    failed_ = true;
    CloseFile();
    engine::Log::Error("Cannot write " + what_ + " to " + path_.string() + " (" + reason +
                       "); further " + what_ + " are dropped");
}

}  // namespace services

/*
 * Appends JSON lines to a file that is opened on the first write, with a running byte count that
 * decides when to rotate. A failure to open or write goes through Fail, which sets a lasting flag
 * that makes later Append calls return at once.
 */
#include "sdk/JsonLinesFile.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace services {

JsonLinesFile::JsonLinesFile(fs::path path, std::string what, std::uintmax_t maxBytes)
    : path_(std::move(path)), what_(std::move(what)), maxBytes_(maxBytes) {}

bool JsonLinesFile::Open() {
    if (out_.is_open()) return true;
    std::error_code ec;
    fs::path folder = path_.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        Fail("the folder does not exist");
        return false;
    }
    if (fs::is_directory(path_, ec)) {
        Fail("it is a folder");
        return false;
    }
    errno = 0;
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        Fail(errno ? std::strerror(errno) : "it cannot be opened");
        return false;
    }
    // Append mode keeps lines from earlier runs, so the count must start from the size on disk for
    // the bound to cover them.
    auto existing = fs::file_size(path_, ec);
    size_ = ec ? 0 : existing;
    return true;
}

void JsonLinesFile::Rotate() {
    // Closed first because some platforms refuse to rename an open file; Append reopens it
    // afterwards.
    out_.close();
    fs::path old = path_;
    old += ".1";
    std::error_code ec;
    fs::rename(path_, old, ec);
    if (ec) {
        // Could not move it aside: start over in place rather than grow without bound.
        fs::resize_file(path_, 0, ec);
    }
    size_ = 0;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (failed_) return;
    // Text from outside services may not be valid UTF-8; write it with replacements.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    if (!Open()) return;
    // With a bound of 100, a file of 90 bytes rotates before a 20-byte line, while 80 plus 20
    // still fits. The size_ > 0 test lets a line longer than the bound go into an empty file
    // instead of rotating for nothing.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        Rotate();
        if (!Open()) return;
    }
    // Cleared so that a code left by an earlier call is not reported as the reason for this write.
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (!out_) {
        Fail(errno ? std::strerror(errno) : "the write failed");
        return;
    }
    size_ += text.size();
}

void JsonLinesFile::Fail(const std::string& reason) {
    failed_ = true;
    if (out_.is_open()) out_.close();
    engine::Log::Error("Cannot write " + what_ + " to " + path_.string() + " (" + reason +
                       "); further " + what_ + " are dropped");
}

}  // namespace services

#pragma once
// An append-only file of JSON lines with a size bound: once it would grow past the bound
// it is renamed to "<name>.1" (replacing the previous one) and a new file is started, so
// at most about twice the bound stays on disk. Every line is written as it comes.
// A file that cannot be written never stops the game: one error line names the file and
// the reason, and later lines are dropped. A symbolic link in the file's place is such a
// file: it is never followed, so events cannot be appended to a file elsewhere.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 4u * 1024u * 1024u;

    // what names the contents in the error line ("analytics events").
    JsonLinesFile(std::filesystem::path path, std::string what, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Objects keep the order their members were given in.
    void Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& Path() const { return path_; }
    // True once writing has failed; from then on lines are dropped.
    bool Dropping() const { return failed_; }

private:
    bool Open(int extraFlags = 0);
    bool Rotate();
    void CloseFile();
    void Fail(const std::string& reason);

    std::filesystem::path path_;
    std::string what_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace services

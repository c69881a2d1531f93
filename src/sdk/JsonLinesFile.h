#pragma once
// An append-only file of JSON lines with a size bound: once it would grow past the bound
// it is renamed to "<name>.1" (replacing the previous one) and a new file is started, so
// at most about twice the bound stays on disk. Every line is flushed as it is written.
// A file that cannot be written never stops the game: one error line names the file and
// the reason, and later lines are dropped.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 4u * 1024u * 1024u;

    // what names the contents in the error line ("analytics events").
    JsonLinesFile(std::filesystem::path path, std::string what, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    // Objects keep the order their members were given in.
    void Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& Path() const { return path_; }
    // True once writing has failed; from then on lines are dropped.
    bool Dropping() const { return failed_; }

private:
    bool Open();
    void Rotate();
    void Fail(const std::string& reason);

    std::filesystem::path path_;
    std::string what_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace services

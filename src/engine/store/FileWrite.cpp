/*
 * Puts bytes on disk through raw POSIX descriptors and reports each failure as a short reason in
 * error, which stays untouched on success. A caller can open a file itself, feed it through the
 * write loop and close it with a check, or hand over the whole content at once. The whole-file
 * path reuses that same loop and checked close for both its direct and its temporary-file branch.
 */
#include "engine/store/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

int OpenOwnFile(const fs::path& path, int extraFlags, std::string& error) {
    // O_NONBLOCK: a pipe put in the file's place must not hang the game until someone reads.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | extraFlags, 0644);
    if (fd < 0) {
        // Saved first, since the is_symlink call below may overwrite errno.
        int err = errno;
        std::error_code ec;
        if (err == ELOOP && fs::is_symlink(path, ec))
            error = "it is a symbolic link, which the game does not follow";
        else if (err == EISDIR)
            error = "it is a folder";
        else
            error = std::strerror(err);
        return -1;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the answer holds for the very file that will be
    // written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        // Without this exit, a zero result would leave data unchanged and loop for ever.
        if (n == 0) {
            error = "the system wrote nothing";
            return false;
        }
        // A short write is normal: if 4 of 10 bytes went out, the next turn offers the remaining
        // 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool CloseChecked(int fd, std::string& error) {
    if (::close(fd) != 0 && errno != EINTR) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool WriteWholeFile(const fs::path& given, std::string_view data, std::string& error) {
    std::error_code ec;
    fs::path path = given;
    if (fs::is_symlink(given, ec)) {
        // Resolved up front because rename would otherwise replace the link itself, not its
        // target.
        path = fs::canonical(given, ec);
        if (ec) {
            error = "it is a symbolic link to nowhere";
            return false;
        }
    }
    auto status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        error = "it is a folder";
        return false;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        bool ok = WriteAll(fd, data, error);
        std::string closeError;
        // The descriptor is closed even after a failed write, whose reason is then kept over the
        // close's.
        if (!CloseChecked(fd, closeError) && ok) {
            error = closeError;
            ok = false;
        }
        return ok;
    }

    fs::path folder = path.parent_path();
    // For "saves/a.txt" this gives "saves/.a.txt.XXXXXX"; mkstemp fills in the X's in place, so
    // temp then holds the real name.
    std::string temp = ((folder.empty() ? fs::path(".") : folder) / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; the result is an ordinary file like any other.
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, data, error);
    std::string closeError;
    if (!CloseChecked(fd, closeError) && ok) {
        error = closeError;
        ok = false;
    }
    if (ok) {
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            error = std::strerror(errno);
            ok = false;
        }
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace engine

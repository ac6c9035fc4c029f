#pragma once
// A file opened for reading (close-on-exec), closed when the object goes, and what fstat
// says of the open file. error() is the errno of a failed open or fstat, 0 when both worked.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

class ReadOnlyFile {
public:
    // `flags` are added to O_RDONLY | O_CLOEXEC (O_NONBLOCK, say).
    explicit ReadOnlyFile(const std::filesystem::path& path, int flags = 0)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags)) {
        if (fd_ < 0) {
            error_ = errno;
        } else if (::fstat(fd_, &info_) != 0) {
            error_ = errno;
        }
    }
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    const struct stat& info() const { return info_; }
    bool isDirectory() const { return S_ISDIR(info_.st_mode); }
    bool isRegular() const { return S_ISREG(info_.st_mode); }

private:
    int fd_;
    int error_ = 0;
    struct stat info_ {};
};

}  // namespace engine

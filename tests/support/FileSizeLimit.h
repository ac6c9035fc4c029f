#pragma once
// The stand-in for a full disk: while a ScopedFileSizeLimit lives, no file this process
// writes may grow past the given size (RLIMIT_FSIZE), and SIGXFSZ is ignored, so a write
// past the limit fails with EFBIG instead of ending the process. Pipes (the test output)
// are not affected.

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace testsupport {

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) throw std::runtime_error("getrlimit failed");
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace testsupport

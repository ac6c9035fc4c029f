#include "engine/platform/Md5.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/platform/IOException.h"
#include "engine/platform/ReadOnlyFile.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

struct CtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxDeleter>;

// The digest's implementation, looked up once for the process and kept to its end (the
// library's own clean-up at exit releases it): handing EVP_md5() to each context makes the
// library look it up again for every digest.
const EVP_MD* Md5Digest() {
    static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return digest;
}

Ctx NewContext() {
    Ctx ctx(EVP_MD_CTX_new());
    const EVP_MD* digest = Md5Digest();
    if (!ctx || !digest || EVP_DigestInit_ex(ctx.get(), digest, nullptr) != 1)
        throw lang::InvalidOperationException("MD5 is not available from the crypto library.");
    return ctx;
}

std::string Finish(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &len) != 1)
        throw lang::InvalidOperationException("MD5 digest failed.");
    static const char* hex = "0123456789abcdef";
    std::string out(static_cast<size_t>(len) * 2, '0');
    for (unsigned int i = 0; i < len; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string Md5::Of(const void* data, size_t size) {
    Ctx ctx = NewContext();
    if (size > 0 && EVP_DigestUpdate(ctx.get(), data, size) != 1)
        throw lang::InvalidOperationException("MD5 digest failed.");
    return Finish(ctx.get());
}

std::string Md5::OfFile(const std::filesystem::path& path) {
    // Opened without blocking, so that a pipe is refused at once instead of waiting for a writer.
    const ReadOnlyFile file(path, O_NONBLOCK);
    if (file.error() != 0) throw IOException("Cannot hash '" + path.string() + "': " + std::strerror(file.error()));
    if (file.isDirectory()) throw IOException("Cannot hash '" + path.string() + "': it is a directory.");
    if (!file.isRegular()) throw IOException("Cannot hash '" + path.string() + "': not a regular file.");
    const int fd = file.fd();
    Ctx ctx = NewContext();
    std::vector<char> block(64 * 1024);
    while (true) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IOException("Cannot hash '" + path.string() + "': " + std::strerror(errno));
        }
        if (got == 0) break;
        if (EVP_DigestUpdate(ctx.get(), block.data(), static_cast<size_t>(got)) != 1)
            throw lang::InvalidOperationException("MD5 digest failed.");
    }
    return Finish(ctx.get());
}

}  // namespace engine

#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/platform/IOException.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

struct CtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxDeleter>;

Ctx NewContext() {
    Ctx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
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
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw IOException("Cannot hash '" + path.string() + "': it is a directory.");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("Cannot hash '" + path.string() + "': " + std::strerror(errno));
    Ctx ctx = NewContext();
    std::vector<char> block(64 * 1024);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), block.data(), static_cast<size_t>(got)) != 1)
            throw lang::InvalidOperationException("MD5 digest failed.");
    }
    if (in.bad()) throw IOException("Cannot hash '" + path.string() + "': read failed.");
    return Finish(ctx.get());
}

}  // namespace engine

#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (two per byte), through OpenSSL's EVP
// interface. Used to compare files and to derive identifiers, never for security.
// Safe from any thread (each call has its own digest context).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Md5 {
public:
    static std::string Of(const void* data, size_t size);
    static std::string Of(std::string_view bytes) { return Of(bytes.data(), bytes.size()); }
    static std::string Of(const std::vector<uint8_t>& bytes) { return Of(bytes.data(), bytes.size()); }
    // The digest of the file's bytes, read in blocks. Throws engine::IOException naming the
    // file when it cannot be opened or read, or is not a regular file (a directory, a pipe,
    // a device): nothing but a regular file is read, so a pipe never blocks the call.
    static std::string OfFile(const std::filesystem::path& path);
};

}  // namespace engine

/*
 * Maps a sprite's address to a texture or, failing that, to a placeholder colour. The constructor
 * makes the white texture and reads the manifest into files_ without loading a picture; Lookup
 * loads a picture on the first request for its address and keeps the outcome, good or bad, in
 * entries_. The textures belong both to this object and to the renderer it was given, so it must
 * be destroyed before that renderer.
 */
#include "present/SpriteTextures.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/LogConsole.h"

namespace present {
namespace {

// True when every pixel of an ARGB8888 surface has full alpha.
bool Opaque(const SDL_Surface& s) {
    // The pixels of such a surface may not be read without a lock. Answering false costs only the
    // faster unblended drawing, never a wrong picture.
    if (SDL_MUSTLOCK(&s)) return false;
    for (int y = 0; y < s.h; ++y) {
        // The pitch is in bytes and may exceed 4 * w, so each row is found from it and not from
        // the width.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) != 0xFFu) return false;
    }
    return true;
}

}  // namespace

SDL_Color SpriteTextures::PlaceholderColor(const std::string& address) {
    // FNV-1a of the address picks a hue; saturation and value stay mid so labels read.
    uint32_t h = 2166136261u;
    // Read as unsigned, so that bytes above 0x7F hash alike on platforms where char is signed.
    for (unsigned char c : address)
        h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360u);
    const float s = 0.55F, v = 0.8F;
    const float c = v * s;
    // HSV to RGB: c is the strongest channel, x the second, and m lifts all three. Hue 90 gives c
    // = 0.44, x = 0.22, m = 0.36, so r = 0.58, g = 0.8, b = 0.36, or bytes 148, 204, 92.
    const float x = c * (1.0F - std::abs(std::fmod(hue / 60.0F, 2.0F) - 1.0F));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) r = c, g = x;
    else if (hue < 120) r = x, g = c;
    else if (hue < 180) g = c, b = x;
    else if (hue < 240) g = x, b = c;
    else if (hue < 300) r = x, b = c;
    else r = c, b = x;
    auto byte = [m](float f) { return static_cast<uint8_t>((f + m) * 255.0F + 0.5F); };
    return SDL_Color{byte(r), byte(g), byte(b), 255};
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), folder_(std::move(artFolder)) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const uint32_t pixel = 0xFFFFFFFFu;
    if (white_ != nullptr) {
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    entries_.reserve(1024);
    const std::filesystem::path manifest = folder_ / "sprites.json";
    std::error_code ec;
    if (!std::filesystem::exists(manifest, ec)) return;
    try {
        std::ifstream in(manifest);
        const nlohmann::json j = nlohmann::json::parse(in);
        // {"sprites": {address: {"file": ...}}} or {address: {"file": ...}} or [{"address", "file"}].
        const nlohmann::json& list = j.is_object() && j.contains("sprites") ? j.at("sprites") : j;
        if (list.is_object()) {
            for (auto it = list.begin(); it != list.end(); ++it)
                files_[it.key()] = it->is_string() ? it->get<std::string>() : it->at("file").get<std::string>();
        } else if (list.is_array()) {
            for (const auto& row : list)
                files_[row.at("address").get<std::string>()] = row.at("file").get<std::string>();
        }
    } catch (const std::exception& e) {
        // Rows read before the fault are dropped too, so a broken manifest never leaves half of
        // the sprites with pictures.
        files_.clear();
        engine::Debug::LogError("present: the art manifest " + manifest.string() + " cannot be read (" + e.what() +
                                "); every sprite draws as a placeholder");
    }
}

SpriteTextures::~SpriteTextures() {
    for (auto& [address, entry] : entries_)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    if (white_ != nullptr) SDL_DestroyTexture(white_);
}

// Failures are cached like successes, so a missing file is tried and logged once. The returned
// reference stays valid while the object lives: entries_ never erases, and an unordered_map keeps
// its elements in place when it grows.
const SpriteTextures::Entry& SpriteTextures::Lookup(const std::string& address) {
    if (auto it = entries_.find(address); it != entries_.end()) return it->second;
    Entry e;
    e.placeholder = PlaceholderColor(address);
    if (auto f = files_.find(address); f != files_.end()) {
        const std::filesystem::path file = folder_ / f->second;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        // Opaque reads 32-bit pixels with alpha in the top byte, so whatever format the file had
        // is converted first.
        SDL_Surface* argb = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded != nullptr) SDL_FreeSurface(loaded);
        if (argb != nullptr) {
            e.opaque = Opaque(*argb);
            e.texture = SDL_CreateTextureFromSurface(renderer_, argb);
            SDL_FreeSurface(argb);
        }
        if (e.texture == nullptr)
            engine::Debug::LogWarning("present: the picture " + file.string() + " of sprite '" + address +
                                      "' cannot be loaded (" + IMG_GetError() + "); drawn as a placeholder");
        else {
            SDL_QueryTexture(e.texture, nullptr, nullptr, &e.width, &e.height);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    } else {
        engine::Debug::Log("present: sprite '" + address + "' has no picture; drawn as a placeholder");
    }
    return entries_.emplace(address, e).first->second;
}

}  // namespace present

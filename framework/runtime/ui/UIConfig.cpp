/*
 * Turns JSON texts into the two configuration assets and answers lookups on them. A UI
 * configuration goes first to a strict reader that walks the characters itself and returns null on
 * anything unusual; the JSON library then parses the same text from its start and reports the
 * errors. Both ways handle the layers before the pages, because a page may give its layer by name.
 * Reading fills only the lists: UIConfig::Find needs the dictionary from Init or SetConfigDic,
 * while the animation lookup searches its list directly.
 */
#include "framework/runtime/ui/UIConfig.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/FileSystem.h"
#include "lang/Exceptions.h"

namespace {

using Json = nlohmann::ordered_json;

Json Parse(const std::string& what, const std::string& text) {
    // The library's own exception is turned into a FormatException here, so a broken text and a
    // wrong field reach the caller as the same type.
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw lang::FormatException(what + " is not JSON: " + e.what());
    }
}

const Json& ArrayField(const Json& root, const char* key, const std::string& what) {
    // The checks run in this order because the constant operator[] must not be used with a key
    // that is absent. The returned reference points into `root`, which has to outlive it.
    if (!root.is_object() || !root.contains(key) || !root[key].is_array())
        throw lang::FormatException(what + ": \"" + key + "\" must be an array");
    return root[key];
}

bool Flag(const Json& e, const char* key, bool fallback, const std::string& where) {
    // Only a missing key gives the fallback; a key that is present with null or another type
    // throws. Callers check first that `e` is an object, since `contains` is simply false on other
    // values and would hide the error.
    if (!e.contains(key)) return fallback;
    if (!e[key].is_boolean()) throw lang::FormatException(where + "." + key + " must be true or false");
    return e[key].get<bool>();
}

int32_t Integer(const Json& e, const char* key, int32_t fallback, const std::string& where) {
    if (!e.contains(key)) return fallback;
    if (!e[key].is_number_integer()) throw lang::FormatException(where + "." + key + " must be an integer");
    return e[key].get<int32_t>();
}

std::string Text(const Json& e, const char* key, const std::string& where) {
    if (!e.contains(key) || !e[key].is_string())
        throw lang::FormatException(where + "." + key + " must be a text");
    return e[key].get<std::string>();
}

// The plain form the shipped configuration is written in, read without building a document:
// objects, arrays, texts without escapes (printable ASCII), integers of up to nine digits
// without a sign, true and false, each key of an entry at most once. A text in any other form,
// or one whose entries the checks of FromJson would refuse, is left to the full reader
// (nothing is returned), so the two give the same configuration or the full reader's error.
class PlainUIConfigReader {
public:
    // Only pointers into the text are kept, so the text must stay alive and unchanged until Read
    // returns. Read consumes the position and is meant for one call per reader.
    explicit PlainUIConfigReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    std::shared_ptr<UIConfig> Read(const std::string& name) {
        Raw raw;
        // The whole text is collected into `raw` before any entry is built, so "m_configs" may
        // stand before "m_layerDef" and its layer names still resolve.
        if (!Root(raw)) return nullptr;
        Space();
        // Anything but white space after the root object, or either array missing, goes to the
        // full reader.
        if (p_ != end_ || !raw.layers || !raw.pages) return nullptr;
        auto config = std::make_shared<UIConfig>(name);
        config->m_layerDef.reserve(raw.layerList.size());
        for (const RawLayer& e : raw.layerList) {
            if (!e.object || e.name.kind != Kind::Text || !FlagOr(e.multiPages, true) ||
                !FlagOr(e.ignoreLowLayerManage, false))
                return nullptr;
            UILayerSetting layer;
            // The collected texts are views into the source, so the name is copied for the asset
            // to own.
            layer.m_layerName = std::string(e.name.text);
            // The fallbacks here and for the pages below must equal those in FromJson; otherwise
            // the way a text is written would decide its defaults.
            layer.m_multiPages = FlagValue(e.multiPages, true);
            layer.m_ignoreLowLayerManage = FlagValue(e.ignoreLowLayerManage, false);
            config->m_layerDef.push_back(std::move(layer));
        }
        config->m_configs.reserve(raw.pageList.size());
        for (const RawPage& e : raw.pageList) {
            if (!e.object) return nullptr;
            auto info = std::make_shared<UIConfigInfo>();
            if (e.type.kind == Kind::Text) {
                if (!TryParseUIPageType(e.type.text, info->m_uiPageType)) return nullptr;
            } else if (e.type.kind == Kind::Number) {
                // The cast accepts any number, so EnumName afterwards decides whether it is a page
                // type that exists.
                info->m_uiPageType = static_cast<E_UIPageType>(e.type.number);
                if (EnumName(info->m_uiPageType) == nullptr) return nullptr;
            } else {
                return nullptr;
            }
            if (e.reference.kind != Kind::Text) return nullptr;
            info->m_pageReference = engine::AssetReference(std::string(e.reference.text));
            if (e.layer.kind == Kind::Text) {
                // This searches the layers already added to `config`, which is why the loop over
                // them comes first.
                info->m_layer = config->GetLayerByName(std::string(e.layer.text));
                if (info->m_layer < 0) return nullptr;
            } else if (e.layer.kind == Kind::Number) {
                info->m_layer = e.layer.number;
            } else {
                return nullptr;
            }
            // Only the upper bound needs a test: names that were not found have returned already,
            // and numbers here carry no sign. With three layers, 0 to 2 pass and 3 is refused.
            if (info->m_layer >= static_cast<int32_t>(config->m_layerDef.size())) return nullptr;
            if (!FlagOr(e.multiPages, true) || !FlagOr(e.cache, false) || !FlagOr(e.isPage, true)) return nullptr;
            info->m_multiPages = FlagValue(e.multiPages, true);
            info->m_cache = FlagValue(e.cache, false);
            info->m_isPage = FlagValue(e.isPage, true);
            // A z-index left out keeps the entry's own default, IndexMax, which is also the
            // fallback in FromJson.
            if (e.zIndex.kind == Kind::Number) {
                info->m_zIndex = e.zIndex.number;
            } else if (e.zIndex.kind != Kind::Absent) {
                return nullptr;
            }
            if (info->m_zIndex > UIConfigInfo::IndexMax) return nullptr;
            config->m_configs.push_back(std::move(info));
        }
        return config;
    }

private:
    // Absent means the key was not seen. Other marks an object or array, which fails the checks in
    // Read when it stands in a known field but does no harm under an unknown key.
    enum class Kind : unsigned char { Absent, Text, Number, Flag, Other };
    struct Value {
        Kind kind = Kind::Absent;
        std::string_view text;
        int32_t number = 0;
        bool flag = false;
    };
    struct RawLayer {
        bool object = false;
        Value name, multiPages, ignoreLowLayerManage;
    };
    struct RawPage {
        bool object = false;
        Value type, reference, layer, multiPages, cache, isPage, zIndex;
    };
    struct Raw {
        bool layers = false, pages = false;
        std::vector<RawLayer> layerList;
        std::vector<RawPage> pageList;
    };

    // A flag left out, or given as true or false.
    static bool FlagOr(const Value& v, bool) { return v.kind == Kind::Absent || v.kind == Kind::Flag; }
    static bool FlagValue(const Value& v, bool fallback) { return v.kind == Kind::Flag ? v.flag : fallback; }

    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Skips white space even when the character does not match. That is harmless, as white space
    // between tokens has no meaning, and it lets callers test several characters in turn.
    bool Take(char c) {
        Space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool Peek(char c) {
        Space();
        return p_ != end_ && *p_ == c;
    }
    bool Text(std::string_view& out) {
        if (!Take('"')) return false;
        const char* start = p_;
        while (p_ != end_ && *p_ != '"') {
            const auto c = static_cast<unsigned char>(*p_);
            // Escapes and bytes outside printable ASCII end the plain read. What remains needs no
            // decoding, so `out` can point straight at the source.
            if (c < 0x20 || c > 0x7E || c == '\\') return false;
            ++p_;
        }
        // The text ended before the closing quote.
        if (p_ == end_) return false;
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }
    bool Word(std::string_view word) {
        // The length is compared first so that the view never reaches past the end of the text.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }
    // One value: a text, an integer or a flag kept; an object or array skipped (kind Other).
    bool Scalar(Value& v, int depth = 0) {
        Space();
        // Nesting is counted from 0 at the outermost value, and 65 levels down the read gives up,
        // which bounds the recursion.
        if (p_ == end_ || depth > 64) return false;
        const char c = *p_;
        if (c == '"') {
            // The kind is set before the value is known to be good. This does not matter, because
            // every false return travels up to Read, which then drops everything collected.
            v.kind = Kind::Text;
            return Text(v.text);
        }
        if (c >= '0' && c <= '9') {
            const char* start = p_;
            int32_t n = 0;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
                // Nine digits give at most 999999999, which fits int32_t, so the multiplication
                // below cannot overflow.
                if (p_ - start == 9) return false;  // ten digits or more: the full reader's
                n = n * 10 + (*p_++ - '0');
            }
            // JSON allows no leading zeros: "0" passes, "07" does not.
            if (p_ - start > 1 && *start == '0') return false;
            // A fraction or exponent would otherwise leave the digits before it looking like a
            // whole integer.
            if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E')) return false;
            v.kind = Kind::Number;
            v.number = n;
            return true;
        }
        if (c == 't' || c == 'f') {
            v.kind = Kind::Flag;
            v.flag = c == 't';
            return Word(v.flag ? "true" : "false");
        }
        if (c == '{' || c == '[') {
            v.kind = Kind::Other;
            const char close = c == '{' ? '}' : ']';
            ++p_;
            // An empty container must be handled before the loop, which expects at least one
            // value. For the same reason a trailing comma, as in [1,], fails: after the comma
            // Scalar meets the bracket.
            if (Take(close)) return true;
            do {
                if (c == '{') {
                    std::string_view key;
                    if (!Text(key) || !Take(':')) return false;
                }
                // Skipped contents still go through Scalar, so an escape, a null or a negative
                // number inside an unknown field also sends the text to the full reader.
                Value inner;
                if (!Scalar(inner, depth + 1)) return false;
            } while (Take(','));
            return Take(close);
        }
        return false;
    }
    // An object's members, each handed to `member(key)`, which reads its value.
    template <class Member>
    bool Members(Member&& member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            // `member` must consume exactly the value after the colon, since the loop goes on at
            // the next comma or brace.
            if (!Text(key) || !Take(':') || !member(key)) return false;
        } while (Take(','));
        return Take('}');
    }
    template <class Entry>
    bool Entries(Entry&& entry) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            if (!entry()) return false;
        } while (Take(','));
        return Take(']');
    }
    // A member read once: a key given twice is the full reader's to settle.
    bool Once(Value& v) { return v.kind == Kind::Absent && Scalar(v); }
    bool Skip() {
        Value ignored;
        return Scalar(ignored);
    }

    bool Root(Raw& raw) {
        return Members([&](std::string_view key) {
            if (key == "m_layerDef") {
                // A repeated array would append to the entries of the first, so the second
                // occurrence ends the plain read.
                if (raw.layers) return false;
                raw.layers = true;
                return Entries([&] {
                    // The reference stays valid while the members are read, because the list grows
                    // only when the next entry begins.
                    RawLayer& e = raw.layerList.emplace_back();
                    if (!Peek('{')) return false;
                    e.object = true;
                    return Members([&](std::string_view k) {
                        if (k == "m_layerName") return Once(e.name);
                        if (k == "m_multiPages") return Once(e.multiPages);
                        if (k == "m_ignoreLowLayerManage") return Once(e.ignoreLowLayerManage);
                        return Skip();
                    });
                });
            }
            if (key == "m_configs") {
                if (raw.pages) return false;
                raw.pages = true;
                return Entries([&] {
                    RawPage& e = raw.pageList.emplace_back();
                    if (!Peek('{')) return false;
                    e.object = true;
                    return Members([&](std::string_view k) {
                        if (k == "m_uiPageType") return Once(e.type);
                        if (k == "m_pageReference") return Once(e.reference);
                        if (k == "m_layer") return Once(e.layer);
                        if (k == "m_multiPages") return Once(e.multiPages);
                        if (k == "m_cache") return Once(e.cache);
                        if (k == "m_isPage") return Once(e.isPage);
                        if (k == "m_zIndex") return Once(e.zIndex);
                        return Skip();
                    });
                });
            }
            return Skip();
        });
    }

    const char* p_;
    const char* end_;
};

}  // namespace

void UIConfig::Init() {
    if (!configDic_) configDic_.emplace();
    // Clearing first lets Init run again after m_configs changed. If a duplicate then throws, the
    // dictionary keeps the entries added before it.
    configDic_->Clear();
    for (const auto& entry : m_configs) {
        if (!entry) continue;
        if (configDic_->ContainsKey(entry->m_uiPageType))
            throw lang::ArgumentException("An item with the same key has already been added. Key: " +
                                          ToString(entry->m_uiPageType));
        configDic_->Add(entry->m_uiPageType, entry);
    }
}

UIConfigInfo* UIConfig::Find(E_UIPageType type) const {
    if (!configDic_) return nullptr;
    std::shared_ptr<UIConfigInfo> info;
    // The pointer remains valid after `info` is gone because the dictionary holds its own share.
    // Callers do not own it.
    return configDic_->TryGetValue(type, info) ? info.get() : nullptr;
}

int32_t UIConfig::GetLayerByName(const std::string& name) const {
    for (std::size_t i = 0; i < m_layerDef.size(); ++i)
        if (m_layerDef[i].m_layerName == name) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<UIConfig> UIConfig::FromJson(const std::string& name, const std::string& text) {
    // The plain form first; any other text, and any error, through the full reader below.
    if (std::shared_ptr<UIConfig> plain = PlainUIConfigReader(text).Read(name)) return plain;
    const std::string what = "UI configuration " + name;
    const Json root = Parse(what, text);
    auto config = std::make_shared<UIConfig>(name);

    const Json& layers = ArrayField(root, "m_layerDef", what);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The place is built for the error texts, for example "UI configuration Main,
        // m_configs[2]".
        const std::string where = what + ", m_layerDef[" + std::to_string(i) + "]";
        const Json& e = layers[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        UILayerSetting layer;
        layer.m_layerName = Text(e, "m_layerName", where);
        layer.m_multiPages = Flag(e, "m_multiPages", true, where);
        layer.m_ignoreLowLayerManage = Flag(e, "m_ignoreLowLayerManage", false, where);
        config->m_layerDef.push_back(std::move(layer));
    }

    const Json& pages = ArrayField(root, "m_configs", what);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string where = what + ", m_configs[" + std::to_string(i) + "]";
        const Json& e = pages[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        auto info = std::make_shared<UIConfigInfo>();
        if (!e.contains("m_uiPageType")) throw lang::FormatException(where + ".m_uiPageType is missing");
        const Json& type = e["m_uiPageType"];
        if (type.is_string()) {
            if (!TryParseUIPageType(type.get<std::string>(), info->m_uiPageType))
                throw lang::FormatException(where + ".m_uiPageType: no page type named \"" +
                                            type.get<std::string>() + "\"");
        } else if (type.is_number_integer()) {
            info->m_uiPageType = static_cast<E_UIPageType>(type.get<int32_t>());
            if (EnumName(info->m_uiPageType) == nullptr)
                throw lang::FormatException(where + ".m_uiPageType: no page type numbered " + type.dump());
        } else {
            throw lang::FormatException(where + ".m_uiPageType must be a page type's name or number");
        }
        info->m_pageReference = engine::AssetReference(Text(e, "m_pageReference", where));
        if (!e.contains("m_layer")) throw lang::FormatException(where + ".m_layer is missing");
        if (e["m_layer"].is_string()) {
            info->m_layer = config->GetLayerByName(e["m_layer"].get<std::string>());
            if (info->m_layer < 0)
                throw lang::FormatException(where + ".m_layer: no layer named \"" +
                                            e["m_layer"].get<std::string>() + "\"");
        } else {
            // The fallback is never used here, since a missing key has already thrown.
            info->m_layer = Integer(e, "m_layer", 0, where);
        }
        // Unlike the plain form, this one can hold a negative number, so both bounds are tested.
        if (info->m_layer < 0 || info->m_layer >= static_cast<int32_t>(config->m_layerDef.size()))
            throw lang::FormatException(where + ".m_layer " + std::to_string(info->m_layer) +
                                        " is not a layer index");
        info->m_multiPages = Flag(e, "m_multiPages", true, where);
        info->m_cache = Flag(e, "m_cache", false, where);
        info->m_isPage = Flag(e, "m_isPage", true, where);
        info->m_zIndex = Integer(e, "m_zIndex", UIConfigInfo::IndexMax, where);
        // The same holds for the z-index: -1 and 1001 throw, 0 and 1000 pass.
        if (info->m_zIndex < 0 || info->m_zIndex > UIConfigInfo::IndexMax)
            throw lang::FormatException(where + ".m_zIndex must lie from 0 to 1000");
        config->m_configs.push_back(std::move(info));
    }
    return config;
}

const UIAnimationConfigData* UIAnimationConfig::Find(int32_t id) const {
    // Reading does not refuse repeated ids, so the earlier entry hides later ones. The pointer
    // goes into the vector and is lost once Datas grows.
    for (const auto& d : Datas)
        if (d.Id == id) return &d;
    return nullptr;
}

std::shared_ptr<UIAnimationConfig> UIAnimationConfig::FromJson(const std::string& name,
                                                               const std::string& text) {
    const std::string what = "UI animation configuration " + name;
    const Json root = Parse(what, text);
    auto config = std::make_shared<UIAnimationConfig>(name);
    const Json& datas = ArrayField(root, "Datas", what);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const std::string where = what + ", Datas[" + std::to_string(i) + "]";
        const Json& e = datas[i];
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        UIAnimationConfigData d;
        if (!e.contains("Id")) throw lang::FormatException(where + ".Id is missing");
        d.Id = Integer(e, "Id", 0, where);
        // Without this key the entry is kept with an empty sprite list.
        if (e.contains("spriteReferences")) {
            if (!e["spriteReferences"].is_array())
                throw lang::FormatException(where + ".spriteReferences must be an array");
            for (const Json& s : e["spriteReferences"]) {
                if (!s.is_string()) throw lang::FormatException(where + ".spriteReferences must hold texts");
                d.spriteReferences.emplace_back(s.get<std::string>());
            }
        }
        // These fallbacks repeat the defaults of UIAnimationConfigData, so a new default must be
        // set in both places.
        d.spritePerFrame = Integer(e, "spritePerFrame", 6, where);
        d.loop = Flag(e, "loop", true, where);
        d.destroyOnEnd = Flag(e, "destroyOnEnd", false, where);
        d.autoPlay = Flag(e, "autoPlay", false, where);
        d.backPlay = Flag(e, "backPlay", false, where);
        config->Datas.push_back(std::move(d));
    }
    return config;
}

void RegisterUIConfigAssetKinds() {
    // Both kinds use .json, so the extension alone does not tell them apart; each is registered
    // under its own type. An exception from FromJson leaves the reader function unchanged.
    engine::AssetDatabase::RegisterFileKind<UIConfig>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return std::static_pointer_cast<engine::Object>(
                UIConfig::FromJson(name, engine::FileSystem::ReadAllText(file)));
        },
        {".json"});
    engine::AssetDatabase::RegisterFileKind<UIAnimationConfig>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return std::static_pointer_cast<engine::Object>(
                UIAnimationConfig::FromJson(name, engine::FileSystem::ReadAllText(file)));
        },
        {".json"});
}

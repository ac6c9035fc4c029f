#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/LogConsole.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StackTrace.h"
#include "engine/render/Material.h"
#include "lang/Exceptions.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using detail::AssetOperation;

// A load that failed because the asset is of another kind (label loads skip those).
class KindMismatch : public lang::InvalidOperationException {
public:
    explicit KindMismatch(const std::string& message) : lang::InvalidOperationException(message) {}
};

struct BuilderEntry {
    AssetDatabase::TemplateBuilder buildTemplate;
    AssetDatabase::AssetBuilder buildAsset;
};

struct CatalogEntry {
    std::string kind;
    Json properties;
};

using FileProbe = std::function<std::shared_ptr<Object>(const std::string& address, const std::string& name,
                                                        const std::filesystem::path& file)>;
// Makes the asset from its file's text (the built-in kinds), given the file as its load spells it.
using TextMaker = std::shared_ptr<Object> (*)(const std::string& address, const std::string& name,
                                              const std::string& file, std::string text,
                                              const nlohmann::ordered_json* parsed);

struct FileKind {
    const std::type_info* kind;
    AssetDatabase::FileReader reader;
    std::vector<std::string> extensions;
    // Reads the file, or gives nothing when none is there (the built-in kinds): one open
    // serves both; a registered reader is called once the file is known to be there.
    FileProbe probe;
    // The built-in kinds: the asset from a text read ahead, without looking for its file.
    TextMaker fromText = nullptr;
};

struct LoadedAsset {
    Ref<Object> ref;
    std::shared_ptr<Object> owned;
};

struct Pending {
    std::shared_ptr<AssetOperation> op;
    std::function<void(AssetOperation&)> perform;
    int32_t framesLeft;
};

class AssetSystem;

struct State {
    std::map<std::string, BuilderEntry, std::less<>> builders;
    std::map<std::string, CatalogEntry, std::less<>> catalog;
    std::map<std::string, AssetDatabase::CatalogReader, std::less<>> catalogKinds;
    // Shared, so that a load holds its kind without copying the readers and extensions (and
    // keeps it should a reader register the kind anew meanwhile).
    std::unordered_map<std::type_index, std::shared_ptr<const FileKind>> fileKinds;
    std::map<std::string, std::vector<std::string>, std::less<>> labels;
    std::map<std::string, LoadedAsset, std::less<>> loaded;
    std::vector<Pending> pending;
    int32_t latency = 1;
    std::map<std::string, int32_t, std::less<>> latencyOf;
    std::map<std::string, std::string, std::less<>> failures;
    std::set<std::string, std::less<>> held;
    std::map<std::string, int32_t, std::less<>> requests;
    bool started = false;
    int32_t generation = 0;
    AssetSystem* system = nullptr;
};

State& S() {
    static State* state = new State();  // never destroyed: loads may be asked for during shutdown
    return *state;
}

void ProcessPending();

// Joins the frame: completes due requests at the start of each frame.
class AssetSystem final : public EngineSystem {
public:
    void OnFrameStart() override { ProcessPending(); }
    void OnEngineReset() override {
        if (S().system == this) S().system = nullptr;
        AssetDatabase::Reset();
    }
    ~AssetSystem() override {
        if (S().system == this) S().system = nullptr;
    }
};

std::string NameOf(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

std::string FileKey(std::string_view address, const std::type_info& kind) {
    std::string key(address);
    key.push_back('\x1f');
    key.append(kind.name());
    return key;
}

// ---- reading ahead ----

// Files read ahead by one worker thread until a load takes them. A list is queued by its
// file's stem (its path without ".json"): the worker reads it, keeps its text for its load and
// queues its entries by their stems (the path without the extension), each read at the first of
// its kind's extensions that is a file, as the load looks for them; a text waits under its
// file's path. Entries are read whatever answers their addresses: a load answered otherwise
// forgets its entry's text (Forget). The worker reads through FileSystem and this cache only;
// everything else stays on the main thread.
class ReadAheadCache {
public:
    ~ReadAheadCache() { End(); }

    // Queues the list whose file is `stem` + ".json" unless it was queued since the last end;
    // its entries become `prefix` + the entry (`root` / the entry for an empty or absolute one).
    // Starts the worker when it is not running.
    void AddList(std::string stem, std::string prefix, std::string root, const std::vector<std::string>& extensions) {
        std::unique_lock lock(mutex_);
        if (extensions_.empty()) extensions_ = extensions;
        if (!seen_.insert(stem).second) return;
        stems_.emplace(stem, Stem::Queued);
        lists_.emplace(stem, ListPlace{std::move(prefix), std::move(root)});
        queue_.push_back(std::move(stem));
        active_.store(true, std::memory_order_relaxed);
        if (working_) return;
        if (worker_.joinable()) {
            lock.unlock();
            worker_.join();  // it has finished: it cleared working_ on its way out
            lock.lock();
        }
        try {
            worker_ = std::thread([this] { Run(); });
            working_ = true;
        } catch (const std::system_error&) {
            // No thread to be had: every queued file is left to its load.
            for (const auto& queued : queue_) stems_.erase(queued);
            queue_.clear();
        }
    }

    // Whether anything is queued, being read or waiting (since reading ahead last ended).
    bool Active() const { return active_.load(std::memory_order_relaxed); }

    // Whether the file's text was read ahead and waits to be taken.
    bool Holds(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        return texts_.count(file.native()) != 0;
    }

    // The file's text when it was read ahead; nothing when it was not queued, the worker could
    // not read it, or the worker has not finished it (the caller then reads it itself: the
    // main thread never waits for the worker, which a busy machine may hold back, and the
    // worker drops its read of that file; a list taken so is the load's from then on, its
    // entries not queued).
    std::optional<std::string> Take(const std::filesystem::path& file) {
        if (!Active()) return std::nullopt;  // set and cleared on the main thread, as Take runs
        const std::string& path = file.native();
        // The stems this file may be read for, made before the lock is taken (the extensions
        // change only on this thread): the worker no longer reads them.
        std::vector<std::string> stems;
        stems.reserve(extensions_.size());
        for (const std::string& extension : extensions_) {
            if (path.size() < extension.size() || path.compare(path.size() - extension.size(), extension.size(),
                                                               extension) != 0)
                continue;
            stems.push_back(path.substr(0, path.size() - extension.size()));
        }
        decltype(texts_)::node_type taken;
        {
            std::lock_guard lock(mutex_);
            if (auto it = texts_.find(path); it != texts_.end()) taken = texts_.extract(it);
            if (auto it = lists_parsed_.find(path); it != lists_parsed_.end()) lists_parsed_.erase(it);
            for (const std::string& stem : stems) DropLocked(stem);
        }
        if (taken) return std::move(taken.mapped());
        return std::nullopt;
    }

    // The text read ahead for `stem` at the first of `extensions` it waits under, with that
    // extension's index, taken as Take takes it. The worker reads a stem at the first of its
    // extensions that is a file, so when `extensions` are the worker's the ones before that
    // index were not files and need not be looked for; for other extensions only a text at
    // the first one is given. Nothing when no text waits (the caller looks for the files).
    struct Taken {
        std::size_t extension;              // its index in the extensions asked for
        std::string text;
        std::shared_ptr<const Json> list;  // a list's text as the worker parsed it (a JSON array)
    };
    std::optional<Taken> TakeStem(std::string_view stem, const std::vector<std::string>& extensions) {
        if (!Active()) return std::nullopt;  // set and cleared on the main thread, as TakeStem runs
        std::string file;
        file.reserve(stem.size() + 8);
        std::size_t index = 0;
        decltype(texts_)::node_type taken;
        std::shared_ptr<const Json> list;
        {
            std::lock_guard lock(mutex_);
            const bool workersOwn = extensions == extensions_;
            for (; index < extensions.size() && (index == 0 || workersOwn); ++index) {
                file.assign(stem).append(extensions[index]);
                if (auto it = texts_.find(file); it != texts_.end()) {
                    taken = texts_.extract(it);
                    break;
                }
            }
            if (!taken) return std::nullopt;
            if (auto it = lists_parsed_.find(file); it != lists_parsed_.end()) {
                list = std::move(it->second);
                lists_parsed_.erase(it);
            }
            // As Take: the stems this file may be read for are no longer read.
            for (const std::string& extension : extensions_)
                if (file.size() >= extension.size() &&
                    file.compare(file.size() - extension.size(), extension.size(), extension) == 0)
                    DropLocked(file.substr(0, file.size() - extension.size()));
        }
        return Taken{index, std::move(taken.mapped()), std::move(list)};
    }

    // An entry whose load was answered otherwise (a builder, a catalogue entry, an asset
    // already loaded): its text, read or to be read, is dropped.
    void Forget(const std::string& stem) {
        std::vector<std::string> files;  // made before the lock, as in Take
        files.reserve(extensions_.size());
        for (const std::string& extension : extensions_) files.push_back(stem + extension);
        std::vector<decltype(texts_)::node_type> dropped;  // freed after the lock
        std::lock_guard lock(mutex_);
        for (const std::string& file : files)
            if (auto it = texts_.find(file); it != texts_.end()) dropped.push_back(texts_.extract(it));
        DropLocked(stem);
    }

    // Stops the worker after its current file (whose text it drops) and forgets every text.
    void End() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
            stems_.clear();
        }
        if (worker_.joinable()) worker_.join();
        std::lock_guard lock(mutex_);
        texts_.clear();
        stems_.clear();
        seen_.clear();
        lists_.clear();
        listTexts_.clear();
        listJsons_.clear();
        lists_parsed_.clear();
        extensions_.clear();
        working_ = false;
        active_.store(false, std::memory_order_relaxed);
    }

    int32_t Count() {
        std::lock_guard lock(mutex_);
        return static_cast<int32_t>(texts_.size());
    }

private:
    enum class Stem : unsigned char { Queued, Reading };
    struct ListPlace {
        std::string prefix;
        std::string root;
    };

    void DropLocked(const std::string& stem) {
        auto it = stems_.find(stem);
        if (it == stems_.end()) return;
        // A queued stem stays in the queue, which skips it (its stem is no longer in stems_, and
        // seen_ keeps it from being queued again before the end); a read still going on is
        // dropped when it ends.
        stems_.erase(it);
    }

    // The entries' stems of a list's text, as `root / name` spells them (a load finds its
    // file's text by the same spelling), from the list's end: a load that catches up with the
    // worker reads from the front what the worker has not come to, and the two meet instead
    // of taking turns. Nothing for a text that is not a JSON array.
    static std::vector<std::string> EntriesOf(const Json& list, const ListPlace& place) {
        std::vector<std::string> files;
        if (!list.is_array()) return files;
        for (const Json& entry : list) {
            const Json* address = &entry;
            if (entry.is_object()) {
                auto it = entry.find("address");
                if (it == entry.end()) continue;
                address = &*it;
            }
            if (!address->is_string()) continue;
            const std::string& name = address->get_ref<const std::string&>();
            if (name.empty() || name.front() == '/') {
                files.push_back((std::filesystem::path(place.root) / name).native());
                continue;
            }
            std::string file;
            file.reserve(place.prefix.size() + name.size());
            file.append(place.prefix).append(name);
            files.push_back(std::move(file));
        }
        std::reverse(files.begin(), files.end());
        return files;
    }

    bool ListSeenLocked(const std::string& text) const {
        return std::find(listTexts_.begin(), listTexts_.end(), text) != listTexts_.end();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) {
            const std::string stem = std::move(queue_.front());
            queue_.pop_front();
            auto it = stems_.find(stem);
            if (it == stems_.end()) continue;
            it->second = Stem::Reading;
            std::optional<ListPlace> list;
            if (auto l = lists_.find(stem); l != lists_.end()) list = l->second;
            const std::vector<std::string> extensions = list ? std::vector<std::string>{".json"} : extensions_;
            lock.unlock();
            std::string file;
            std::optional<std::string> text;
            try {
                for (const std::string& extension : extensions) {
                    file = stem + extension;
                    if ((text = FileSystem::ReadAllTextIfFile(std::filesystem::path(file)))) break;
                }
            } catch (const std::exception&) {
                // Left to the load, which reads it again and reports what it meets.
                text.reset();
            }
            std::vector<std::string> entries;
            std::shared_ptr<const Json> parsed;  // the list's text parsed, handed to its load
            if (list && text) {
                // A list of the same text as one queued before names the same files.
                lock.lock();
                const auto seen = std::find(listTexts_.begin(), listTexts_.end(), *text);
                if (seen != listTexts_.end()) parsed = listJsons_[static_cast<std::size_t>(seen - listTexts_.begin())];
                lock.unlock();
                if (!parsed) {
                    parsed = std::make_shared<const Json>(Json::parse(*text, nullptr, false));
                    entries = EntriesOf(*parsed, *list);
                }
            }
            lock.lock();
            // Taken meanwhile: the load read it itself.
            if (auto at = stems_.find(stem); at != stems_.end()) {
                stems_.erase(at);
                if (list && text && !ListSeenLocked(*text)) {
                    listTexts_.push_back(*text);
                    listJsons_.push_back(parsed);
                    // Read next, before the lists queued after this one, as the loading takes them.
                    std::vector<std::string> next;
                    for (auto& entry : entries)
                        if (seen_.insert(entry).second) {
                            stems_.emplace(entry, Stem::Queued);
                            next.push_back(std::move(entry));
                        }
                    queue_.insert(queue_.begin(), std::make_move_iterator(next.begin()),
                                  std::make_move_iterator(next.end()));
                }
                if (parsed && parsed->is_array()) lists_parsed_[file] = std::move(parsed);
                if (text) texts_[file] = std::move(*text);
            }
        }
        working_ = false;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, std::string> texts_;  // by path: read, waiting to be taken
    std::unordered_map<std::string, Stem> stems_;         // queued or being read
    std::unordered_set<std::string> seen_;                // every stem queued since the last end
    std::unordered_map<std::string, ListPlace> lists_;    // the lists' stems, with their entries' place
    std::deque<std::string> queue_;
    std::vector<std::string> extensions_;  // the entries' kind's, in the order a load tries them
    std::vector<std::string> listTexts_;   // the texts of the lists whose files were queued
    std::vector<std::shared_ptr<const Json>> listJsons_;  // those texts parsed
    std::unordered_map<std::string, std::shared_ptr<const Json>> lists_parsed_;  // by path, with texts_
    std::thread worker_;
    bool working_ = false;
    std::atomic<bool> active_{false};
};

ReadAheadCache& ReadAheads() {
    static ReadAheadCache* cache = new ReadAheadCache();  // never destroyed, as the state
    return *cache;
}

// A list entry's load answered by other than its file: the text read ahead for it, if any, is
// dropped (entries are read ahead under `root / address`, as EntriesOf spells them).
void ForgetReadAhead(std::string_view address) {
    if (!ReadAheads().Active()) return;
    const std::filesystem::path root = Application::dataPath();
    std::string stem;
    if (address.empty() || address.front() == '/') {
        stem = (root / std::string(address)).native();
    } else {
        stem = root.native();
        if (!stem.empty() && stem.back() != '/') stem.push_back('/');
        stem.append(address);
    }
    ReadAheads().Forget(stem);
}

// A file's text: the one read ahead, or read now.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    if (std::optional<std::string> text = ReadAheads().Take(file)) return text;
    return FileSystem::ReadAllTextIfFile(file);
}

// ---- built-in kinds ----

std::shared_ptr<Object> ReadAssetList(const std::string& address, const std::string& name,
                                      const std::filesystem::path& file, const std::string& text,
                                      const Json* parsed = nullptr);

float NumberOr(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw lang::FormatException(std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}

Vector2 PairOr(const Json& j, const char* key, Vector2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw lang::FormatException(std::string("\"") + key + "\" must be an array of two numbers");
    return Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
}

Vector4 QuadOr(const Json& j, const char* key, Vector4 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 4 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number() || !(*it)[3].is_number())
        throw lang::FormatException(std::string("\"") + key + "\" must be an array of four numbers");
    return Vector4((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                   (*it)[3].get<float>());
}

void RegisterBuiltInKinds() {
    auto& s = S();
    s.catalogKinds["Sprite"] = [](const std::string& name, const Json& p) -> std::shared_ptr<Object> {
        const Rect rect(NumberOr(p, "x", 0.0F), NumberOr(p, "y", 0.0F), NumberOr(p, "width", 100.0F),
                        NumberOr(p, "height", 100.0F));
        auto sprite = std::make_shared<Sprite>(name, rect, PairOr(p, "pivot", Vector2(0.5F, 0.5F)),
                                               NumberOr(p, "pixelsPerUnit", 100.0F));
        sprite->SetBorder(QuadOr(p, "border", Vector4()));
        sprite->SetPadding(QuadOr(p, "padding", Vector4()));
        sprite->SetOuterUV(QuadOr(p, "uv", Vector4(0.0F, 0.0F, 1.0F, 1.0F)));
        return sprite;
    };
    s.catalogKinds["AudioClip"] = [](const std::string& name, const Json& p) -> std::shared_ptr<Object> {
        const float length = NumberOr(p, "length", 1.0F);
        if (!(length >= 0.0F)) throw lang::FormatException("\"length\" must not be negative");
        return std::make_shared<AudioClip>(name, length, static_cast<int32_t>(NumberOr(p, "channels", 2.0F)),
                                           static_cast<int32_t>(NumberOr(p, "frequency", 44100.0F)));
    };
    s.catalogKinds["Material"] = [](const std::string& name, const Json& p) -> std::shared_ptr<Object> {
        auto shader = p.find("shader");
        if (shader != p.end() && !shader->is_string())
            throw lang::FormatException("\"shader\" must be a text");
        auto material = std::make_shared<Material>(
            shader == p.end() ? std::string("Sprites/Default") : shader->get<std::string>(), name);
        if (auto c = p.find("color"); c != p.end()) {
            if (!c->is_array() || c->size() != 4)
                throw lang::FormatException("\"color\" must be an array of four numbers");
            material->SetColor("_Color", Color((*c)[0].get<float>(), (*c)[1].get<float>(),
                                               (*c)[2].get<float>(), (*c)[3].get<float>()));
        }
        return material;
    };
    s.catalogKinds["SkeletonData"] = &SkeletonData::FromCatalog;
    s.catalogKinds["TextAsset"] = [](const std::string& name, const Json& p) -> std::shared_ptr<Object> {
        auto it = p.find("text");
        if (it != p.end() && !it->is_string()) throw lang::FormatException("\"text\" must be a text");
        return std::make_shared<TextAsset>(name, it == p.end() ? std::string() : it->get<std::string>());
    };
    // The built-in kinds have no reader: they read the file without looking at the path first.
    s.fileKinds[std::type_index(typeid(TextAsset))] = std::make_shared<const FileKind>(
        FileKind{&typeid(TextAsset),
                 nullptr,
                 {".json", ".txt", ".bytes", ""},
                 [](const std::string&, const std::string& name,
                    const std::filesystem::path& file) -> std::shared_ptr<Object> {
                     std::optional<std::string> text = ReadText(file);
                     if (!text) return nullptr;
                     return std::make_shared<TextAsset>(name, std::move(*text));
                 },
                 [](const std::string&, const std::string& name, const std::string&, std::string text,
                    const Json*) -> std::shared_ptr<Object> {
                     return std::make_shared<TextAsset>(name, std::move(text));
                 }});
    s.fileKinds[std::type_index(typeid(AssetList))] = std::make_shared<const FileKind>(
        FileKind{&typeid(AssetList),
                 nullptr,
                 {".json"},
                 [](const std::string& address, const std::string& name,
                    const std::filesystem::path& file) -> std::shared_ptr<Object> {
                     std::optional<std::string> text = ReadText(file);
                     if (!text) return nullptr;
                     return ReadAssetList(address, name, file, *text);
                 },
                 [](const std::string& address, const std::string& name, const std::string& file,
                    std::string text, const Json* parsed) -> std::shared_ptr<Object> {
                     return ReadAssetList(address, name, std::filesystem::path(file), text, parsed);
                 }});
}

// An asset list's text: a JSON array of addresses (text assets) or {"address": ...} (any asset).
// `parsed`, when given, is the text already parsed (by the reading ahead: a JSON array).
std::shared_ptr<Object> ReadAssetList(const std::string& address, const std::string& name,
                                      const std::filesystem::path& file, const std::string& text,
                                      const Json* parsed) {
    Json own;
    if (!parsed) {
        try {
            own = Json::parse(text);
        } catch (const Json::exception& e) {
            throw lang::FormatException("asset list " + file.string() + " is not JSON: " + e.what());
        }
        parsed = &own;
    }
    const Json& list = *parsed;
    if (!list.is_array()) throw lang::FormatException("asset list " + file.string() + " is not a JSON array");
    auto result = std::make_shared<AssetList>(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        std::string entry;
        const std::type_info* kind = &typeid(TextAsset);
        if (e.is_string()) {
            entry = e.get<std::string>();
        } else if (e.is_object() && e.contains("address") && e["address"].is_string()) {
            entry = e["address"].get<std::string>();
            kind = &typeid(Object);
        } else {
            throw lang::FormatException("asset list " + address + ": entry " + std::to_string(i) +
                                        " is neither an address nor {\"address\": ...}");
        }
        try {
            result->Add(entry, AssetDatabase::LoadOwnedImmediate(entry, *kind));
        } catch (const std::exception& failure) {
            throw lang::InvalidOperationException("its entry " + std::to_string(i) + " '" + entry +
                                                  "' couldn't be loaded: " + failure.what());
        }
    }
    return result;
}

void ReadCatalogFiles() {
    const auto dir = Application::dataPath() / "Catalog";
    if (!FileSystem::DirectoryExists(dir)) return;
    for (const std::string& file : FileSystem::List(dir, "*.json", false)) {
        try {
            AssetDatabase::LoadCatalogFile(file);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Asset catalogue not read: ") + e.what());
        }
    }
}

// Joins the frame and fills the built-in kinds, once after each reset.
void Ensure() {
    auto& s = S();
    if (!s.system) s.system = Engine::AddSystem<AssetSystem>(-100);
    if (!s.started) {
        s.started = true;
        RegisterBuiltInKinds();
        ReadCatalogFiles();
    }
}

void AddLabels(const std::string& address, const std::vector<std::string>& labels) {
    for (const auto& label : labels) {
        auto& list = S().labels[label];
        if (std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
    }
}

[[noreturn]] void ThrowMismatch(std::string_view address, const Object* object, const std::type_info& kind) {
    throw KindMismatch("the asset at '" + std::string(address) + "' is a " +
                       AssetDatabase::KindName(typeid(*object)) + ", not a " + AssetDatabase::KindName(kind));
}

void Complete(Pending& p) {
    auto& s = S();
    AssetOperation& op = *p.op;
    if (auto f = s.failures.find(op.key()); f != s.failures.end()) {
        Debug::LogError("Asset '" + op.key() + "' couldn't be loaded: " + f->second);
        op.Fail(f->second);
        return;
    }
    try {
        p.perform(op);
    } catch (const std::exception& e) {
        Debug::LogError("Asset '" + op.key() + "' couldn't be loaded: " + e.what());
        op.Fail(e.what());
    }
}

void ProcessPending() {
    auto& s = S();
    if (s.pending.empty()) return;
    const int32_t generation = s.generation;
    std::vector<Pending> current;
    current.swap(s.pending);
    std::vector<Pending> waiting;
    std::vector<Pending> due;
    for (auto& p : current) {
        if (s.held.count(p.op->key()) || --p.framesLeft > 0)
            waiting.push_back(std::move(p));
        else
            due.push_back(std::move(p));
    }
    // Requests made by completions wait for a later frame, behind those already waiting.
    for (auto& p : due) {
        if (s.generation != generation) break;  // a reset during a callback drops the rest
        Complete(p);
    }
    if (s.generation != generation) return;
    s.pending.insert(s.pending.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
}

}  // namespace

// ---- registration ----

void AssetDatabase::RegisterTemplate(std::string address, TemplateBuilder builder,
                                     std::vector<std::string> labels) {
    if (address.empty()) throw lang::ArgumentException("An asset address cannot be empty.", "address");
    if (!builder) throw lang::ArgumentNullException("builder");
    Ensure();
    AddLabels(address, labels);
    S().builders[std::move(address)] = BuilderEntry{std::move(builder), nullptr};
}

void AssetDatabase::RegisterAssetBuilder(std::string address, AssetBuilder builder,
                                         std::vector<std::string> labels) {
    if (address.empty()) throw lang::ArgumentException("An asset address cannot be empty.", "address");
    if (!builder) throw lang::ArgumentNullException("builder");
    Ensure();
    AddLabels(address, labels);
    S().builders[std::move(address)] = BuilderEntry{nullptr, std::move(builder)};
}

void AssetDatabase::AddLabel(std::string label, std::string address) {
    Ensure();
    AddLabels(address, {std::move(label)});
}

bool AssetDatabase::IsRegistered(std::string_view address) {
    Ensure();
    auto& s = S();
    return s.builders.find(address) != s.builders.end() || s.catalog.find(address) != s.catalog.end();
}

void AssetDatabase::AddCatalogEntry(std::string address, std::string kind, Json properties,
                                    std::vector<std::string> labels) {
    if (address.empty()) throw lang::ArgumentException("An asset address cannot be empty.", "address");
    Ensure();
    AddLabels(address, labels);
    S().catalog[std::move(address)] = CatalogEntry{std::move(kind), std::move(properties)};
}

void AssetDatabase::LoadCatalogFile(const std::filesystem::path& file) {
    Json root;
    try {
        root = Json::parse(FileSystem::ReadAllText(file));
    } catch (const Json::exception& e) {
        throw lang::FormatException("asset catalogue " + file.string() + " is not JSON: " + e.what());
    }
    if (!root.is_object())
        throw lang::FormatException("asset catalogue " + file.string() + " is not a JSON object");
    for (auto it = root.begin(); it != root.end(); ++it) {
        const Json& entry = it.value();
        const std::string where = "asset catalogue " + file.string() + ", entry \"" + it.key() + "\"";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw lang::FormatException(where + ": an entry is an object with a \"type\" text");
        std::vector<std::string> labels;
        if (auto l = entry.find("labels"); l != entry.end()) {
            if (!l->is_array()) throw lang::FormatException(where + ": \"labels\" must be an array of texts");
            for (const auto& label : *l) {
                if (!label.is_string())
                    throw lang::FormatException(where + ": \"labels\" must be an array of texts");
                labels.push_back(label.get<std::string>());
            }
        }
        Json properties = entry;
        properties.erase("type");
        properties.erase("labels");
        AddCatalogEntry(it.key(), entry["type"].get<std::string>(), std::move(properties), std::move(labels));
    }
}

std::vector<std::string> AssetDatabase::CatalogAddresses(std::string_view kind) {
    Ensure();
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : S().catalog)
        if (entry.kind == kind) addresses.push_back(address);
    return addresses;
}

void AssetDatabase::RegisterCatalogKind(std::string kind, CatalogReader reader) {
    if (!reader) throw lang::ArgumentNullException("reader");
    Ensure();
    S().catalogKinds[std::move(kind)] = std::move(reader);
}

void AssetDatabase::RegisterFileReader(const std::type_info& kind, FileReader reader,
                                       std::vector<std::string> extensions) {
    if (!reader) throw lang::ArgumentNullException("reader");
    Ensure();
    S().fileKinds[std::type_index(kind)] =
        std::make_shared<const FileKind>(FileKind{&kind, std::move(reader), std::move(extensions), nullptr});
}

// ---- loading ----

Object* AssetDatabase::LoadNow(std::string_view address, const std::type_info& kind, AcceptFunction accepts,
                               std::shared_ptr<Object>& owned) {
    Ensure();
    auto& s = S();
    if (address.empty()) throw lang::InvalidOperationException("the address is empty");
    if (auto f = s.failures.find(address); f != s.failures.end())
        throw lang::InvalidOperationException(f->second);

    if (auto b = s.builders.find(address); b != s.builders.end()) {
        const BuilderEntry builder = b->second;  // a builder may register others
        LoadedAsset* loaded = &s.loaded[std::string(address)];
        if (!loaded->ref) {
            if (builder.buildTemplate) {
                GameObject* made = builder.buildTemplate();
                if (!made) throw lang::InvalidOperationException("its template builder made nothing");
                loaded = &s.loaded[std::string(address)];
                loaded->ref = Ref<Object>(made);
                loaded->owned.reset();
            } else {
                std::shared_ptr<Object> made = builder.buildAsset();
                if (!made) throw lang::InvalidOperationException("its asset builder made nothing");
                if (made->name().empty()) made->SetName(NameOf(address));
                loaded = &s.loaded[std::string(address)];
                loaded->ref = Ref<Object>(made.get());
                loaded->owned = std::move(made);
            }
        }
        Object* object = loaded->ref.GetObject();
        if (!accepts(object)) ThrowMismatch(address, object, kind);
        owned = loaded->owned;
        ForgetReadAhead(address);
        return object;
    }

    if (auto c = s.catalog.find(address); c != s.catalog.end()) {
        const CatalogEntry entry = c->second;
        LoadedAsset* loaded = &s.loaded[std::string(address)];
        if (!loaded->ref) {
            auto reader = s.catalogKinds.find(entry.kind);
            if (reader == s.catalogKinds.end())
                throw lang::InvalidOperationException("its catalogue kind \"" + entry.kind + "\" is unknown");
            std::shared_ptr<Object> made;
            try {
                made = reader->second(NameOf(address), entry.properties);
            } catch (const Json::exception& e) {
                throw lang::FormatException(std::string("its catalogue entry is malformed: ") + e.what());
            }
            if (!made) throw lang::InvalidOperationException("its catalogue kind made nothing");
            if (auto* sprite = dynamic_cast<Sprite*>(made.get())) sprite->SetAddress(std::string(address));
            loaded = &s.loaded[std::string(address)];
            loaded->ref = Ref<Object>(made.get());
            loaded->owned = std::move(made);
        }
        Object* object = loaded->ref.GetObject();
        if (!accepts(object)) ThrowMismatch(address, object, kind);
        owned = loaded->owned;
        ForgetReadAhead(address);
        return object;
    }

    auto fk = s.fileKinds.find(std::type_index(kind));
    // An entry asked for as any object (a list entry) is read as text when it is a file.
    if (fk == s.fileKinds.end() && kind == typeid(Object))
        fk = s.fileKinds.find(std::type_index(typeid(TextAsset)));
    if (fk != s.fileKinds.end()) {
        const std::string key = FileKey(address, *fk->second->kind);
        if (auto l = s.loaded.find(key); l != s.loaded.end() && l->second.ref) {
            owned = l->second.owned;
            ForgetReadAhead(address);
            return l->second.ref.GetObject();
        }
        const std::shared_ptr<const FileKind> held = fk->second;
        const FileKind& fileKind = *held;
        const std::filesystem::path root = Application::dataPath();
        // `root / (address + extension)` made in one string (the separator where `/` puts one)
        // and parsed once; an absolute address replaces the root, as `/` has it.
        const bool relative = address.front() != '/';
        std::string spelled;
        if (relative) {
            spelled = root.native();
            if (root.has_filename()) spelled.push_back('/');
        }
        spelled.append(address);
        const std::size_t stemSize = spelled.size();
        // The asset made from the file, checked against the kind asked for and kept as loaded.
        const auto keep = [&](std::shared_ptr<Object> made) {
            if (!accepts(made.get())) ThrowMismatch(address, made.get(), kind);
            LoadedAsset& loaded = s.loaded[key];
            loaded.ref = Ref<Object>(made.get());
            loaded.owned = made;
            owned = std::move(made);
            return loaded.ref.GetObject();
        };
        // A text read ahead at one of the kind's extensions is the file's: no file is looked
        // for, and no path is made.
        if (fileKind.fromText) {
            if (auto text = ReadAheads().TakeStem(spelled, fileKind.extensions)) {
                spelled.append(fileKind.extensions[text->extension]);
                return keep(fileKind.fromText(std::string(address), NameOf(address), spelled,
                                              std::move(text->text), text->list.get()));
            }
        }
        for (const std::string& extension : fileKind.extensions) {
            spelled.resize(stemSize);
            spelled.append(extension);
            const std::filesystem::path file(spelled);
            std::shared_ptr<Object> made;
            if (fileKind.probe) {
                made = fileKind.probe(std::string(address), NameOf(address), file);
                if (!made) continue;
            } else {
                // A text read ahead is the file's: no need to look for the file first.
                if (!ReadAheads().Holds(file) && !FileSystem::Exists(file)) continue;
                made = fileKind.reader(std::string(address), NameOf(address), file);
                if (!made) throw lang::InvalidOperationException("its file reader made nothing");
            }
            return keep(std::move(made));
        }
        throw lang::InvalidOperationException(
            "no asset is registered under that address and no file of kind " + KindName(kind) +
            " exists there");
    }
    throw lang::InvalidOperationException("no asset is registered under that address");
}

std::shared_ptr<Object> AssetDatabase::LoadOwnedImmediate(std::string_view address,
                                                          const std::type_info& kind) {
    std::shared_ptr<Object> owned;
    Object* object = LoadNow(
        address, kind, [](Object*) { return true; }, owned);
    if (!owned)
        throw lang::InvalidOperationException("the asset at '" + std::string(address) + "' is a " +
                                              KindName(typeid(*object)) + " that a list cannot hold");
    return owned;
}

std::shared_ptr<detail::AssetOperation> AssetDatabase::StartLoad(std::string_view address,
                                                                 const std::type_info& kind,
                                                                 AcceptFunction accepts) {
    const std::type_info* k = &kind;
    return Enqueue(std::string(address), [k, accepts](AssetOperation& op) {
        std::shared_ptr<Object> owned;
        Object* object = LoadNow(op.key(), *k, accepts, owned);
        op.asset = Ref<Object>(object);
        op.owned = std::move(owned);
        op.Succeed();
    });
}

std::shared_ptr<detail::AssetOperation> AssetDatabase::StartLabelLoad(std::string_view label,
                                                                      const std::type_info& kind,
                                                                      AcceptFunction accepts) {
    const std::type_info* k = &kind;
    return Enqueue(std::string(label), [k, accepts](AssetOperation& op) {
        auto& s = S();
        auto it = s.labels.find(op.key());
        const std::vector<std::string> addresses =
            it == s.labels.end() ? std::vector<std::string>() : it->second;
        for (const std::string& address : addresses) {
            std::shared_ptr<Object> owned;
            try {
                Object* object = LoadNow(address, *k, accepts, owned);
                op.assets.push_back(Ref<Object>(object));
                if (owned) op.ownedList.push_back(std::move(owned));
            } catch (const KindMismatch&) {
                // Another kind under the same label: not part of this load.
            }
        }
        if (op.assets.empty())
            throw lang::InvalidOperationException("no asset of kind " + KindName(*k) + " carries the label");
        op.Succeed();
    });
}

// ---- reading ahead ----

void AssetDatabase::ReadAhead(std::string_view listAddress) {
    Ensure();
    auto& s = S();
    // Only what LoadNow would read from a file: a list answered otherwise is not read here.
    if (listAddress.empty() || s.failures.count(listAddress) || s.builders.count(listAddress) ||
        s.catalog.count(listAddress) || s.loaded.count(FileKey(listAddress, typeid(AssetList))))
        return;
    const std::filesystem::path root = Application::dataPath();
    // The list's file as its load spells it, without its extension.
    std::string stem = (root / (std::string(listAddress) + ".json")).native();
    stem.resize(stem.size() - 5);
    std::string prefix = root.native();
    if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
    ReadAheads().AddList(std::move(stem), std::move(prefix), root.native(),
                         s.fileKinds.at(std::type_index(typeid(TextAsset)))->extensions);
}

void AssetDatabase::EndReadAhead() {
    ReadAheads().End();
}

int32_t AssetDatabase::ReadAheadCount() {
    return ReadAheads().Count();
}

bool AssetDatabase::Unload(std::string_view address) {
    auto& s = S();
    bool any = false;
    std::string prefix(address);
    prefix.push_back('\x1f');
    for (auto it = s.loaded.begin(); it != s.loaded.end();) {
        if (it->first == address || it->first.rfind(prefix, 0) == 0) {
            if (!it->second.owned) {
                if (Object* object = it->second.ref.GetObject()) Object::Destroy(object);
            }
            any = any || static_cast<bool>(it->second.ref);
            it = s.loaded.erase(it);
        } else {
            ++it;
        }
    }
    return any;
}

bool AssetDatabase::IsLoaded(std::string_view address) {
    auto& s = S();
    std::string prefix(address);
    prefix.push_back('\x1f');
    for (const auto& [key, loaded] : s.loaded)
        if ((key == address || key.rfind(prefix, 0) == 0) && loaded.ref) return true;
    return false;
}

// ---- steering ----

void AssetDatabase::SetLatencyFrames(int32_t frames) {
    if (frames < 1) throw lang::ArgumentOutOfRangeException("frames", "A load takes at least one frame.");
    S().latency = frames;
}

void AssetDatabase::SetLatencyFrames(std::string address, int32_t frames) {
    if (frames < 1) throw lang::ArgumentOutOfRangeException("frames", "A load takes at least one frame.");
    S().latencyOf[std::move(address)] = frames;
}

void AssetDatabase::SetFailure(std::string key, std::string message) {
    S().failures[std::move(key)] = std::move(message);
}

void AssetDatabase::ClearFailure(std::string_view key) {
    auto& f = S().failures;
    if (auto it = f.find(key); it != f.end()) f.erase(it);
}

void AssetDatabase::Hold(std::string key) {
    S().held.insert(std::move(key));
}

void AssetDatabase::ReleaseHold(std::string_view key) {
    auto& h = S().held;
    if (auto it = h.find(key); it != h.end()) h.erase(it);
}

int32_t AssetDatabase::RequestCount(std::string_view key) {
    auto& r = S().requests;
    auto it = r.find(key);
    return it == r.end() ? 0 : it->second;
}

int32_t AssetDatabase::PendingCount() {
    return static_cast<int32_t>(S().pending.size());
}

void AssetDatabase::Reset() {
    ReadAheads().End();
    auto& s = S();
    // Templates the loader built go with it; data assets die with their last handle.
    for (auto& [key, loaded] : s.loaded)
        if (!loaded.owned)
            if (Object* object = loaded.ref.GetObject()) Object::Destroy(object);
    for (auto& p : s.pending)
        if (p.op) p.op->Abandon();
    AssetSystem* system = s.system;
    const int32_t generation = s.generation + 1;
    s = State();
    s.system = system;
    s.generation = generation;
}

std::shared_ptr<detail::AssetOperation> AssetDatabase::Enqueue(
    std::string key, std::function<void(detail::AssetOperation&)> perform) {
    Ensure();
    auto& s = S();
    ++s.requests[key];
    auto latency = s.latencyOf.find(key);
    const int32_t frames = latency == s.latencyOf.end() ? s.latency : latency->second;
    auto op = std::make_shared<AssetOperation>(std::move(key));
    s.pending.push_back(Pending{op, std::move(perform), frames});
    return op;
}

std::string AssetDatabase::KindName(const std::type_info& kind) {
    return StackTrace::Demangle(kind.name());
}

}  // namespace engine

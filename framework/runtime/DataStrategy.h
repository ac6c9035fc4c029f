#pragma once
// DataStrategy<T>: keeps one save record of kind T on the device, under one fixed key of the
// platform's save system (PlayerPrefsSystem::Current()), as its stored text
// (DataStrategyText.h).
//
//   made      the key is kept; the newest strategy of a kind is its Instance();
//   LoadData  the first call starts the one load (later calls do nothing): the key is asked
//             for, its text read into a new T; a missing key logs
//             "LoadLocalDataStrategy: Data Is Null. Key is <key>" and the new T gets InitData.
//             Then Data() is set, Loaded() turns true, AfterLoadData runs and the OnLoad
//             callbacks run once and are dropped. With the engine's stored settings every step
//             completes at once, so LoadData returns with the record loaded.
//   SaveData  once loaded: BeforeSave, the text is written under the key, and the engine's
//             stored settings are written to the device (one transaction; SettingsStore.h
//             says what survives what), unless a DataStrategySaveBatch is open, which
//             writes them once when it closes.
//
// A stored text that cannot be read is never silently replaced: an error naming the key and
// the fault is logged, the text is kept under "<key>.corrupt" (or ".corrupt.1", ".corrupt.2",
// ... when earlier copies are there), the record starts fresh with InitData, and its fresh
// text replaces the broken one under the key; both reach the device in one write before the
// record is published. A value stored as another kind than text is kept in its text form.
//
// An exception inside a load or a save ends that operation only: a failed load leaves the
// record unpublished and its callbacks waiting; the failure reaches the engine's handler of
// unobserved task failures. A callback registered after the load completed is never called.
// Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/platform/PlayerPrefsSystem.h"
#include "engine/LogConsole.h"
#include "engine/core/Task.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"
#include "lang/Delegate.h"
#include "lang/Trackable.h"

// Defers the device writes of the saves made while it is open to one write when the
// outermost batch closes, so a set of records saved together reaches the device as one
// transaction: after a crash all of them are old or all new.
class DataStrategySaveBatch {
public:
    DataStrategySaveBatch() { ++depth_; }
    ~DataStrategySaveBatch() {
        if (--depth_ == 0 && pending_) {
            pending_ = false;
            engine::StoredSettings::Save();
        }
    }
    DataStrategySaveBatch(const DataStrategySaveBatch&) = delete;
    DataStrategySaveBatch& operator=(const DataStrategySaveBatch&) = delete;

    // Writes the stored settings to the device now, or when the open batch closes.
    static void Flush() {
        if (depth_ > 0)
            pending_ = true;
        else
            engine::StoredSettings::Save();
    }

private:
    static inline int depth_ = 0;
    static inline bool pending_ = false;
};

template <class T>
class DataStrategy : public lang::Trackable {
    static_assert(std::is_base_of_v<ISaveData, T>, "a save record implements ISaveData");
    static_assert(DataStrategyText::Record<T>, "a save record lists its SaveMembers()");

public:
    // The suffix of the key under which an unreadable stored text is kept.
    static constexpr const char* kCorruptSuffix = ".corrupt";

    explicit DataStrategy(std::string key) : key_(std::move(key)) { _instance = this; }
    ~DataStrategy() {
        if (_instance == this) _instance = nullptr;
    }
    DataStrategy(const DataStrategy&) = delete;
    DataStrategy& operator=(const DataStrategy&) = delete;

    // The strategy most recently made for kind T (null once it is gone).
    static DataStrategy* Instance() { return _instance; }

    const std::string& Key() const { return key_; }
    // The record, or null until the load completed.
    T* Data() const { return data_.get(); }
    bool Loaded() const { return loaded_; }
    // True once LoadData was called.
    bool Loading() const { return loading_; }

    void OnLoad(const lang::Action<>& callback) { onLoad_.push_back(callback); }
    // Removes the last callback equal to `callback`.
    void OffLoad(const lang::Action<>& callback) {
        for (std::size_t i = onLoad_.size(); i-- > 0;)
            if (onLoad_[i] == callback) {
                onLoad_.erase(onLoad_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    void LoadData() {
        if (loading_) return;
        loading_ = true;
        LoadRoutine().Forget();
    }

    void SaveData() {
        if (!data_) return;
        SaveRoutine().Forget();
    }

private:
    engine::Task<void> LoadRoutine() {
        // The save system is asked anew at each step: nothing is held across a wait but the
        // strategy's own handle.
        lang::TrackedRef<DataStrategy> self(this);
        const std::string key = key_;
        const bool exists = co_await Korvo::Channel::PlayerPrefsSystem::Current().HasKeyAsyns(key);
        if (!self) co_return;
        auto record = std::make_unique<T>();
        if (exists) {
            std::string text = co_await Korvo::Channel::PlayerPrefsSystem::Current().GetStringAsyns(key);
            if (!self) co_return;
            // A value stored as another kind than text reads as the empty text: the one to
            // keep aside is its own form.
            if (text.empty())
                if (auto other = engine::StoredSettings::ValueAsText(key)) text = std::move(*other);
            std::string fault;
            try {
                DataStrategyText::Read(text, *record);
            } catch (const DataStrategyText::ReadError& e) {
                fault = e.what();
            }
            if (!fault.empty()) {
                // Earlier copies are kept: the first free of ".corrupt", ".corrupt.1", ...
                std::string aside = key + kCorruptSuffix;
                for (int n = 1; co_await Korvo::Channel::PlayerPrefsSystem::Current().HasKeyAsyns(aside); ++n)
                    aside = key + kCorruptSuffix + "." + std::to_string(n);
                if (!self) co_return;
                engine::Debug::LogError("DataStrategy: the stored record \"" + key + "\" cannot be read (" +
                                        fault + "); it is kept as \"" + aside + "\" and the record starts fresh");
                record = std::make_unique<T>();
                record->InitData();
                // The broken text leaves its key at once, so the next start does not meet it
                // again even when this record is never saved; copy and fresh record reach the
                // device together.
                co_await Korvo::Channel::PlayerPrefsSystem::Current().SetStringAsyns(aside, text);
                co_await Korvo::Channel::PlayerPrefsSystem::Current().SetStringAsyns(
                    key, DataStrategyText::ToText(*record));
                DataStrategySaveBatch::Flush();
                if (!self) co_return;
            }
        } else {
            engine::Debug::Log("LoadLocalDataStrategy: Data Is Null. Key is " + key);
            record->InitData();
        }
        data_ = std::move(record);
        loaded_ = true;
        data_->AfterLoadData();
        const std::vector<lang::Action<>> callbacks = onLoad_;
        for (const auto& callback : callbacks)
            if (callback.IsTargetAlive()) callback.Invoke();
        onLoad_.clear();
    }

    engine::Task<void> SaveRoutine() {
        data_->BeforeSave();
        text_.clear();
        DataStrategyText::Write(*data_, text_);
        co_await Korvo::Channel::PlayerPrefsSystem::Current().SetStringAsyns(key_, text_);
        DataStrategySaveBatch::Flush();
    }

    std::string key_;
    std::unique_ptr<T> data_;
    bool loaded_ = false;
    bool loading_ = false;
    std::vector<lang::Action<>> onLoad_;
    std::string text_;  // the last saved text; its capacity is reused by the next save

    static inline DataStrategy* _instance = nullptr;
};

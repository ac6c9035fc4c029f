#pragma once
// A typed message channel owned by one object: messages are the members of an
// enumeration T; each either carries no data or carries one value whose type is
// fixed by the first listener added for it. Listeners with and without data are
// independent even under one key. A data-type mismatch is written to the error
// log ("消息参数类型错误 [key]") instead of failing. One thread only.
//
// The key's text in that message is its member name from the enumeration's names
// table (lang/EnumNames.h: KORVO_ENUM_NAMES, or the table generator's), else a free
// ToString(key) when one is declared, else its number.

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "framework/foundation/logging/DL.h"
#include "lang/Delegate.h"
#include "lang/EnumNames.h"

namespace KorvoCommon {

template <class T>
requires std::is_enum_v<T>
class Messager {
public:
    Messager() = default;

    // Appends `callback` to the listeners of `message` without data.
    void AddListener(T message, const lang::Action<>& callback) {
        m_messagers[message].AddListener(callback);
    }
    // Removes the last occurrence of `callback`; nothing if absent. The entry stays.
    void RemoveListener(T message, const lang::Action<>& callback) {
        auto it = m_messagers.find(message);
        if (it != m_messagers.end()) it->second.RemoveListener(callback);
    }
    // Calls the listeners without data, in the order added.
    void Send(T message) {
        auto it = m_messagers.find(message);
        if (it != m_messagers.end()) it->second.Invoke();
    }

    // Appends `callback` for data of type M. The first listener of a key fixes its
    // data type; a listener of another type is reported and not added.
    template <class M>
    void AddListener(T message, const lang::Action<M>& callback) {
        auto it = m_messagersHasData.find(message);
        if (it == m_messagersHasData.end()) {
            auto entry = std::make_unique<MessageDataHasDataOf<M>>();
            entry->AddListener(callback);
            m_messagersHasData.emplace(message, std::move(entry));
            return;
        }
        if (auto* typed = dynamic_cast<MessageDataHasDataOf<M>*>(it->second.get())) {
            typed->AddListener(callback);
        } else {
            ReportTypeError(message);
        }
    }
    // Removes the last occurrence of `callback` when the key's data type is M;
    // otherwise nothing, silently.
    template <class M>
    void RemoveListener(T message, const lang::Action<M>& callback) {
        auto it = m_messagersHasData.find(message);
        if (it == m_messagersHasData.end()) return;
        if (auto* typed = dynamic_cast<MessageDataHasDataOf<M>*>(it->second.get()))
            typed->RemoveListener(callback);
    }
    // Calls the listeners of data type M with `messageData`; a key of another data
    // type is reported.
    template <class M>
    void Send(T message, const M& messageData) {
        auto it = m_messagersHasData.find(message);
        if (it == m_messagersHasData.end()) return;
        if (auto* typed = dynamic_cast<MessageDataHasDataOf<M>*>(it->second.get())) {
            typed->Invoke(messageData);
        } else {
            ReportTypeError(message);
        }
    }

    // Forgets every entry (a key may then be given a new data type).
    void ClearEventDict() {
        m_messagers.clear();
        m_messagersHasData.clear();
    }

private:
    class MessageData {
    public:
        void AddListener(const lang::Action<>& callback) { m_action.Add(callback); }
        void RemoveListener(const lang::Action<>& callback) { m_action.Remove(callback); }
        void Invoke() const { m_action.Invoke(); }

    private:
        lang::Event<> m_action;
    };

    class MessageDataHasData {
    public:
        virtual ~MessageDataHasData() = default;
    };

    template <class M>
    class MessageDataHasDataOf : public MessageDataHasData {
    public:
        void AddListener(const lang::Action<M>& callback) { m_action.Add(callback); }
        void RemoveListener(const lang::Action<M>& callback) { m_action.Remove(callback); }
        void Invoke(const M& data) const { m_action.Invoke(data); }

    private:
        lang::Event<M> m_action;
    };

    static void ReportTypeError(T message) {
        std::string key;
        if constexpr (lang::HasEnumNames<T>) {
            key = lang::EnumText(message);
        } else {
            key = KorvoLogArg::From(message).ToString();
        }
        DL::Error("消息参数类型错误 [" + key + "]");
    }

    std::unordered_map<T, MessageData> m_messagers;
    std::unordered_map<T, std::unique_ptr<MessageDataHasData>> m_messagersHasData;
};

}  // namespace KorvoCommon

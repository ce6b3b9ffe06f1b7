#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

// A key for an argument type; works for types only declared.
template <class T>
const void* VCEventArgKey()
{
    static const char key = 0;
    return &key;
}

// Numbered event channels: listeners register a callback for one event
// number under an owner, and everything an owner registered can be dropped
// at once. A channel carries one argument type; a router may declare it, and
// then refuses listeners of another type.
//
// Callbacks run outside the router's lock, in registration order; a
// listener removed while an event is being delivered is not called after
// its removal, and one added during delivery first hears the next event.
class VCEventRouter
{
public:
    VCEventRouter() = default;
    VCEventRouter(const VCEventRouter&) = delete;
    VCEventRouter& operator=(const VCEventRouter&) = delete;
    virtual ~VCEventRouter() = default;

    // Throws std::invalid_argument for a callback whose argument type is
    // not the one declared for the event, or for an empty callback.
    template <class T>
    void AddListener(int event, const void* owner, std::function<void(T*)> callback)
    {
        if (!callback)
            throw std::invalid_argument("empty event callback");
        AddErased(event, owner, VCEventArgKey<T>(),
                  [cb = std::move(callback)](const void* arg) { cb(static_cast<T*>(const_cast<void*>(arg))); });
    }
    // False when the owner had no listener for the event.
    bool RemoveListener(int event, const void* owner);
    // Removes every listener of the owner, of every event.
    void RemoveListeners(const void* owner);
    bool IsListening(const void* owner, int event) const;
    int GetListenerCount(int event) const;

protected:
    // Fixes the argument type of an event's channel.
    void DeclareEvent(int event, const void* type);
    template <class T>
    void DeclareEvent(int event)
    {
        DeclareEvent(event, VCEventArgKey<T>());
    }
    template <class T>
    void Notify(int event, T* arg)
    {
        NotifyErased(event, VCEventArgKey<T>(), arg);
    }

private:
    struct Entry
    {
        std::uint64_t id;
        int event;
        const void* owner;
        const void* type;
        std::function<void(const void*)> callback;
    };

    void AddErased(int event, const void* owner, const void* type,
                   std::function<void(const void*)> callback);
    void NotifyErased(int event, const void* type, const void* arg);
    bool IsRegistered(std::uint64_t id) const;

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::map<int, const void*> m_declared;
    std::uint64_t m_nextId = 1;
};

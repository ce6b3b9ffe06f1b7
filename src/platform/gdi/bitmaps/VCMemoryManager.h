#pragma once

#include <QtGlobal>

#include <list>
#include <mutex>

namespace VorelGDI {

// Something holding decoded pixels it can make again.
class IMemoryClient
{
public:
    virtual qint64 GetMemoryUsage() const = 0;
    // Drops what can be made again; false when nothing could be dropped
    // (held, or nothing to make it again from).
    virtual bool ReleaseMemory() = 0;

protected:
    ~IMemoryClient() = default;
};

// Keeps the decoded pictures within a byte budget: drawing touches what it
// draws, and afterwards the least recently drawn are released until the
// total fits. The most recently touched client is never released.
class VCMemoryManager
{
public:
    static VCMemoryManager& GetInstance();

    static constexpr qint64 DefaultBudget = qint64(512) << 20;
    qint64 GetBudget() const;
    void SetBudget(qint64 bytes);

    // Makes the client the most recently used.
    void Touch(IMemoryClient* client);
    // Forgets the client (it is going away).
    void Remove(IMemoryClient* client);
    bool IsKnown(const IMemoryClient* client) const;
    qint64 GetUsage() const;
    void ManageMemory();

private:
    mutable std::mutex m_mutex;
    // Front: most recently used.
    std::list<IMemoryClient*> m_clients;
    qint64 m_nBudget = DefaultBudget;
};

} // namespace VorelGDI

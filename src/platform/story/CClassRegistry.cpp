/*
 * Keeps, for each engine class name, the engine's own run-time class and the class now standing
 * for it. SetClass and Reset change the second, GetClass reads it and Create makes an object from
 * it, all through one table guarded by a mutex. The record for stories has a factory that goes
 * back to Create, so it follows later replacements too.
 */
#include "platform/story/CClassRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/mfc/CObject.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace {

struct Entry
{
    const CRuntimeClass* engine;
    const CRuntimeClass* current;
};

struct Registry
{
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries{
        {"Story::CStory", {RUNTIME_CLASS(CStory), RUNTIME_CLASS(CStory)}},
        {"Story::CFieldExpander", {RUNTIME_CLASS(CFieldExpander), RUNTIME_CLASS(CFieldExpander)}},
    };
};

Registry& TheRegistry()
{
    // Built on first use, so callers do not depend on the order in which static objects are
    // initialised.
    static Registry registry;
    return registry;
}

} // namespace

void CClassRegistry::SetClass(const char* engineName, const CRuntimeClass* cls)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // A null name is treated as unknown; a string_view must not be made from null.
    const auto it = engineName ? registry.entries.find(std::string_view(engineName)) : registry.entries.end();
    if (it == registry.entries.end())
        throw std::invalid_argument("unknown engine class name");
    // The test is against the engine's class, not the current one, so one replacement can follow
    // another unrelated to it.
    if (!cls || !cls->m_pfnCreateObject || !cls->IsDerivedFrom(it->second.engine))
        throw std::invalid_argument("class cannot stand for the engine's");
    it->second.current = cls;
}

const CRuntimeClass* CClassRegistry::GetClass(const char* engineName)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = engineName ? registry.entries.find(std::string_view(engineName)) : registry.entries.end();
    return it == registry.entries.end() ? nullptr : it->second.current;
}

void CClassRegistry::Reset(const char* engineName)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = engineName ? registry.entries.find(std::string_view(engineName)) : registry.entries.end();
    if (it != registry.entries.end())
        it->second.current = it->second.engine;
}

CObject* CClassRegistry::Create(const char* engineName)
{
    // GetClass has released the mutex by the time the object is made, so a constructor may use the
    // registry without deadlock.
    const CRuntimeClass* cls = GetClass(engineName);
    return cls ? cls->CreateObject() : nullptr;
}

namespace {

CObject* CreateEngineStory()
{
    return CClassRegistry::Create("Story::CStory");
}

// Stories are written under their engine name, so that a file names the
// engine's class and reading makes whichever class stands for it now.
const CRuntimeClass classEngineStory = {"Story::CStory", int(sizeof(CStory)), 0, &CreateEngineStory,
                                        &CStory::GetThisClass};

} // namespace

const CRuntimeClass* CClassRegistry::GetEngineClassRecord(const char* engineName)
{
    return engineName && std::string_view(engineName) == "Story::CStory" ? &classEngineStory : nullptr;
}

Kernel::CPtr<CStory> CClassRegistry::NewStory()
{
    // The cast holds because SetClass admits only classes derived from CStory under this name.
    return Kernel::CPtr<CStory>(static_cast<CStory*>(Create("Story::CStory")));
}

} // namespace Story

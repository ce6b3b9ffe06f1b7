/*
 * Keeps run-time class records and answers questions about them, by name or by walking the
 * base-class links. A record enters the name registry through Register, and FromName and
 * GetRegisteredClasses read it under the same mutex; the ancestry checks need no registration. The
 * virtual GetRuntimeClass ties an object to its record, which IsKindOf, IsSerializable and Dump
 * rely on.
 */
#include "platform/mfc/CObject.h"
#include "platform/mfc/RegisteredClasses.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<std::string, const CRuntimeClass*, std::less<>> byName;
};

// Built on first use, so that registration from any static initialiser works.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

// Filled in by hand, as the root has no base to name: the null base getter is what ends the walk
// in IsDerivedFrom, and schema 0xFFFF marks the class as not serializable.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFFu, nullptr,
                                             nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (!base)
        return false;
    // Starts at the class itself, so a class counts as derived from itself. Records are compared
    // by address, not by name.
    for (const CRuntimeClass* cls = this; cls; cls = cls->GetBaseClass())
        if (cls == base)
            return true;
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    if (!cls || !cls->m_lpszClassName)
        return;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // The last class registered under a name answers for it: the program
    // registers each of its classes once, and a test's scripted stand-in
    // registered later takes the real class's place.
    registry.byName.insert_or_assign(cls->m_lpszClassName, cls);
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name)
{
    if (!name)
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.byName.find(std::string_view(name));
    return it == registry.byName.end() ? nullptr : it->second;
}

std::vector<const CRuntimeClass*> GetRegisteredClasses()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Copied under the lock, so the caller can walk the list without it; the map puts the records
    // in name order.
    std::vector<const CRuntimeClass*> classes;
    classes.reserve(registry.byName.size());
    for (const auto& entry : registry.byName)
        classes.push_back(entry.second);
    return classes;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

void CObject::Dump(CDumpContext& dc) const
{
    dc.Write(GetRuntimeClass()->m_lpszClassName);
}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

bool CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFFu;
}

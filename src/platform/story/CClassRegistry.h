#pragma once

#include "platform/kernel/CPtr.h"

struct CRuntimeClass;
class CObject;

namespace Story {

class CStory;

// The classes the engine creates when it makes one of its own objects by its
// engine name ("Story::CStory", ...). The program puts its own class in
// place of the engine's; the class must derive from the engine's.
class CClassRegistry
{
public:
    // Throws std::invalid_argument for an unknown engine name, or a class
    // that cannot be created or does not derive from the engine's class.
    static void SetClass(const char* engineName, const CRuntimeClass* cls);
    // The class made for the engine name: the program's or the engine's
    // own; null for an unknown name.
    static const CRuntimeClass* GetClass(const char* engineName);
    // Back to the engine's own class.
    static void Reset(const char* engineName);
    // A new object of the class for the name; null for an unknown name.
    static CObject* Create(const char* engineName);

    static Kernel::CPtr<CStory> NewStory();
    // The run-time class record registered under the engine name, whose
    // factory makes the class standing for it; null for names without one.
    static const CRuntimeClass* GetEngineClassRecord(const char* engineName);
};

} // namespace Story

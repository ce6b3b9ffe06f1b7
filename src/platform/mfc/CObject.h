#pragma once

#include "platform/mfc/Types.h"

class CArchive;
class CObject;
class CDumpContext;

// Schema flag: an archive accepts any stored schema of such a class and hands
// it to the class's Serialize through CArchive::GetObjectSchema.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

// Run-time class record: name, schema, base class and a factory.
// Records are constant; a library's RegisterClasses() adds them to the
// by-name registry so that archives and property readers can create them.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                      // schema, possibly with VERSIONABLE_SCHEMA
    CObject* (*m_pfnCreateObject)();     // null when not dynamically creatable
    const CRuntimeClass* (*m_pfnGetBaseClass)();

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    const CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }
    UINT GetSchema() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }

    // Adds the record to the registry; registering a name twice keeps the first.
    static void Register(const CRuntimeClass* cls);
    // Null when no class of that name was registered.
    static const CRuntimeClass* FromName(const char* name);
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext& dc) const;

    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const;

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                          \
public:                                                                      \
    static const CRuntimeClass class##class_name;                            \
    static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define TESSARY_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)                        \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                         schema, pfnNew, &base_class_name::GetThisClass};  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    TESSARY_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                       \
    CObject* class_name::CreateObject() { return new class_name; }             \
    TESSARY_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                  \
    CObject* class_name::CreateObject() { return new class_name; }             \
    TESSARY_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)

// A dumping sink for diagnostics.
class CDumpContext
{
public:
    virtual ~CDumpContext() = default;
    virtual void Write(const char* text) = 0;
};

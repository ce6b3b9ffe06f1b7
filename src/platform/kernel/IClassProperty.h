#pragma once

#include <QVector>

#include "platform/mfc/CString.h"

class CVariant;
class IPropHandler;
class VCClassPropertySession;
struct CRuntimeClass;

// One node of a property tree: named values and named child nodes; several
// children may share a name (lists, in stored order).
class IClassProperty
{
public:
    virtual ~IClassProperty() = default;

    // Reading.
    virtual IClassProperty* FindChild(const CString& name) const = 0;
    virtual void GetChildren(const CString& name, QVector<IClassProperty*>& out) const = 0;
    virtual bool GetValue(const CString& name, CVariant& out) const = 0;
    virtual bool FillsDefaults() const = 0;
    // The names of the node's values, and the distinct names of its
    // children, in stored order (for readers that take whatever a node
    // holds, such as settings stores).
    virtual void GetValueNames(QVector<CString>& out) const {}
    virtual void GetChildNames(QVector<CString>& out) const {}

    // Writing.
    virtual IClassProperty* AddChild(const CString& name) = 0;
    virtual void SetValue(const CString& name, const CVariant& value) = 0;
    virtual bool WritesAllValues() const = 0;

    // Stores the object in this node under the class name, with its properties.
    virtual void PutObject(const char* className, IPropHandler* object) = 0;
    // A new object made from the class name stored in this node and read
    // through its SetProperties. When expected is given, a stored class that
    // is not it (or derived from it) is refused before anything is created.
    virtual bool TakeObject(IPropHandler*& out, const CRuntimeClass* expected = nullptr) = 0;
    // Deletes an object from TakeObject that the caller does not keep.
    virtual void DiscardObject(IPropHandler* object) = 0;

    virtual VCClassPropertySession* GetSession() const = 0;

    // The same with a key written in code (u"..."): a tree may look it up
    // and share its stored keys without making a string each time.
    virtual IClassProperty* FindChild(const char16_t* name) const { return FindChild(CString(name)); }
    virtual void GetChildren(const char16_t* name, QVector<IClassProperty*>& out) const
    {
        GetChildren(CString(name), out);
    }
    virtual bool GetValue(const char16_t* name, CVariant& out) const { return GetValue(CString(name), out); }
    virtual IClassProperty* AddChild(const char16_t* name) { return AddChild(CString(name)); }
    virtual void SetValue(const char16_t* name, const CVariant& value) { SetValue(CString(name), value); }
};

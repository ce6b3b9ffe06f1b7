#pragma once

#include <QHash>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CString.h"

class VCClassProperty;
class VCRegistry;

// A typed key-value store (settings, document attributes). A key is
// registered with its type and default, or comes into being when it is set
// or read from properties. Values are bool, int, DWORD, double, CString,
// RECT (any CVariant kind, in fact) or objects, which the store keeps as
// copies made through their properties (so an object's class must be
// registered and creatable).
//
// Get answers false and leaves the caller's value unchanged when the key
// does not exist or its value does not convert (CVariant's rules). The
// store is safe to use from several threads; an object from GetConst stays
// valid until its key is set again.
class VCAttributesMgr : public VCObject
{
    DECLARE_DYNAMIC(VCAttributesMgr)

public:
    VCAttributesMgr();
    ~VCAttributesMgr() override;
    VCAttributesMgr(const VCAttributesMgr&) = delete;
    VCAttributesMgr& operator=(const VCAttributesMgr&) = delete;

    // Gives the key its type (that of the default) and its default. A value
    // the key already holds (read from stored settings before) is kept when
    // it converts to the type; otherwise the key takes the default.
    void Register(const CString& key, const CVariant& defaultValue);
    void Register(const CString& key, bool defaultValue) { Register(key, CVariant(defaultValue)); }
    void Register(const CString& key, int defaultValue) { Register(key, CVariant(defaultValue)); }
    void Register(const CString& key, DWORD defaultValue)
    {
        Register(key, CVariant::FromULong(defaultValue));
    }
    void Register(const CString& key, double defaultValue) { Register(key, CVariant(defaultValue)); }
    void Register(const CString& key, const CString& defaultValue) { Register(key, CVariant(defaultValue)); }
    void Register(const CString& key, const char16_t* defaultValue) { Register(key, CVariant(defaultValue)); }
    void Register(const CString& key, const RECT& defaultValue) { Register(key, CVariant(defaultValue)); }
    // An object key with a copy of the default (none for null); an object
    // the key already holds is kept. False, with nothing changed, when the
    // default cannot be copied.
    bool Register(const CString& key, IPropHandler* defaultObject);

    bool IsRegistered(const CString& key) const;
    bool Contains(const CString& key) const;

    bool Get(const CString& key, CVariant& out) const;
    bool Get(const CString& key, bool& out) const;
    bool Get(const CString& key, int& out) const;
    bool Get(const CString& key, DWORD& out) const;
    bool Get(const CString& key, double& out) const;
    bool Get(const CString& key, CString& out) const;
    bool Get(const CString& key, RECT& out) const;

    // Stores the value converted to the key's type (a new key takes the
    // value's type). False, with nothing changed, when it does not convert
    // or the key holds objects.
    bool Set(const CString& key, const CVariant& value);
    bool Set(const CString& key, bool value) { return Set(key, CVariant(value)); }
    bool Set(const CString& key, int value) { return Set(key, CVariant(value)); }
    bool Set(const CString& key, DWORD value) { return Set(key, CVariant::FromULong(value)); }
    bool Set(const CString& key, double value) { return Set(key, CVariant(value)); }
    bool Set(const CString& key, const CString& value) { return Set(key, CVariant(value)); }
    bool Set(const CString& key, const char16_t* value) { return Set(key, CVariant(value)); }
    bool Set(const CString& key, const RECT& value) { return Set(key, CVariant(value)); }
    // Stores a copy of the object. False, with nothing changed, for a null
    // object, one that cannot be copied, or a key that holds plain values.
    bool Set(const CString& key, IPropHandler* object);

    // Becomes a copy of the other store: the same keys in the same order,
    // with their registrations, defaults and values (objects copied).
    void CopyFrom(const VCAttributesMgr& other);

    // Deletes the key, its value and its registration; false when it did
    // not exist.
    bool RemoveKey(const CString& key);

    // One registry value and the store key of the same name. Loading sets
    // the key from a string or integer value (converted to the key's type);
    // false when the value is missing, raw bytes or does not convert.
    // Saving writes a plain value as an integer (bool and integer keys) or
    // as text; false for a key that is missing or holds an object.
    bool LoadRegKey(const VCRegistry& registry, const CString& section, const CString& name);
    bool SaveRegKey(VCRegistry& registry, const CString& section, const CString& name) const;

    // The object stored under the key; false when there is none.
    bool GetConst(const CString& key, const IPropHandler*& out) const;
    template <typename T> bool GetConst(const CString& key, const T*& out) const
    {
        const IPropHandler* object = nullptr;
        if (!GetConst(key, object))
            return false;
        const T* typed = dynamic_cast<const T*>(object);
        if (!typed)
            return false;
        out = typed;
        return true;
    }

    // Writes every key as a value of its name, an object as a child of its
    // name; values equal to their defaults are left out unless the pass
    // writes all values.
    bool GetProperties(IClassProperty* node) override;
    // Reads every value and object child of the node (new keys included);
    // when the pass fills defaults, registered keys the node lacks return
    // to their defaults. False when something could not be read (a value
    // that does not convert, an object that cannot be made); the rest is
    // still read and the key concerned keeps its value.
    bool SetProperties(IClassProperty* node) override;

private:
    struct Entry;
    Entry* Find(const CString& key) const;
    Entry& FindOrAdd(const CString& key);
    std::unique_ptr<VCClassProperty> MakeForm(IPropHandler* object);
    IPropHandler* CopyFromForm(VCClassProperty& form);
    void ResetToDefault(Entry& entry);

    mutable std::recursive_mutex m_mutex;
    // Copies of objects are made in a pass that writes and fills all values.
    VCClassPropertySession m_copySession;
    std::vector<std::unique_ptr<Entry>> m_entries;
    QHash<CString, Entry*> m_byKey;
};

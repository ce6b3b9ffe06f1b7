/*
 * Keeps attributes by key, each either a plain CVariant or an object held as a private copy, with
 * an optional default. m_entries owns the entries and fixes their output order, while m_byKey
 * points into it for lookup, so both must change together. An object is copied by writing it to a
 * property form and taking a new object out of that; the form is kept for comparing with the
 * default's. Methods that reach the entries for callers lock m_mutex, and the private helpers
 * expect it to be held.
 */
#include "platform/common/VCAttributesMgr.h"

#include <QSet>
#include <QVector>

#include <algorithm>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/VCRegistry.h"

IMPLEMENT_DYNAMIC(VCAttributesMgr, VCObject)

struct VCAttributesMgr::Entry
{
    CString key;
    // Set by Register only. A key that came in through Set or SetProperties stays unregistered and
    // is not reset when defaults are filled in.
    bool registered = false;
    bool isObject = false;
    // Plain values.
    CVariant::Type type = CVariant::Type::Empty;
    // An empty value means that there is none: Get and Contains treat the key as absent and
    // GetProperties skips it.
    CVariant value;
    bool hasDefault = false;
    CVariant defaultValue;
    // Objects: the stored copy and its full property form, and the
    // default's form (null for no default object).
    std::unique_ptr<IPropHandler> object;
    std::unique_ptr<VCClassProperty> form;
    std::unique_ptr<VCClassProperty> defaultForm;

    // Drops the object side only. The plain value stays, which lets Register carry it over to the
    // new type.
    void MakePlain()
    {
        isObject = false;
        object.reset();
        form.reset();
        defaultForm.reset();
    }
    // Clears the plain side only; the caller supplies the object and its form.
    void MakeObject()
    {
        isObject = true;
        type = CVariant::Type::Empty;
        value = CVariant();
        hasDefault = false;
        defaultValue = CVariant();
    }
};

VCAttributesMgr::VCAttributesMgr() : m_copySession(nullptr, true, true)
{
}

// Defined here because destroying the entries needs the complete Entry type.
VCAttributesMgr::~VCAttributesMgr() = default;

VCAttributesMgr::Entry* VCAttributesMgr::Find(const CString& key) const
{
    return m_byKey.value(key, nullptr);
}

// Each entry has its own allocation, so the returned reference and the pointers in m_byKey stay
// valid when m_entries grows.
VCAttributesMgr::Entry& VCAttributesMgr::FindOrAdd(const CString& key)
{
    if (Entry* entry = Find(key))
        return *entry;
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    m_byKey.insert(key, raw);
    return *raw;
}

// Null when there is no object or it gives no class name; callers then refuse the object.
std::unique_ptr<VCClassProperty> VCAttributesMgr::MakeForm(IPropHandler* object)
{
    const char* className = object ? object->GetOutputRuntimeClassName() : nullptr;
    if (!className || !*className)
        return nullptr;
    auto form = std::make_unique<VCClassProperty>(&m_copySession);
    form->PutObject(className, object);
    return form;
}

// The caller owns the returned object; null means that none could be made from the form.
IPropHandler* VCAttributesMgr::CopyFromForm(VCClassProperty& form)
{
    IPropHandler* copy = nullptr;
    return form.TakeObject(copy) ? copy : nullptr;
}

// A plain entry without a default keeps its value, whereas an object entry without one loses its
// object. If the default cannot be copied, the present object stays.
void VCAttributesMgr::ResetToDefault(Entry& entry)
{
    if (!entry.isObject) {
        if (entry.hasDefault)
            entry.value = entry.defaultValue;
        return;
    }
    if (!entry.defaultForm) {
        entry.object.reset();
        entry.form.reset();
        return;
    }
    IPropHandler* copy = CopyFromForm(*entry.defaultForm);
    if (!copy)
        return;
    entry.object.reset(copy);
    entry.form = std::make_unique<VCClassProperty>(&m_copySession);
    entry.form->CopyFrom(*entry.defaultForm);
}

// A value set before registration survives if it converts to the default's type. With default 5,
// an earlier string "12" is kept as the number 12 if ConvertTo accepts it; otherwise 5 is stored.
void VCAttributesMgr::Register(const CString& key, const CVariant& defaultValue)
{
    std::lock_guard lock(m_mutex);
    Entry& entry = FindOrAdd(key);
    const bool hadValue = !entry.isObject && !entry.value.IsEmpty();
    entry.MakePlain();
    entry.registered = true;
    entry.type = defaultValue.GetType();
    entry.hasDefault = true;
    entry.defaultValue = defaultValue;
    CVariant kept;
    if (hadValue && entry.value.ConvertTo(entry.type, kept))
        entry.value = kept;
    else
        entry.value = defaultValue;
}

// The form and the copy are made before the entry is touched, so a failure changes nothing. A null
// default registers the key as an object without one. An object already set is kept and only its
// default changes, but a plain value under the key is discarded.
bool VCAttributesMgr::Register(const CString& key, IPropHandler* defaultObject)
{
    std::lock_guard lock(m_mutex);
    std::unique_ptr<VCClassProperty> defaultForm;
    std::unique_ptr<IPropHandler> copy;
    if (defaultObject) {
        defaultForm = MakeForm(defaultObject);
        if (!defaultForm)
            return false;
        copy.reset(CopyFromForm(*defaultForm));
        if (!copy)
            return false;
    }
    Entry& entry = FindOrAdd(key);
    if (!entry.isObject)
        entry.MakeObject();
    entry.registered = true;
    entry.defaultForm = std::move(defaultForm);
    if (!entry.object && copy) {
        entry.object = std::move(copy);
        entry.form = std::make_unique<VCClassProperty>(&m_copySession);
        entry.form->CopyFrom(*entry.defaultForm);
    }
    return true;
}

bool VCAttributesMgr::IsRegistered(const CString& key) const
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(key);
    return entry && entry->registered;
}

bool VCAttributesMgr::Contains(const CString& key) const
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(key);
    return entry && (entry->isObject ? entry->object != nullptr : !entry->value.IsEmpty());
}

bool VCAttributesMgr::Get(const CString& key, CVariant& out) const
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(key);
    if (!entry || entry->isObject || entry->value.IsEmpty())
        return false;
    out = entry->value;
    return true;
}

// This and the typed overloads below copy the value out under the lock and convert the copy
// afterwards, so the stored type never changes.
bool VCAttributesMgr::Get(const CString& key, bool& out) const
{
    CVariant value;
    return Get(key, value) && value.ToBool(out);
}

bool VCAttributesMgr::Get(const CString& key, int& out) const
{
    CVariant value;
    return Get(key, value) && value.ToInt(out);
}

bool VCAttributesMgr::Get(const CString& key, DWORD& out) const
{
    CVariant value;
    return Get(key, value) && value.ToULong(out);
}

bool VCAttributesMgr::Get(const CString& key, double& out) const
{
    CVariant value;
    return Get(key, value) && value.ToDouble(out);
}

bool VCAttributesMgr::Get(const CString& key, CString& out) const
{
    CVariant value;
    return Get(key, value) && value.ToString(out);
}

bool VCAttributesMgr::Get(const CString& key, RECT& out) const
{
    CVariant value;
    return Get(key, value) && value.ToRect(out);
}

// The first value fixes the type of a new key, and later ones are converted to it: after an int 3,
// a string "7" is stored as an int or refused. An empty value is refused, so a key is cleared with
// RemoveKey instead.
bool VCAttributesMgr::Set(const CString& key, const CVariant& value)
{
    if (value.IsEmpty())
        return false;
    std::lock_guard lock(m_mutex);
    Entry* entry = Find(key);
    if (!entry) {
        Entry& added = FindOrAdd(key);
        added.type = value.GetType();
        added.value = value;
        return true;
    }
    if (entry->isObject)
        return false;
    CVariant converted;
    // The type is still empty after a registration with an empty default; the first value then
    // decides it.
    if (!value.ConvertTo(entry->type == CVariant::Type::Empty ? value.GetType() : entry->type, converted))
        return false;
    if (entry->type == CVariant::Type::Empty)
        entry->type = value.GetType();
    entry->value = converted;
    return true;
}

// Stores a copy, so the caller keeps its own object. A key holding a plain entry is refused, and a
// failed copy leaves the old object in place.
bool VCAttributesMgr::Set(const CString& key, IPropHandler* object)
{
    if (!object)
        return false;
    std::lock_guard lock(m_mutex);
    Entry* existing = Find(key);
    if (existing && !existing->isObject)
        return false;
    std::unique_ptr<VCClassProperty> form = MakeForm(object);
    if (!form)
        return false;
    std::unique_ptr<IPropHandler> copy(CopyFromForm(*form));
    if (!copy)
        return false;
    Entry& entry = FindOrAdd(key);
    entry.isObject = true;
    entry.object = std::move(copy);
    entry.form = std::move(form);
    return true;
}

bool VCAttributesMgr::RemoveKey(const CString& key)
{
    std::lock_guard lock(m_mutex);
    Entry* entry = Find(key);
    if (!entry)
        return false;
    // The lookup pointer goes first, as erasing from m_entries destroys the entry it points to.
    m_byKey.remove(key);
    m_entries.erase(std::find_if(m_entries.begin(), m_entries.end(),
                                 [entry](const std::unique_ptr<Entry>& held) { return held.get() == entry; }));
    return true;
}

// The name serves as registry value and as attribute key; the section is not part of the key. A
// missing value has no type and gives false. Set converts to the type the key already has.
bool VCAttributesMgr::LoadRegKey(const VCRegistry& registry, const CString& section, const CString& name)
{
    const std::optional<VCRegistry::ValueType> type = registry.GetValueType(section, name);
    if (type == VCRegistry::ValueType::Int)
        return Set(name, registry.GetInt(section, name));
    if (type == VCRegistry::ValueType::String)
        return Set(name, registry.GetString(section, name));
    return false;
}

bool VCAttributesMgr::SaveRegKey(VCRegistry& registry, const CString& section, const CString& name) const
{
    CVariant value;
    if (!Get(name, value))
        return false;
    // Small whole types are saved as numbers, the rest as text. LoadRegKey gets such text back as
    // a string, so the original type returns only if the key already has it.
    switch (value.GetType()) {
    case CVariant::Type::Bool:
    case CVariant::Type::Byte:
    case CVariant::Type::Int: {
        int number = 0;
        return value.ToInt(number) && registry.Set(section, name, number);
    }
    default: {
        CString text;
        return value.ToString(text) && registry.Set(section, name, text);
    }
    }
}

void VCAttributesMgr::CopyFrom(const VCAttributesMgr& other)
{
    // Copying from itself would lock the same mutex twice.
    if (&other == this)
        return;
    // Takes both locks together, so two managers copying from each other at once cannot deadlock.
    std::scoped_lock lock(m_mutex, other.m_mutex);
    std::vector<std::unique_ptr<Entry>> entries;
    QHash<CString, Entry*> byKey;
    const auto copyForm = [this](const std::unique_ptr<VCClassProperty>& form) {
        std::unique_ptr<VCClassProperty> copy;
        if (form) {
            copy = std::make_unique<VCClassProperty>(&m_copySession);
            copy->CopyFrom(*form);
        }
        return copy;
    };
    for (const auto& source : other.m_entries) {
        auto entry = std::make_unique<Entry>();
        entry->key = source->key;
        entry->registered = source->registered;
        entry->isObject = source->isObject;
        entry->type = source->type;
        entry->value = source->value;
        entry->hasDefault = source->hasDefault;
        entry->defaultValue = source->defaultValue;
        entry->form = copyForm(source->form);
        entry->defaultForm = copyForm(source->defaultForm);
        // The object is made anew from the copied form, so the two managers share none.
        if (entry->form)
            entry->object.reset(CopyFromForm(*entry->form));
        byKey.insert(entry->key, entry.get());
        entries.push_back(std::move(entry));
    }
    // Everything was built aside, so an exception while copying leaves the old entries whole.
    // Moving the vector does not move the entries, so the pointers in byKey remain right.
    m_entries = std::move(entries);
    m_byKey = std::move(byKey);
}

// The object still belongs to the manager. The pointer is good only until the key is set, reset or
// removed or the manager is overwritten, and the lock does not cover its use after the return.
bool VCAttributesMgr::GetConst(const CString& key, const IPropHandler*& out) const
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(key);
    if (!entry || !entry->isObject || !entry->object)
        return false;
    out = entry->object.get();
    return true;
}

// Writes the attributes into the node. Unless the node wants all values, those equal to their
// default are left out: with default 5, a 5 is skipped and an 8 written.
bool VCAttributesMgr::GetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    std::lock_guard lock(m_mutex);
    const bool writesAll = node->WritesAllValues();
    for (const auto& entry : m_entries) {
        if (entry->isObject) {
            if (!entry->object)
                continue;
            // Compares the written forms, not the objects. An entry with an object also has its
            // form, so the dereference holds.
            if (!writesAll && entry->defaultForm && *entry->form == *entry->defaultForm)
                continue;
            const CString& className = entry->form->GetClassName();
            node->AddChild(entry->key)->PutObject(className.ToUtf8().constData(), entry->object.get());
            continue;
        }
        if (entry->value.IsEmpty())
            continue;
        if (!writesAll && entry->hasDefault && entry->value == entry->defaultValue)
            continue;
        node->SetValue(entry->key, entry->value);
    }
    return true;
}

// Reads the attributes from the node. A value or object that does not fit is skipped and makes the
// result false, but the rest is still applied.
bool VCAttributesMgr::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    std::lock_guard lock(m_mutex);
    bool ok = true;
    QSet<CString> found;

    QVector<CString> names;
    node->GetValueNames(names);
    for (const CString& name : names) {
        CVariant value;
        if (!node->GetValue(name, value) || value.IsEmpty())
            continue;
        // Noted before the type is checked, so a value that fails to convert leaves the present
        // one instead of resetting it to the default.
        found.insert(name);
        Entry* entry = Find(name);
        if (entry && entry->isObject) {
            ok = false;
            continue;
        }
        if (!entry) {
            // An unknown name is kept as an unregistered entry, so GetProperties writes it out
            // again.
            Entry& added = FindOrAdd(name);
            added.type = value.GetType();
            added.value = value;
            continue;
        }
        CVariant converted;
        const CVariant::Type type = entry->type == CVariant::Type::Empty ? value.GetType() : entry->type;
        if (!value.ConvertTo(type, converted)) {
            ok = false;
            continue;
        }
        entry->type = type;
        entry->value = converted;
    }

    node->GetChildNames(names);
    for (const CString& name : names) {
        IClassProperty* child = node->FindChild(name);
        if (!child)
            continue;
        found.insert(name);
        Entry* entry = Find(name);
        if (entry && !entry->isObject) {
            ok = false;
            continue;
        }
        IPropHandler* read = nullptr;
        if (!child->TakeObject(read)) {
            ok = false;
            continue;
        }
        // Takes ownership at once, so the object is freed if no form can be made from it.
        std::unique_ptr<IPropHandler> object(read);
        std::unique_ptr<VCClassProperty> form = MakeForm(object.get());
        if (!form) {
            ok = false;
            continue;
        }
        Entry& target = entry ? *entry : FindOrAdd(name);
        target.isObject = true;
        target.object = std::move(object);
        target.form = std::move(form);
    }

    // Completes what GetProperties left out: a registered key missing from the node goes back to
    // its default, even if it held another value before.
    if (node->FillsDefaults())
        for (const auto& entry : m_entries)
            if (entry->registered && !found.contains(entry->key))
                ResetToDefault(*entry);
    return ok;
}

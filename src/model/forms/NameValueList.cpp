/*
 * Keeps name and value pairs in a linked list and finds them by walking it from the front, so the
 * first pair of a repeated name is the one that look-ups, changes and removals reach. The same
 * pairs travel through a binary archive and a property tree, both in list order. Reading an
 * archive adds to the pairs held, while reading properties replaces them.
 */
#include "model/forms/NameValueList.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(NameValueList, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kNameKey = u"first";
constexpr const char16_t* kValueKey = u"second";
// A stored pair holds at least two empty strings.
constexpr ULONGLONG kMinPairSize = 2;
} // namespace

// A null source gives an empty list.
NameValueList::NameValueList(const NameValueList* source)
{
    if (source)
        Assign(*source);
}

NameValueList::NameValueList(const NameValueList& other) : VCObject(other), m_pairs(other.m_pairs)
{
}

NameValueList& NameValueList::Assign(const NameValueList& other)
{
    if (&other != this)
        m_pairs = other.m_pairs;
    return *this;
}

bool NameValueList::GetValue(const CString& name, CString& value) const
{
    for (const Pair& pair : m_pairs) {
        if (pair.first == name) {
            value = pair.second;
            return true;
        }
    }
    value.Empty();
    return false;
}

// A hit returns a reference into the list itself, good only while that pair stays there. A miss
// and a pair with an empty value look the same; HasValue tells them apart.
const CString& NameValueList::GetValue(const CString& name) const
{
    static const CString empty;
    for (const Pair& pair : m_pairs) {
        if (pair.first == name)
            return pair.second;
    }
    return empty;
}

bool NameValueList::FindNoCase(const CString& name, CString& storedName, CString& value) const
{
    for (const Pair& pair : m_pairs) {
        if (pair.first.CompareNoCase(name) == 0) {
            storedName = pair.first;
            value = pair.second;
            return true;
        }
    }
    value.Empty();
    return false;
}

bool NameValueList::HasValue(const CString& name) const
{
    for (const Pair& pair : m_pairs) {
        if (pair.first == name)
            return true;
    }
    return false;
}

void NameValueList::SetValue(const CString& name, const CString& value)
{
    for (Pair& pair : m_pairs) {
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    }
    m_pairs.emplace_back(name, value);
}

// A name repeated in the other list ends with its last value here, since each pair overwrites the
// one before.
void NameValueList::SetValues(const NameValueList& other)
{
    // Merging a list into itself could change it: a=1, a=2 would become a=2, a=2.
    if (&other == this)
        return;
    for (const Pair& pair : other.m_pairs)
        SetValue(pair.first, pair.second);
}

bool NameValueList::RemoveValue(const CString& name)
{
    for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it) {
        if (it->first == name) {
            // The erase invalidates the iterator, so the walk must end here.
            m_pairs.erase(it);
            return true;
        }
    }
    return false;
}

bool NameValueList::IsEqual(const NameValueList& other) const
{
    // Without the count test, a=1 would equal a=1, b=2, as only this list's pairs are looked up.
    if (m_pairs.size() != other.m_pairs.size())
        return false;
    CString value;
    for (const Pair& pair : m_pairs) {
        if (!other.GetValue(pair.first, value) || value != pair.second)
            return false;
    }
    return true;
}

CString NameValueList::ToString() const
{
    CString text;
    for (const Pair& pair : m_pairs) {
        text += pair.first;
        text += u':';
        text += pair.second;
        text += u';';
    }
    return text;
}

void NameValueList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_pairs.size());
        for (const Pair& pair : m_pairs)
            ar << pair.first << pair.second;
        return;
    }
    LONG count = 0;
    ar >> count;
    // Rejects an impossible count before anything is appended: 10 pairs need at least 20, so 15
    // remaining throws. The product is taken in 64 bits, so a large count cannot wrap.
    if (count < 0 || static_cast<ULONGLONG>(count) * kMinPairSize > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    for (LONG i = 0; i < count; ++i) {
        CString name;
        CString value;
        ar >> name >> value;
        // Appended directly rather than through SetValue, which would merge repeated names.
        m_pairs.emplace_back(std::move(name), std::move(value));
    }
}

bool NameValueList::GetProperties(IClassProperty* node)
{
    for (const Pair& pair : m_pairs) {
        IClassProperty* item = node->AddChild(kItemKey);
        WriteStringProperty(item, kNameKey, pair.first);
        WriteStringProperty(item, kValueKey, pair.second);
    }
    return true;
}

bool NameValueList::SetProperties(IClassProperty* node)
{
    m_pairs.clear();
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    for (IClassProperty* item : items) {
        CString name;
        CString value;
        ReadStringValue(item, kNameKey, name);
        ReadStringValue(item, kValueKey, value);
        m_pairs.emplace_back(std::move(name), std::move(value));
    }
    return true;
}

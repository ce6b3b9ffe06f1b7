#pragma once

#include <list>
#include <utility>

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

// An ordered list of name and value pairs (hidden form fields, parameters
// of e-commerce actions). Names are compared exactly except by FindNoCase;
// duplicates that a source holds are kept.
class NameValueList : public VCObject
{
    DECLARE_SERIAL(NameValueList)

public:
    using Pair = std::pair<CString, CString>;

    NameValueList() = default;
    explicit NameValueList(const NameValueList* source);
    NameValueList(const NameValueList& other);
    NameValueList& operator=(const NameValueList& other) { return Assign(other); }
    ~NameValueList() override = default;

    // Replaces the pairs by copies of the other's, in its order.
    NameValueList& Assign(const NameValueList& other);

    // The first pair of that name; on a miss the value is emptied.
    bool GetValue(const CString& name, CString& value) const;
    // The first pair's value, or a shared empty string.
    const CString& GetValue(const CString& name) const;
    // Case-insensitive; gives the name as stored. On a miss the value is
    // emptied and the name left alone.
    bool FindNoCase(const CString& name, CString& storedName, CString& value) const;
    bool HasValue(const CString& name) const;

    // The first pair of that name takes the value in place; else a pair is appended.
    void SetValue(const CString& name, const CString& value);
    void SetValues(const NameValueList& other);
    // Appends a pair, whether or not the name is there already.
    void AppendValue(const CString& name, const CString& value) { m_pairs.emplace_back(name, value); }
    // Removes the first pair of that name.
    bool RemoveValue(const CString& name);
    void RemoveAll() { m_pairs.clear(); }

    int GetCount() const { return static_cast<int>(m_pairs.size()); }
    const std::list<Pair>& GetPairs() const { return m_pairs; }

    // Same number of pairs and every pair found with an equal value in the
    // other list; the order does not matter.
    virtual bool IsEqual(const NameValueList& other) const;
    // Consistent with IsEqual, which ignores the order and, for repeated
    // names, all but the first value: the pair count.
    unsigned GetHash() const { return static_cast<unsigned>(m_pairs.size()); }
    // name ":" value ";" for every pair.
    CString ToString() const;

    // The count, then each name and value. Loading appends to the pairs held.
    void Serialize(CArchive& ar) override;
    // One "_item" child per pair ("first", "second").
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::list<Pair> m_pairs;
};

#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

class CArchive;
class IClassProperty;

// Replacement pairs, in the order they were added: the text to look for
// (matched exactly, case and all) and the text that replaces it.
class AutoCorrectTable : public VCObject
{
    DECLARE_SERIAL(AutoCorrectTable)

public:
    AutoCorrectTable() = default;
    ~AutoCorrectTable() override;
    AutoCorrectTable(const AutoCorrectTable&) = delete;
    AutoCorrectTable& operator=(const AutoCorrectTable&) = delete;

    bool Find(const CString& key, CString& text) const;
    // The entry of that key takes the text where it stands; a new key goes
    // at the end.
    bool Set(const CString& key, const CString& text);
    bool Remove(const CString& key);
    bool GetKeyAt(int index, CString& key) const;
    bool GetEntryAt(int index, CString& key, CString& text) const;
    int GetCount() const { return int(m_entries.size()); }
    void RemoveAll();

    // Schema 0, the count, then each key and text. A load that fails keeps
    // nothing of what it read.
    void Serialize(CArchive& ar) override;
    // "map" with one "_item" ("Key", "Text") per entry; nothing for an empty
    // table. Reading appends after the entries already held.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    struct Entry
    {
        CString key;
        CString text;
    };
    const Entry* FindEntry(const CString& key) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
};

#pragma once

#include <functional>
#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/CString.h"

class CFile;
class COleDataObject;
class IPasteSpecialFormats;

// One format the program accepts: for our own and our siblings' selections
// the Paste Special text is a string id and the version says how the data
// is laid out; for a table format its name is the text.
struct ClipboardFormatEntry
{
    CLIPFORMAT format = 0;
    CString name;      // empty for entries with a string id
    int description = 0;
    int version = 0;
};

// The formats the program pastes and drops, in order of preference: the
// first one a data object offers wins.
class ClipboardFormatList
{
public:
    // Table formats live in the private range only.
    static constexpr CLIPFORMAT kFirstPrivate = 0x0200;
    static constexpr CLIPFORMAT kLastPrivate = 0x02FF;

    // Registers the format named by the string, records it and answers its
    // number (0 when it could not be registered, and nothing is recorded).
    CLIPFORMAT Register(UINT nameId, int version, int description);
    // Records a format registered elsewhere, with its name as the text.
    CLIPFORMAT Add(CLIPFORMAT format, int version, const CString& name);
    // A format the table engine reports: recorded only in the private
    // range. Answers true so that the engine reports the next one.
    bool AddTableFormat(CLIPFORMAT format, int version, const CString& name);

    // Format 0 matches every entry; without a data object only the list is
    // asked.
    bool IsAvailable(const COleDataObject* data, CLIPFORMAT format = 0) const;
    bool HasText(const CString& text) const;
    // The data of the first entry the data object offers, as a file the
    // caller deletes, with that entry's version; null when none.
    CFile* GetFileData(const COleDataObject& data, int& version) const;

    // Every entry in list order: one with a string id as a standard format,
    // one with a text split at its first newline into name and result
    // (without a newline both are empty).
    void AddToPasteSpecial(IPasteSpecialFormats& dialog) const;

    const std::vector<ClipboardFormatEntry>& GetEntries() const { return m_entries; }
    // The entry of a format, or null.
    const ClipboardFormatEntry* Find(CLIPFORMAT format) const;

private:
    std::vector<ClipboardFormatEntry> m_entries;
};

// The one list of the process, made on first use.
ClipboardFormatList& GetClipboardFormatList();

/*
 * Holds the ordered list of formats that can be pasted or dropped and answers questions about it.
 * Entries are appended by registering a named format or by recording one registered elsewhere;
 * each search then runs from the front, so the order of adding decides which format wins. Nothing
 * here removes entries or checks for duplicates.
 */
#include "document/clipboard/ClipboardFormatList.h"

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/IPasteSpecialFormats.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CFile.h"

CLIPFORMAT ClipboardFormatList::Register(UINT nameId, int version, int description)
{
    const CLIPFORMAT format = RegisterClipboardFormat(LoadResString(nameId));
    if (format == 0)
        return 0;
    m_entries.push_back(ClipboardFormatEntry{format, CString(), description, version});
    return format;
}

CLIPFORMAT ClipboardFormatList::Add(CLIPFORMAT format, int version, const CString& name)
{
    // The description 0 marks the entry as one whose name is its text; AddToPasteSpecial chooses
    // by it.
    m_entries.push_back(ClipboardFormatEntry{format, name, 0, version});
    return format;
}

bool ClipboardFormatList::AddTableFormat(CLIPFORMAT format, int version, const CString& name)
{
    // Both ends belong to the range: 0x0200 and 0x02FF are recorded, 0x0300 is passed over.
    if (format >= kFirstPrivate && format <= kLastPrivate)
        Add(format, version, name);
    return true;
}

// With no data object and format 0 this answers whether the list has any entry at all.
bool ClipboardFormatList::IsAvailable(const COleDataObject* data, CLIPFORMAT format) const
{
    for (const ClipboardFormatEntry& entry : m_entries) {
        if (format != 0 && entry.format != format)
            continue;
        if (!data || data->IsDataAvailable(entry.format))
            return true;
    }
    return false;
}

bool ClipboardFormatList::HasText(const CString& text) const
{
    for (const ClipboardFormatEntry& entry : m_entries) {
        // Entries made by Register have an empty name, so they are never found by their Paste
        // Special text.
        if (entry.name == text)
            return true;
    }
    return false;
}

CFile* ClipboardFormatList::GetFileData(const COleDataObject& data, int& version) const
{
    for (const ClipboardFormatEntry& entry : m_entries) {
        // The version is set only along with a file, so the caller's value is untouched when
        // nothing matches.
        if (CFile* file = data.GetFileData(entry.format)) {
            version = entry.version;
            return file;
        }
    }
    return nullptr;
}

void ClipboardFormatList::AddToPasteSpecial(IPasteSpecialFormats& dialog) const
{
    for (const ClipboardFormatEntry& entry : m_entries) {
        if (entry.description != 0) {
            dialog.AddStandardFormat(entry.format, UINT(entry.description));
            continue;
        }
        const QString text = entry.name.ToQString();
        // "Cells\nInserts cells" is split into the name "Cells" and the result "Inserts cells";
        // only the first newline counts.
        const qsizetype newline = text.indexOf(QLatin1Char('\n'));
        if (newline < 0)
            dialog.AddFormat(entry.format, CString(), CString());
        else
            dialog.AddFormat(entry.format, CString(text.left(newline)), CString(text.mid(newline + 1)));
    }
}

// The pointer goes into the vector, so it must not be kept across a later Register or Add, which
// may move the entries.
const ClipboardFormatEntry* ClipboardFormatList::Find(CLIPFORMAT format) const
{
    for (const ClipboardFormatEntry& entry : m_entries) {
        if (entry.format == format)
            return &entry;
    }
    return nullptr;
}

ClipboardFormatList& GetClipboardFormatList()
{
    static ClipboardFormatList list;
    return list;
}

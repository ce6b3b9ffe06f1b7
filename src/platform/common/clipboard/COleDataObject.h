#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"

class CFile;
class QMimeData;

// Data offered by the clipboard or a drop, read format by format whatever
// program offered it. Standard formats are read from the types other
// programs use; "HTML Format" is made up from text/html with the address
// of the page it came from.
class COleDataObject
{
public:
    COleDataObject() = default;

    // The clipboard's data as it is now; false when it holds nothing.
    bool AttachClipboard();
    // Data of a drop; not owned, it must live while it is read.
    void Attach(const QMimeData* data);
    void Release();
    const QMimeData* GetMimeData() const { return m_pData; }

    bool IsDataAvailable(CLIPFORMAT format) const;
    // Empty when the format is not offered.
    QByteArray GetGlobalData(CLIPFORMAT format) const;
    // A memory file holding the format's data, the caller's to delete; null
    // when the format is not offered.
    CFile* GetFileData(CLIPFORMAT format) const;

    // The formats the data can be read as, each once, in the offerer's order.
    void BeginEnumFormats();
    bool GetNextFormat(CLIPFORMAT& format);

    // The local files of CF_HDROP (file addresses only), in order.
    QStringList GetDropFiles() const;

    // Where a browser names the page that copied HTML came from.
    static const QStringList& SourceAddressTypes();

private:
    std::vector<CLIPFORMAT> OfferedFormats() const;
    QByteArray MakeHtmlFormat() const;

    const QMimeData* m_pData = nullptr;
    std::vector<CLIPFORMAT> m_enumFormats;
    size_t m_nEnumNext = 0;
};

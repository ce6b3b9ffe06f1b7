#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

// Reads "HTML Format" data: a header of byte offsets around a whole HTML
// document, and the address of the page it was copied from. The data comes
// from other programs, so offsets that do not lie inside it (or run
// backwards) make it no HTML at all.
class HtmlClipboardData
{
public:
    // False, with nothing kept, when the header's offsets are missing or
    // do not name a part of the data.
    bool Read(const QByteArray& data);

    const CString& GetHtml() const { return m_strHtml; }
    // The folder of the page with a trailing "/"; empty without an address.
    const CString& GetBaseAddress() const { return m_strBaseAddress; }

private:
    CString m_strHtml;
    CString m_strBaseAddress;
};

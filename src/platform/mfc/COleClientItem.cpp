/*
 * Writes and reads the item's opaque bytes as one counted block, with the archive's direction
 * choosing the branch.
 */
#include "platform/mfc/COleClientItem.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(COleClientItem, CObject)

void COleClientItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << DWORD(m_clientData.size());
        ar.Write(m_clientData.constData(), UINT(m_clientData.size()));
        return;
    }
    DWORD length = 0;
    ar >> length;
    if (length > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (ar.Read(bytes.data(), length) != length)
        throw CArchiveException(CArchiveException::endOfFile);
    // Stored last, so a short read throws with the earlier bytes still in place.
    m_clientData = std::move(bytes);
}

#pragma once

// Archive bytes written and read in memory, for tests that check the bytes
// themselves. Only the platform's archive is needed, so the lowest library's
// tests can use it.

#include <QByteArray>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

// The bytes the writer stores through an archive, closed after writing.
template <typename Write> QByteArray StoredBytes(Write write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// Reads the bytes with the reader through an archive; answers the bytes left
// unread, which the callers that read a whole stream expect to be none.
template <typename Read> qint64 LoadBytes(const QByteArray& bytes, Read read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
    return qint64(ar.GetRemaining());
}

#pragma once

// Archive bytes written and read in memory, for tests that check the bytes
// themselves. Only the platform's archive is needed, so the lowest library's
// tests can use it.

#include <QByteArray>
#include <QDateTime>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/COleDateTime.h"

// The bytes the writer stores through an archive, closed after writing.
// Times written with them (a package's members) are those of one fixed
// moment unless the test fixed its own, so that equal states give equal
// bytes whenever they are stored.
template <typename Write> QByteArray StoredBytes(Write write)
{
    const bool fixClock = !COleDateTime::HasFixedClock();
    if (fixClock)
        COleDateTime::SetClock([] { return QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6), Qt::UTC); });
    CMemFile file;
    try {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    } catch (...) {
        if (fixClock)
            COleDateTime::SetClock({});
        throw;
    }
    if (fixClock)
        COleDateTime::SetClock({});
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

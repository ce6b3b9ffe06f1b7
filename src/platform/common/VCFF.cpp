/*
 * Writes a schema number to an archive or reads it back, with or without a range check.
 */
#include "platform/common/VCFF.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

int VCFF::SerializeSchema(CArchive& ar, int oldest, int current)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(current);
        return current;
    }
    LONG stored = 0;
    ar >> stored;
    // Both bounds are accepted: with oldest 2 and current 5, the values 2 to 5 pass.
    if (stored < oldest || stored > current)
        throw CArchiveException(CArchiveException::badSchema);
    return stored;
}

void VCFF::SerializeSchema(CArchive& ar, int& schema)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(schema);
        return;
    }
    LONG stored = 0;
    ar >> stored;
    schema = stored;
}

/*
 * Stores the pointer before calling the hook, so an override sees the new archive.
 */
#include "platform/common/VCBinaryMarshall.h"

void VCBinaryMarshall::SetArchive(VCCompressionArchive* archive)
{
    m_pArchive = archive;
    OnArchiveChanged();
}

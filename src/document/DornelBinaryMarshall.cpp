/*
 * Carries a package save through its steps: Prepare sets the archive and the optional cloakroom,
 * Flush writes the store and then the cloakroom's files, and Finish reports the outcome to the
 * cloakroom.
 */
#include "document/DornelBinaryMarshall.h"

#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"

void DornelBinaryMarshall::Prepare(VCCloakroom* cloakroom, VCCompressionArchive* archive, bool useCloakroom)
{
    m_bUseCloakroom = useCloakroom;
    // This pointer decides for Flush and Finish too: when null, they skip the cloakroom.
    m_pCloakroom = useCloakroom ? cloakroom : nullptr;
    SetArchive(archive);
    if (m_pCloakroom)
        m_pCloakroom->StartSave(archive, this, m_nCloakroomSaveMode);
}

void DornelBinaryMarshall::Finish(bool success, bool remember, const CString& path)
{
    if (!m_pCloakroom)
        return;
    if (success) {
        m_pCloakroom->SaveSucceed(remember);
        if (!path.IsEmpty())
            m_pCloakroom->FinishSave(path);
    } else {
        m_pCloakroom->SaveFailed();
    }
}

int DornelBinaryMarshall::Flush()
{
    VCCompressionArchive* archive = GetArchive();
    if (!archive)
        return VCCompressionArchive::kOk;
    // A failed store write returns at once, before any cloakroom files are written.
    const int status = m_store.WriteToArchive(*archive);
    if (status != VCCompressionArchive::kOk)
        return status;
    return m_pCloakroom ? m_pCloakroom->WriteSavedFiles() : VCCompressionArchive::kOk;
}

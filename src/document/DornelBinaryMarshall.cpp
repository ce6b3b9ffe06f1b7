#include "document/DornelBinaryMarshall.h"

#include "platform/common/VCCloakroom.h"

DornelBinaryMarshall::DornelBinaryMarshall() = default;

DornelBinaryMarshall::~DornelBinaryMarshall() = default;

void DornelBinaryMarshall::Prepare(VCCloakroom* cloakroom, VCCompressionArchive* archive, bool useCloakroom)
{
    m_bUseCloakroom = useCloakroom;
    m_pCloakroom = useCloakroom ? cloakroom : nullptr;
    m_pArchive = archive;
    SetSource(archive);
    if (m_pCloakroom)
        m_pCloakroom->StartSave(archive, this, m_nCloakroomSaveMode);
}

void DornelBinaryMarshall::Finish(bool success, bool remember, const CString& path)
{
    if (!m_pCloakroom)
        return;
    if (!success) {
        m_pCloakroom->SaveFailed();
        return;
    }
    m_pCloakroom->SaveSucceed(remember);
    if (!path.IsEmpty())
        m_pCloakroom->FinishSave(path);
}

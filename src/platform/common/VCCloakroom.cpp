#include "platform/common/VCCloakroom.h"

#include <algorithm>

void VCCloakroom::CheckIn(const CString& name)
{
    if (!name.IsEmpty() && !Holds(name))
        m_names.push_back(name);
}

bool VCCloakroom::Holds(const CString& name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

void VCCloakroom::StartSave(VCCompressionArchive* archive, void* sideStore, int mode)
{
    m_pSaveArchive = archive;
    m_pSideStore = sideStore;
    m_nSaveMode = mode;
}

void VCCloakroom::SaveSucceed(bool remember)
{
    m_bRemembered = remember;
    m_pSaveArchive = nullptr;
    m_pSideStore = nullptr;
}

void VCCloakroom::SaveFailed()
{
    m_pSaveArchive = nullptr;
    m_pSideStore = nullptr;
}

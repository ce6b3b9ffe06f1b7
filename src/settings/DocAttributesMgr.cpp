#include "settings/DocAttributesMgr.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(DocAttributesMgr, AppAttributesMgr, 1)

DocAttributesMgr::DocAttributesMgr(DornelDoc* document, const Story::CStyleSheet* styleSheet)
    : m_pDocument(document)
{
    SetDefaults(styleSheet);
}

void DocAttributesMgr::SetDefaults(const Story::CStyleSheet* styleSheet)
{
    AddObjectDefaults(*this, GetAppAttributes(), styleSheet);
}

void DocAttributesMgr::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const QByteArray bytes = SettingsArchive::SaveToBytes(*this);
        if (bytes.isEmpty())
            throw CArchiveException(CArchiveException::genericException);
        SettingsArchive::WriteBlob(ar, bytes);
        return;
    }
    LoadStored(SettingsArchive::ReadBlob(ar));
}

void DocAttributesMgr::LoadStored(const QByteArray& bytes)
{
    // Read into an empty manager first, so that a damaged store changes
    // nothing; then its keys replace ours (the pass fills no defaults, so
    // keys it lacks keep their values).
    DocAttributesMgr loaded;
    if (!SettingsArchive::LoadFromBytes(bytes, loaded, m_pSessionDocument) ||
        !SettingsArchive::LoadFromBytes(bytes, *this, m_pSessionDocument))
        throw CArchiveException(CArchiveException::badClass);
}

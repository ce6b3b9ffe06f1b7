/*
 * Lets code that works on a VCObject read into a configurable object that is not one, by
 * forwarding class, archive form and properties to the held object. Load looks at the file and
 * takes either the package path, which goes through the properties, or the legacy path. An empty
 * proxy refuses each of these operations.
 */
#include "styles/CConfigurableSerializableProxy.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CException.h"
#include "styles/CConfigurableSerializable.h"

// The proxy's own record carries no factory: it is never created by name.
const CRuntimeClass CConfigurableSerializableProxy::classCConfigurableSerializableProxy = {
    "CConfigurableSerializableProxy", static_cast<int>(sizeof(CConfigurableSerializableProxy)), 0xFFFFu, nullptr,
    &VCObject::GetThisClass};

const CRuntimeClass* CConfigurableSerializableProxy::GetRuntimeClass() const
{
    return m_pObject ? m_pObject->GetRuntimeClass() : &classCConfigurableSerializableProxy;
}

void CConfigurableSerializableProxy::Serialize(CArchive& ar)
{
    // There is no result to report failure with, so an empty proxy throws instead of leaving the
    // archive silently unread.
    if (!m_pObject)
        throw CArchiveException(CArchiveException::genericException);
    m_pObject->Serialize(ar);
}

bool CConfigurableSerializableProxy::GetProperties(IClassProperty* node)
{
    return m_pObject && m_pObject->GetProperties(node);
}

bool CConfigurableSerializableProxy::SetProperties(IClassProperty* node)
{
    return m_pObject && m_pObject->SetProperties(node);
}

bool CConfigurableSerializableProxy::Load(const CString& path)
{
    if (!m_pObject)
        return false;
    if (VCFileName::IsCompressionArchiveFile(path))
        return LoadPackage(path);
    // The proxy passes itself, not the held object, because the loader needs the VCObject side;
    // the data reaches the object through the forwarding methods.
    return VCFileName::LoadLegacy(path, this);
}

bool CConfigurableSerializableProxy::LoadPackage(const CString& path)
{
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
        return false;
    // The stored class must be the held object's own.
    return XMLLoadRootObjectFromArchive(archive, *this);
}

#pragma once

#include <memory>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

namespace Kernel {

// Reads an object written inline, as its class name (an archive string)
// followed by its own Serialize, so that no back reference can give one
// object to two holders. The class must be a creatable class derived from T,
// else CArchiveException::badClass is thrown before anything is created.
// Caller owns the answer.
template <typename T> T* ReadInlineObject(CArchive& ar, const CString& className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className.ToUtf8().constData());
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(T)) || !cls->m_pfnCreateObject)
        throw CArchiveException(CArchiveException::badClass);
    std::unique_ptr<CObject> object(cls->CreateObject());
    auto* typed = dynamic_cast<T*>(object.get());
    if (!typed)
        throw CArchiveException(CArchiveException::badClass);
    typed->Serialize(ar);
    object.release();
    return typed;
}

} // namespace Kernel

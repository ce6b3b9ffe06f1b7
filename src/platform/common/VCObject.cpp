/*
 * Reports class names through the virtual GetRuntimeClass, so derived classes give their own.
 */
#include "platform/common/VCObject.h"

IMPLEMENT_DYNAMIC(VCObject, CObject)

const char* VCObject::GetRuntimeClassName() const
{
    return GetRuntimeClass()->m_lpszClassName;
}

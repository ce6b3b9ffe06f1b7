#include "pdf/forms/CEnumProperty.h"
#include "pdf/forms/CFillProperty.h"
#include "pdf/forms/CFormProperty.h"
#include "pdf/forms/CIntProperty.h"
#include "pdf/forms/CStringArrayProperty.h"
#include "pdf/forms/CStringProperty.h"
#include "pdf/forms/CUIntArrayProperty.h"
#include "platform/mfc/CObject.h"

// Adds this library's run-time classes to the by-name registry, so that the
// archive and property readers can make them from their stored names.
void RegisterPdfClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CFormProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CIntProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CEnumProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CStringProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CStringArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CUIntArrayProperty));
    CRuntimeClass::Register(RUNTIME_CLASS(CFillProperty));
}

// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCBaseCommandTarget.h"
#include "platform/common/VCCmd.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/VCObject.h"
#include "platform/mfc/CObject.h"

void RegisterPlatformCommonClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(VCObject));
    CRuntimeClass::Register(RUNTIME_CLASS(VCAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(VCCmd));
    CRuntimeClass::Register(RUNTIME_CLASS(VCFFSummaryInfo));
    CRuntimeClass::Register(RUNTIME_CLASS(VCBaseCommandTarget));
}

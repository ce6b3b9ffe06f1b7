/*
 * Looks the host up in the application's registry 2; without an application object or that
 * registry the answer is empty.
 */
#include "web/export/WebResourcesHost.h"

#include "platform/common/VCAppRegistry.h"

CString WebResourcesHost()
{
    if (VCAppRegistry* app = VCAppRegistry::Instance())
        if (VCRegistry* install = app->GetRegistry(2))
            return install->GetString(CString(u"Misc"), CString(u"VwrUri"), CString());
    return CString();
}

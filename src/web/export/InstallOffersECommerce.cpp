/*
 * Reads one integer of the install settings; when the application registry or its install part is
 * null, the answer is also yes.
 */
#include "web/export/InstallOffersECommerce.h"

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

bool InstallOffersECommerce()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    VCRegistry* install = app ? app->GetRegistry(2) : nullptr;
    return install ? install->GetInt(CString(u"Misc"), CString(u"EcommEnableType"), 1) != 0 : true;
}

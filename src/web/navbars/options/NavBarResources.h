#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class IDornelDoc;
class ResourceManager;
namespace VorelGDI {
class DocResource;
}

// The navigation-bar types folder ("ScriptNavBarDir" of the installation's
// "Directories"), with a trailing separator; empty when none is set.
CString GetNavBarTypesFolder();

// An embedded resource whose file lay in the types folder, or had no
// folder, is embedded again from that folder's current copy when there is
// one; anything else is left alone.
void RefreshNavBarResource(VorelGDI::DocResource* resource);

// The file of the types folder (the name relative to it): found among or
// imported into the manager's resources, or a new embedded file resource
// without a manager. When the file is missing, the existing resource when
// it names the same file. With warn, a miss shows "Could not load resource
// %s".
Kernel::CPtr<VorelGDI::DocResource> LoadNavBarResource(ResourceManager* manager, const CString& fileName,
                                                        VorelGDI::DocResource* existing, bool warn);
Kernel::CPtr<VorelGDI::DocResource> LoadNavBarResource(IDornelDoc* document, const CString& fileName,
                                                        VorelGDI::DocResource* existing, bool warn);

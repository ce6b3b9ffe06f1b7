#include "web/sitemanager/WebResourceListItemJavaAppletClass.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "web/objects/JavaAppletEditCmd.h"
#include "web/objects/JavaAppletObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemJavaAppletClass, WebResourceListItemObjectResource)

WebResourceListItemJavaAppletClass::WebResourceListItemJavaAppletClass(DornelDoc* document,
                                                                       JavaAppletObject* applet)
    : WebResourceListItemObjectResource(document, applet, 0, IdsUsage), m_pApplet(applet)
{
}

VorelGDI::DocResource* WebResourceListItemJavaAppletClass::GetResource() const
{
    return m_pApplet ? m_pApplet->GetResource().get() : nullptr;
}

void WebResourceListItemJavaAppletClass::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                                 WebResourceVisitor& visitor)
{
    if (m_pApplet && dynamic_cast<FileResource*>(resource)) {
        const ResourceOutputPair classFile(Kernel::CPtr<VorelGDI::DocResource>(resource),
                                           &m_pApplet->GetClassResourcePair().GetOutputFile());
        RunOnObject(transaction, new JavaAppletEditCmd(classFile));
    }
    visitor.AddRow(new WebResourceListItemJavaAppletClass(GetDocument(), m_pApplet));
}

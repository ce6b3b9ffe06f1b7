#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class JavaAppletObject;

// The class file or archive a Java applet runs.
class WebResourceListItemJavaAppletClass : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemJavaAppletClass)

public:
    static constexpr UINT IdsUsage = 6253;

    WebResourceListItemJavaAppletClass(DornelDoc* document, JavaAppletObject* applet);

    JavaAppletObject* GetApplet() const { return m_pApplet; }

    VorelGDI::DocResource* GetResource() const override;
    // File resources only: a JavaAppletEditCmd with the new class file,
    // published where the present one is.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;

private:
    JavaAppletObject* m_pApplet;
};

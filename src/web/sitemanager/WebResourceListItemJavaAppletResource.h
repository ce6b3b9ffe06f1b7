#pragma once

#include "web/sitemanager/WebResourceListItemObjectResource.h"

class JavaAppletObject;

// A companion file of a Java applet, by its index in the applet's list.
class WebResourceListItemJavaAppletResource : public WebResourceListItemObjectResource
{
    DECLARE_DYNAMIC(WebResourceListItemJavaAppletResource)

public:
    static constexpr UINT IdsUsage = 6254;

    WebResourceListItemJavaAppletResource(DornelDoc* document, JavaAppletObject* object, int index);

    JavaAppletObject* GetApplet() const { return m_pApplet; }

    VorelGDI::DocResource* GetResource() const override;
    // File resources only: a JavaAppletEditCmd for the entry.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;

private:
    JavaAppletObject* m_pApplet;
};

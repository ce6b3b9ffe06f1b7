#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class JavaAppletObject;

// The class file of a Java applet.
class WebFileTreeItemJavaAppletClass : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemJavaAppletClass)

public:
    static constexpr UINT IdsDescription = 6253;

    explicit WebFileTreeItemJavaAppletClass(DornelDoc* document, JavaAppletObject* applet);

    CString GetDescription() const override;
    // The applet finds its files beside its class under their own names.
    bool CanMove() const override { return false; }
    bool CanRename() const override { return false; }
    bool CanChangeExtension() const override { return false; }

private:
    JavaAppletObject* m_pApplet;
};

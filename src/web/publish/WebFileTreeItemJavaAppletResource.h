/*
 * Declares a row for one entry of an applet's resource list. Moving, renaming and changing the
 * extension are switched off, as in the class row, so the file keeps its name and its place.
 */
#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class JavaAppletObject;

// One file an applet loads beside its class.
class WebFileTreeItemJavaAppletResource : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemJavaAppletResource)

public:
    static constexpr UINT IdsDescription = 6254;

    WebFileTreeItemJavaAppletResource(DornelDoc* document, JavaAppletObject* applet, int index);

    CString GetDescription() const override;
    bool CanMove() const override { return false; }
    bool CanRename() const override { return false; }
    bool CanChangeExtension() const override { return false; }

private:
    // Not owned; when null, the description is formatted with an empty name.
    JavaAppletObject* m_pApplet;
    int m_nIndex;
};

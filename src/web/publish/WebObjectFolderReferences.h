#pragma once

#include "document/web/IWebFolderReferences.h"

class HyperlinkTree;

// The folder references of the web objects, navigation bars, forms and
// document assets, for the folder rewrite: an applet's class file (its
// other files go with it), a rollover's state pictures, a pop-up
// rollover's two pictures, a bar's own links and option pictures, a form's
// script, a navigation tree's script and links, a bar style's option
// pictures. What every object has (its link and numbered links, picture
// settings and HTML code) the rewrite reaches itself.
class WebObjectFolderReferences : public IWebFolderReferences
{
public:
    void UpdateObject(DrawObject& object, WebFileDirUpdateVisitor& visitor) override;
    void UpdateAsset(DocAsset& asset, WebFileDirUpdateVisitor& visitor) override;

    // The one the program installs.
    static WebObjectFolderReferences& Instance();

private:
    // The entry, the entries below it, then its next siblings'.
    static void UpdateLinkTree(HyperlinkTree* entry, WebFileDirUpdateVisitor& visitor);
};

#pragma once

class DocAsset;
class DrawObject;
class WebFileDirUpdateVisitor;

// The folder references that objects and document assets of the libraries
// above this one keep themselves (an applet's class file, a rollover's
// state pictures, a bar's own links and option pictures, a form's script, a
// navigation tree's script and links). The folder rewrite hands each object
// and asset it meets to the installed references, which give every place
// they keep to the visitor; without one installed those places stay as
// they are.
class IWebFolderReferences
{
public:
    virtual ~IWebFolderReferences() = default;

    virtual void UpdateObject(DrawObject& object, WebFileDirUpdateVisitor& visitor) = 0;
    virtual void UpdateAsset(DocAsset& asset, WebFileDirUpdateVisitor& visitor) = 0;

    // Not owned; null removes it.
    static void Install(IWebFolderReferences* references);
    static IWebFolderReferences* Get();
};

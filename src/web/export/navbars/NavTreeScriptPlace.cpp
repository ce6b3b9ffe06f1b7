#include "web/export/navbars/NavTreeScriptPlace.h"

#include <QString>

#include "document/DornelDoc.h"
#include "model/links/ScriptText.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "web/export/HTMLExport.h"
#include "web/navbars/assets/NavTree.h"

CString NavTreeScriptPlace::VariableOf(const NavTree& tree)
{
    // Made from the tree's id, never its display name, so that it is always
    // a script identifier.
    const CString base = tree.GetId().IsEmpty() ? CString(u"navtree") : tree.GetId();
    return IsValidScriptIdentifier(base) ? base : CString(u"navtree");
}

NavTreeScriptPlace NavTreeScriptPlace::Of(DornelDoc* document, const NavTree& tree)
{
    NavTreeScriptPlace place;
    const WebSiteDirectory* scripts = document ? document->GetWebScriptsDir() : nullptr;
    place.folder = scripts ? MakeSafeFolderPath(scripts->GetWebPath()) : CString();
    // A file name made from an id that is no identifier could leave the
    // folder or read as another address: such a tree takes the default name.
    place.fileName = tree.GetScriptFileName();
    // Where the author chose to publish it (the tree's Export Options); the
    // setting gives only a site folder and one valid name.
    const WebOutputFile& output = tree.GetOutputFile();
    if (document && !output.GetStoredPathName().IsEmpty()) {
        const WebFileNameOptions naming = HTMLExport::GetNamingOptions(document);
        const QString chosen = output.GetPathName(document->GetWebRootDir(), naming, place.fileName).ToQString();
        const qsizetype slash = chosen.lastIndexOf(u'/');
        if (slash + 1 < chosen.size()) {
            place.folder = CString(chosen.left(slash + 1));
            place.fileName = CString(chosen.mid(slash + 1));
        }
    }
    return place;
}

/*
 * Cuts a path in two, then looks the folder half up in the document's folder tree.
 */
#include "web/export/SplitOutputPath.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/webinfo/WebSiteDirectory.h"

WebSiteDirectory* SplitOutputPath(const DornelDoc* document, const CString& path, CString& folder, CString& fileName)
{
    const QString text = path.ToQString();
    // lastIndexOf gives -1 for a separator that is absent, so the larger result is the later one:
    // "a\b/c.htm" gives 3, hence "a\b/" and "c.htm".
    const qsizetype split = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
    if (split < 0) {
        folder.Empty();
        fileName = path;
    } else {
        folder = CString(text.left(split + 1));
        fileName = CString(text.mid(split + 1));
    }
    const WebSiteDirectory* root = document ? document->GetWebRootDir() : nullptr;
    // The tree's paths go by '/' alone.
    QString lookup = folder.ToQString();
    lookup.replace(u'\\', u'/');
    return root ? root->FindByPath(CString(lookup)) : nullptr;
}

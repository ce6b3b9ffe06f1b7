// The kept stored forms of the published site's folders: the root and the
// folders below it, one kept out of search engines.

#include <gtest/gtest.h>

#include "model/webinfo/WebSiteDirectory.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, SiteFolders)
{
    WebSiteDirectory plain;
    ExpectKeptForms("web-site-directory-default", plain);
    WebSiteDirectory root(nullptr, CString(u"site"));
    auto* pictures = new WebSiteDirectory(&root, CString(u"pictures"));
    pictures->SetAddToRobot(true);
    new WebSiteDirectory(pictures, CString(u"small \"ones\""));
    new WebSiteDirectory(&root, CString(u"files"));
    ExpectKeptForms("web-site-directory", root);
}

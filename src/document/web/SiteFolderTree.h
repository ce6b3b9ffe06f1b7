#pragma once

#include <memory>

class WebSiteDirectory;

// A folder tree read from a file becomes the site's: `root` takes it, and
// `generated` and `scripts` (the pictures and scripts folders, which the
// tree owns too and which go before it) take the tree's folders that match
// the ones read with it: the folder itself when it is one of the tree's,
// else the first of the same name and the same folders below, nearest the
// root first, else the first of the usual name, else a new folder inside
// the root. The two are never one folder nor inside one another.
void TakeSiteFolderTree(std::unique_ptr<WebSiteDirectory>& root, std::unique_ptr<WebSiteDirectory>& generated,
                        std::unique_ptr<WebSiteDirectory>& scripts, std::unique_ptr<WebSiteDirectory> readRoot,
                        const WebSiteDirectory* readGenerated, const WebSiteDirectory* readScripts);

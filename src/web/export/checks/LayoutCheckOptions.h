#pragma once

#include <vector>

class DornelDoc;
class IDornelView;

// What a layout check looks for and where; copied into the checker when it
// runs. The document and the view are not the options' own.
struct LayoutCheckOptions
{
    // Home page name, unreachable pages, groups published as one picture
    // and links to missing anchors.
    bool checkSiteStructure = false;
    bool checkTextLayout = false;
    // Form checks and the PayPal test-mode warning.
    bool checkFormsAndECommerce = false;
    // Indices into the document's pages, in the order they are checked.
    std::vector<int> pages;
    DornelDoc* document = nullptr;
    // The page view that shows the text found (may be null).
    IDornelView* view = nullptr;
};

#pragma once

#include "platform/mfc/CString.h"

class IDornelDoc;
class WebTree;

// Tells whether a page file name is free among the files the site's pages
// are published as: the pages of the document and the HTML pages of the
// site tree. Names compare ignoring case, as on the servers sites go to.
class PageFileNameChecker
{
public:
    explicit PageFileNameChecker(IDornelDoc* document) : m_pDocument(document) {}

    // The node left out is the one being named.
    bool IsUnique(const CString& folder, const CString& fileName, const WebTree* except = nullptr) const;

private:
    IDornelDoc* m_pDocument;
};

// Whether the text can stand as one file name inside a site folder: not
// empty, no folder separators, drive marks or control characters, and not
// made of dots alone.
bool IsPageFileNameComponent(const CString& name);

#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DornelDoc;

// The document's assets: files that go with the site as they are, by path.
class DocAssetManager
{
public:
    explicit DocAssetManager(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }
    const std::vector<CString>& GetAssetPaths() const { return m_assetPaths; }

private:
    DornelDoc* m_pDocument;
    std::vector<CString> m_assetPaths;
};

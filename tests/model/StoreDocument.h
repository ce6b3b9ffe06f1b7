#pragma once

// A document that keeps only its resource store, for the tests of what
// documents hold as resources.

#include "model/IDornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "platform/mfc/CDocument.h"

class StoreDocument : public CDocument, public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    ResourceManager* GetResourceManager() override { return &m_resources; }

    ResourceManager m_resources{this};
};

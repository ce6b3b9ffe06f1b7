#pragma once

#include "document/IDocumentReadStep.h"
#include "platform/mfc/CObject.h"

// The document's read step "DatabaseReopenStep": the data sources of the
// merge objects reopened (DatabaseReopenVisitor).
class DatabaseReopenStep : public CObject, public IDocumentReadStep
{
    DECLARE_DYNCREATE(DatabaseReopenStep)

public:
    void Run(IDornelDoc* document) override;
};

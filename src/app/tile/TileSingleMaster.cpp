/*
 * Answers the single-spread layout's queries from the document's master spreads, asking the
 * document on each call and caching nothing. Without a document the count is 0, a lookup gives
 * null and a label comes out empty.
 */
#include "app/tile/TileSingleMaster.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"

TileSingleMaster::TileSingleMaster(TileEngine* engine) : TileSingle(engine)
{
}

const Spread* TileSingleMaster::GetSpread(int index) const
{
    DornelDoc* document = GetDocument();
    return document && index >= 0 ? document->GetMasterSpread(index) : nullptr;
}

Spread* TileSingleMaster::GetSpread(int index)
{
    DornelDoc* document = GetDocument();
    return document && index >= 0 ? document->GetMasterSpread(index) : nullptr;
}

int TileSingleMaster::GetSpreadCount() const
{
    DornelDoc* document = GetDocument();
    return document ? document->GetMasterSpreadCount() : 0;
}

void TileSingleMaster::GetPageLabel(CString& label, int index)
{
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    // A negative index gives null here; the name is then looked up by the master's own spread
    // number, not by index.
    Spread* master = GetSpread(index);
    label = docModel && master ? docModel->GetMasterPageName(master->GetSpreadNumber(), true) : CString();
}

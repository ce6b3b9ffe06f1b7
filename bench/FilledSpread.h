/*
 * Sets up a document with one page and puts each new square into the layer, the objects list and
 * the selection in the same pass, so that objects holds them in creation order.
 */
#pragma once

#include <vector>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"

// One page spread of plain objects filled with one colour, in rows of 100,
// all selected; the command stack keeps every step.
struct FilledSpread
{
    FilledSpread(int count, DWORD rgb, int step) : selection(&doc)
    {
        auto* spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        Layer* layer = spread->GetNextLayer();
        const VorelGDI::CFillSolid fill(rgb);
        for (int i = 0; i < count; ++i) {
            auto* object = new DrawObject;
            object->SetSize(CSize(2000, 2000));
            // With a step of 3000, object 250 lands in column 50 of row 2, at 150000, 6000.
            object->SetTransform(V2DLtTranslate(step * (i % 100), step * (i / 100)));
            object->SetBrushFill(&fill);
            layer->AddObject(object, true);
            objects.push_back(object);
            selection.AddObject(object);
        }
        doc.GetCmdStack()->SetStackSize(100000);
    }

    // Must stay declared before selection, which takes its address when constructed and is
    // destroyed before it.
    DornelDoc doc;
    std::vector<DrawObject*> objects;
    Selection selection;
};

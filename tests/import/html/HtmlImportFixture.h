#pragma once

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"

namespace HtmlImportFixture {

// A fresh site document with its one blank start page.
inline std::unique_ptr<DornelDoc> NewSite()
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->OnNewDocument();
    return document;
}

// The objects of the kind directly on the spread's layers, in order.
template <typename Kind>
std::vector<Kind*> ObjectsOn(Spread* spread)
{
    std::vector<Kind*> found;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* object = dynamic_cast<Kind*>(node))
                found.push_back(object);
    return found;
}

} // namespace HtmlImportFixture

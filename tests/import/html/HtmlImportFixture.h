#pragma once

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CStory.h"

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

// The objects of the kind the frame's text holds inline, in order.
template <typename Kind>
std::vector<Kind*> InlineIn(Frame* frame)
{
    std::vector<Kind*> found;
    Story::CStory* story = frame ? frame->GetStory(0) : nullptr;
    for (int i = 0; story && i < story->size(); ++i)
        if (const auto* glyph = dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph()))
            if (auto* object = dynamic_cast<Kind*>(glyph->GetDrawObject()))
                found.push_back(object);
    return found;
}

// The objects of the kind on the spread's layers, then those inside its
// frames' text.
template <typename Kind>
std::vector<Kind*> ObjectsIn(Spread* spread)
{
    std::vector<Kind*> found = ObjectsOn<Kind>(spread);
    for (Frame* frame : ObjectsOn<Frame>(spread))
        for (Kind* object : InlineIn<Kind>(frame))
            found.push_back(object);
    return found;
}

} // namespace HtmlImportFixture

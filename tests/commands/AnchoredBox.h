/*
 * Builds a small document in which a shape is anchored in text, and gives tests ways to compare
 * its state and find the anchor. The constructor places the box on the spread, creates the story,
 * then inserts a glyph that refers to the box. Dump and Offset read the story afresh on each call,
 * so they follow later edits.
 */
#pragma once

#include <string>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/shapes/QuickShape.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

// A box on the first spread anchored in a story at offset 2 of "abcd".
struct AnchoredBox
{
    explicit AnchoredBox(DocumentFixture& fixture) : document(fixture.GetDocument())
    {
        box = new QuickShape;
        box->SetSize(CSize(8000, 6000));
        box->SetLabel(u"anchored");
        box->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
        // Needs a shape labelled "A" in the fixture's document; the box goes in right after it.
        fixture.Find(u"A")->InsertAfter(box);
        story = document.GetTextRoot().NewStory();
        story->SetText(CString(u"abcd"));
        glyph = new GlyphObject(box, &document);
        // The glyph takes a position of its own: "ab", the glyph, then "cd", five positions in
        // all. The CPtr in the story shares ownership, while the glyph member is a plain pointer
        // that doesn't keep it alive.
        story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                                Story::CGlyphAtts::GetDefault())});
    }
    // The document and the glyph's stored settings together.
    std::string Dump() const
    {
        std::string dump = DocumentDump::DumpDocument(document);
        for (int offset = 0; offset < story->size(); ++offset) {
            auto* placed = dynamic_cast<const GlyphObject*>(story->GetState(offset).GetGlyph());
            // Ordinary characters are skipped; only anchored glyphs have settings to write.
            if (!placed)
                continue;
            VCClassPropertySession session(nullptr, true, false);
            // The story hands out const glyphs, but GetProperties is called on a non-const one;
            // here it only fills the session's root for writing.
            const_cast<GlyphObject*>(placed)->GetProperties(session.GetRoot());
            dump += "\nglyph at " + std::to_string(offset) + "\n" + VCPropertyXml::Write(*session.GetRoot()).toStdString();
        }
        return dump;
    }
    int Offset() const
    {
        // Compares by pointer, so an equal copy of the glyph doesn't count; the result is 2 after
        // construction and -1 once this glyph has left the story.
        for (int offset = 0; offset < story->size(); ++offset)
            if (story->GetState(offset).GetGlyph() == glyph)
                return offset;
        return -1;
    }

    DornelDoc& document;
    QuickShape* box = nullptr;
    Kernel::CPtr<Story::CStory> story;
    GlyphObject* glyph = nullptr;
};

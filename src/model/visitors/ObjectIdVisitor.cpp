/*
 * Gathers drawables from the object tree and from text into one list without repeats. The tree
 * walk arrives through the VisitDrawObject family; stories are handed to the logical text visitor,
 * whose paragraphs come back to VisitParagraph here. An object found in text is walked with
 * WalkGroup, so its own contents are reached as well.
 */
#include "model/visitors/ObjectIdVisitor.h"

#include "model/DrawObject.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

int ObjectIdVisitor::VisitDocument(IDornelDoc* document)
{
    Objects.RemoveAll();
    // Must be emptied together with Objects, or objects met in an earlier walk would be missing
    // from the new list.
    m_collected.clear();
    VisitedStories.clear();
    StoryVisitor::VisitDocument(document);
    return 0;
}

void ObjectIdVisitor::Collect(DrawObject* object)
{
    if (object && !m_collected.contains(object)) {
        m_collected.insert(object);
        Objects.Add(object);
    }
}

int ObjectIdVisitor::VisitDrawObject(DrawObject* object)
{
    Collect(object);
    return 0;
}

int ObjectIdVisitor::VisitFrame(Frame* frame)
{
    // The frame is collected before its text, so it stands ahead of the objects first met there.
    Collect(frame);
    StoryVisitor::VisitFrame(frame);
    return 0;
}

int ObjectIdVisitor::VisitTableObject(TableObject* table)
{
    Collect(table);
    StoryVisitor::VisitTableObject(table);
    return 0;
}

int ObjectIdVisitor::VisitArtTextObject(ArtTextObject* object)
{
    Collect(object);
    StoryVisitor::VisitArtTextObject(object);
    return 0;
}

int ObjectIdVisitor::VisitStory(Story::CStory* story)
{
    if (story)
        Story::CVisitorLogical::VisitStory(*story);
    return 0;
}

void ObjectIdVisitor::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    // The range is cut to the paragraph: asked for -1 to 9 in a paragraph of 5, the loop runs from
    // 0 to 4.
    const int end = std::min(last, paragraph.size());
    for (int i = std::max(first, 0); i < end; ++i) {
        const auto* glyph = dynamic_cast<const GlyphObject*>(paragraph[i].GetGlyph());
        DrawObject* placed = glyph ? glyph->GetDrawObject() : nullptr;
        // An object in a frame's text is also the frame's child: the tree
        // walk may have met it already.
        if (placed && !m_collected.contains(placed))
            WalkGroup(placed);
    }
}

// An empty id matches an object without an id, so callers looking for clashes must rule it out
// first.
DrawObject* FindObjectWithId(const DrawObjectArray& objects, const CString& id, const DrawObject* skip)
{
    for (int i = 0; i < static_cast<int>(objects.GetSize()); ++i) {
        DrawObject* object = objects.GetAt(i);
        if (object && object != skip && object->GetObjectID() == id)
            return object;
    }
    return nullptr;
}

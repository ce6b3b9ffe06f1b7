#pragma once

#include <QSet>

#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/StoryVisitor.h"
#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Collects every drawable a walk reaches, in walk order and each once:
// besides the tree, the objects standing in the text of frames, artistic
// text and table cells. Ids are handed out and checked over this list.
class ObjectIdVisitor : public StoryVisitor, public Story::CVisitorLogical
{
public:
    ObjectIdVisitor() = default;
    ~ObjectIdVisitor() override = default;

    // Empties the list, then walks the document.
    int VisitDocument(IDornelDoc* document) override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;

    using Story::CVisitorLogical::VisitStory;
    int VisitStory(Story::CStory* story) override;
    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;

    DrawObjectArray Objects;

private:
    void Collect(DrawObject* object);

    QSet<const DrawObject*> m_collected;
};

// The first object of the list other than skip whose id is exactly the
// text; null when there is none.
DrawObject* FindObjectWithId(const DrawObjectArray& objects, const CString& id, const DrawObject* skip);

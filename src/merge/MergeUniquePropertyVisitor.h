#pragma once

#include "model/visitors/StoryVisitor.h"
#include "platform/mfc/CString.h"

class IDornelDoc;
class MergeAnchorMap;

namespace Story {
class CMailMergeProvider;
class CParagraph;
} // namespace Story

// Makes one record's copy of a repeating area unique: HTML ids and anchor
// names (of objects and of anchors in text) take "_<record + 1>", each new
// anchor name is noted in the map, and anchor titles shown in navigation
// take the record's values.
class MergeUniquePropertyVisitor : public StoryVisitor
{
public:
    MergeUniquePropertyVisitor(IDornelDoc* document, Story::CMailMergeProvider* provider, MergeAnchorMap* anchors,
                               int recordCount, int templateSpreadNumber, int newSpreadNumber, int recordIndex);

    int VisitDrawObject(DrawObject* object) override;
    // Text holders have ids and anchor names of their own beside their
    // stories' anchors.
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitStory(Story::CStory* story) override;

    void RecordAnchor(const CString& name, int record, const CString& newName);
    void UniqueTextAnchors(Story::CParagraph& paragraph);

private:
    CString Suffixed(const CString& name) const;

    IDornelDoc* m_pDocument;
    Story::CMailMergeProvider* m_pProvider;
    MergeAnchorMap* m_pAnchors;
    int m_nRecordCount;
    int m_nTemplateSpread;
    int m_nNewSpread;
    int m_nRecord;
};

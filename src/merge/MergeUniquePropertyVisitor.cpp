/*
 * Renames the ids and anchors in one record's copy so that copies of the same area do not clash.
 * Objects pass through VisitDrawObject and text through VisitStory, and both report each renamed
 * anchor to RecordAnchor. The map entries are filed under the template's spread and old name,
 * which is what links still hold when MergeLinkAnchorUpdateVisitor looks them up.
 */
#include "merge/MergeUniquePropertyVisitor.h"

#include "merge/MergeAnchorMap.h"
#include "merge/MergeFieldText.h"
#include "model/DrawObject.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CStory.h"

MergeUniquePropertyVisitor::MergeUniquePropertyVisitor(IDornelDoc* document, Story::CMailMergeProvider* provider,
                                                       MergeAnchorMap* anchors, int recordCount,
                                                       int templateSpreadNumber, int newSpreadNumber, int recordIndex)
    : m_pDocument(document), m_pProvider(provider), m_pAnchors(anchors), m_nRecordCount(recordCount),
      m_nTemplateSpread(templateSpreadNumber), m_nNewSpread(newSpreadNumber), m_nRecord(recordIndex)
{
}

// The suffix counts from one: on record 0 "Top" becomes "Top_1".
CString MergeUniquePropertyVisitor::Suffixed(const CString& name) const
{
    return CString(QStringLiteral("%1_%2").arg(name.ToQString()).arg(m_nRecord + 1));
}

int MergeUniquePropertyVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Done before the anchor name is checked, since an object may have an id and no anchor.
    if (!object->GetObjectID().IsEmpty())
        object->SetObjectID(Suffixed(object->GetObjectID()));
    const CString name = object->GetAnchorName();
    if (name.IsEmpty())
        return 0;
    const CString newName = Suffixed(name);
    object->SetAnchorName(newName);
    // The record noted is the provider's current one, or the visitor's index without a provider,
    // while the suffix uses the index in both cases. A link to "Top" for record 1 can so find
    // "Top_2".
    RecordAnchor(name, m_pProvider ? m_pProvider->GetCurrentRecord() : m_nRecord, newName);
    if (AnchorInfo* info = object->GetAnchorInfo(); info && info->GetIncludeAnchorInNav())
        info->SetAnchorTitle(ExpandMergeFields(m_pProvider, info->GetAnchorTitle()));
    return 0;
}

int MergeUniquePropertyVisitor::VisitFrame(Frame* frame)
{
    // The holder's own names come first, then the base class goes on into its content.
    VisitDrawObject(frame);
    return StoryVisitor::VisitFrame(frame);
}

int MergeUniquePropertyVisitor::VisitTableObject(TableObject* table)
{
    VisitDrawObject(table);
    return StoryVisitor::VisitTableObject(table);
}

int MergeUniquePropertyVisitor::VisitArtTextObject(ArtTextObject* object)
{
    VisitDrawObject(object);
    return StoryVisitor::VisitArtTextObject(object);
}

int MergeUniquePropertyVisitor::VisitStory(Story::CStory* story)
{
    if (!story)
        return 0;
    for (int p = 0; p < story->GetParagraphCount(); ++p)
        if (Story::CParagraph* paragraph = story->GetParagraph(p))
            UniqueTextAnchors(*paragraph);
    return 0;
}

void MergeUniquePropertyVisitor::UniqueTextAnchors(Story::CParagraph& paragraph)
{
    Story::CStory* story = paragraph.GetStory();
    if (!story)
        return;
    const int index = paragraph.GetIndex();
    // One glyph takes the place of one, so the indices stay; the paragraph
    // is looked up again after each change, which may rebuild it.
    for (int g = 0;; ++g) {
        const Story::CParagraph* current = story->GetParagraph(index);
        if (!current || g >= current->size())
            break;
        const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>((*current)[g].GetGlyph());
        if (!anchor || anchor->GetAnchorName().IsEmpty())
            continue;
        // Copied now, because the replacement below may free the anchor along with its paragraph.
        const CString name = anchor->GetAnchorName();
        const CString newName = Suffixed(name);
        RecordAnchor(name, m_pProvider ? m_pProvider->GetCurrentRecord() : m_nRecord, newName);
        // A plain anchor has no settings to carry over and gets default ones when it becomes a
        // WebGlyphAnchor.
        AnchorInfo settings;
        if (const auto* web = dynamic_cast<const WebGlyphAnchor*>(anchor)) {
            settings = web->GetInfo();
            if (settings.GetIncludeAnchorInNav())
                settings.SetAnchorTitle(ExpandMergeFields(m_pProvider, settings.GetAnchorTitle()));
        }
        Kernel::CPtr<const Story::CGlyph> replacement(new WebGlyphAnchor(newName, settings));
        // Selects exactly one glyph, from g to g + 1. The loop then moves past the new anchor, so
        // it does not get a second suffix.
        Story::CSelection selection(Story::CLogPos(story, index, g), Story::CLogPos(story, index, g + 1));
        Story::CCmdInsertGlyphs(replacement, true).Do(&selection);
    }
}

void MergeUniquePropertyVisitor::RecordAnchor(const CString& name, int record, const CString& newName)
{
    // Without a map the names are still made unique, but no link can be led to them.
    if (m_pAnchors)
        m_pAnchors->Record(m_nTemplateSpread, name, m_nRecordCount, record, m_nNewSpread, newName);
}

#include "merge/MergeLinkRecordNumberUpdateVisitor.h"

#include "document/DornelDoc.h"
#include "merge/CMMGlyphReplacer.h"
#include "merge/IRepeatingCode.h"
#include "merge/MergeFieldText.h"
#include "model/Hyperlink.h"
#include "model/merge/MergeArea.h"
#include "model/resources/FileResource.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

constexpr int kThisRecord = -2;
constexpr int kNextRecord = -3;
constexpr int kPreviousRecord = -4;
constexpr int kPreviousUnchecked = -5;
constexpr int kNoRecord = -6;

} // namespace

MergeLinkRecordNumberUpdateVisitor::MergeLinkRecordNumberUpdateVisitor(DornelDoc* document, MergeArea* area,
                                                                       int recordCount, int recordIndex)
    : CompleteHyperlinkVisitor(document, true), m_pDoc(document), m_pArea(area),
      m_pProvider(area ? area->GetProvider() : nullptr), m_nRecord(recordIndex), m_nRecordCount(recordCount)
{
}

MergeLinkRecordNumberUpdateVisitor::~MergeLinkRecordNumberUpdateVisitor() = default;

int MergeLinkRecordNumberUpdateVisitor::AbsoluteRecordNumber(int number, int record, int count)
{
    switch (number) {
    case kThisRecord:
        return record;
    case kNextRecord:
        return record + 1 < count ? record + 1 : kNoRecord;
    case kPreviousRecord:
        return record - 1 >= 0 ? record - 1 : kNoRecord;
    case kPreviousUnchecked:
        return record - 1;
    default:
        return number;
    }
}

CString MergeLinkRecordNumberUpdateVisitor::Resolve(const CString& text) const
{
    return ExpandMergeFields(m_pProvider, text);
}

int MergeLinkRecordNumberUpdateVisitor::VisitDrawObject(DrawObject* object)
{
    if (object) {
        if (WebExportInfo* info = object->GetWebExportInfo(false)) {
            info->SetAltText(Resolve(info->GetAltText()));
            info->SetTitleText(Resolve(info->GetTitleText()));
        }
    }
    return CompleteHyperlinkVisitor::VisitDrawObject(object);
}

int MergeLinkRecordNumberUpdateVisitor::VisitTextObject(TextObject* object)
{
    CMMGlyphReplacer replacer;
    if (auto* frame = dynamic_cast<Frame*>(object))
        replacer.ReplaceInFrame(m_pProvider, m_pDoc, frame);
    if (auto* art = dynamic_cast<ArtTextObject*>(object))
        replacer.ReplaceInArtText(m_pProvider, m_pDoc, art);
    if (auto* table = dynamic_cast<TableObject*>(object))
        replacer.ReplaceInTable(m_pProvider, m_pDoc, table);
    return CompleteHyperlinkVisitor::VisitTextObject(object);
}

int MergeLinkRecordNumberUpdateVisitor::VisitLink(Hyperlink& link)
{
    switch (link.GetType()) {
    case Hyperlink::InternetPage:
        link.SetURL(Resolve(link.GetURL()));
        break;
    case Hyperlink::Anchor:
        link.m_nRecordNum = AbsoluteRecordNumber(link.m_nRecordNum, m_nRecord, m_nRecordCount);
        break;
    case Hyperlink::ECommerce:
        // The carts fill their own actions; without a source there is
        // nothing to buy.
        if (!m_pProvider)
            link.Clear();
        break;
    case Hyperlink::DatabaseField: {
        const CString name = m_pProvider ? m_pProvider->GetFieldValue(link.GetText()) : CString();
        Kernel::CPtr<FileResource> resource(new FileResource);
        if (!name.IsEmpty() && resource->Create(name, link.GetDbFileEmbed(), nullptr))
            link.SetFile(resource.get(), CString());
        break;
    }
    case Hyperlink::SmartObject:
        link.SetSmartObject(Resolve(link.GetURL()));
        break;
    default:
        break;
    }
    link.m_strTitle = Resolve(link.m_strTitle);
    return 0;
}

int MergeLinkRecordNumberUpdateVisitor::VisitHtmlCode(HTMLAnnotationListOwner& owner)
{
    HTMLAnnotationList items = owner.GetAnnotations();
    bool changed = false;
    for (int i = 0; i < items.GetCount(); ++i) {
        HTMLAnnotationElement* item = items.GetAt(i);
        const CString resolved = Resolve(item->GetText());
        if (resolved != item->GetText()) {
            item->SetText(resolved);
            changed = true;
        }
    }
    if (changed)
        owner.SetAnnotations(items);
    return 0;
}

int MergeLinkRecordNumberUpdateVisitor::VisitMergeHTMLFragment(MergeHTMLFragment* fragment)
{
    auto* object = VisitAsParent<DrawObject>(fragment);
    if (auto* repeating = dynamic_cast<IRepeatingCode*>(object); repeating && repeating->IsMergeObject())
        return 0;
    return CompleteHyperlinkVisitor::VisitMergeHTMLFragment(fragment);
}

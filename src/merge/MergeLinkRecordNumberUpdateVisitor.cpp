/*
 * Rewrites the links, form texts, HTML code and merge glyphs of one record's copy. Each Visit
 * method changes its own kind of content, and most then hand the object to
 * CompleteHyperlinkVisitor to carry on the walk. Field values come from the area's provider at its
 * current record, which nothing here moves, so the caller must place it on the right record first.
 * The record index and count serve only to turn relative anchor numbers into absolute ones. Those
 * links still carry the template's anchor name afterwards, and MergeLinkAnchorUpdateVisitor later
 * exchanges it for the copy's.
 */
#include "merge/MergeLinkRecordNumberUpdateVisitor.h"

#include "document/DornelDoc.h"
#include "merge/ApplyRunLink.h"
#include "merge/CMMGlyphReplacer.h"
#include "merge/IMergeFormRecords.h"
#include "merge/IRepeatingCode.h"
#include "merge/MergeFieldText.h"
#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormComboItemArray.h"
#include "model/links/ECommActionInfo.h"
#include "model/merge/MergeArea.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/tables/TableObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/text/CParagraph.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

constexpr int kThisRecord = -2;
constexpr int kNextRecord = -3;
constexpr int kPreviousRecord = -4;
constexpr int kPreviousUnchecked = -5;
// Must equal kNoRecord in MergeLinkAnchorUpdateVisitor.cpp, which clears the links that carry it.
constexpr int kNoRecord = -6;

} // namespace

// Without an area the provider is null too, and e-commerce links are then cleared.
MergeLinkRecordNumberUpdateVisitor::MergeLinkRecordNumberUpdateVisitor(DornelDoc* document, MergeArea* area,
                                                                       int recordCount, int recordIndex)
    : CompleteHyperlinkVisitor(document, true), m_pDoc(document), m_pArea(area),
      m_pProvider(area ? area->GetProvider() : nullptr), m_nRecord(recordIndex), m_nRecordCount(recordCount)
{
}

MergeLinkRecordNumberUpdateVisitor::~MergeLinkRecordNumberUpdateVisitor() = default;

// With three records, record 2 turns -3 into -6 because 2 + 1 is not below 3, and -4 into 1.
// Record 0 turns -4 into -6. Numbers from 0 up, and -1 for no record given, pass through
// unchanged.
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

// The checks come before either argument is touched. Both callers pass local copies and write them
// to the link only on true.
bool MergeLinkRecordNumberUpdateVisitor::UpdateECommAction(ECommActionInfo& action, NameValueList& values)
{
    IMergeFormRecords* carts = IMergeFormRecords::Get();
    if (!m_pArea || !m_pProvider || !carts)
        return false;
    return carts->UpdateAction(*m_pArea, action, values);
}

// Takes no record index: the text gets the values of the record the provider stands on.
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
    // Merge glyphs are replaced before the base class goes on with the object, so that it works on
    // the record's text and not on the placeholders. The three casts are tested independently, and
    // an object that matches none is simply passed on.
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
    case Hyperlink::ECommerce: {
        // Missing action or values start out as empty objects, so the update has something to fill
        // in.
        ECommActionInfo action = link.GetECommActionInfo() ? *link.GetECommActionInfo() : ECommActionInfo();
        NameValueList values = link.GetNameValueList() ? *link.GetNameValueList() : NameValueList();
        if (UpdateECommAction(action, values))
            link.SetECommAction(&values, &action);
        else
            link.Clear();
        break;
    }
    case Hyperlink::DatabaseField:
        // The link's text is the name of a data field, and the field's value is the file. Without
        // a resource the link keeps its type and its field name.
        if (Kernel::CPtr<VorelGDI::DocResource> resource = RecordFile(link.GetText(), link.GetDbFileEmbed()))
            link.SetFile(resource.get(), CString());
        break;
    case Hyperlink::SmartObject:
        link.SetSmartObject(Resolve(link.GetURL()));
        break;
    default:
        break;
    }
    // Runs for links of every type, including one just cleared.
    link.m_strTitle = Resolve(link.m_strTitle);
    return 0;
}

Kernel::CPtr<VorelGDI::DocResource> MergeLinkRecordNumberUpdateVisitor::RecordFile(const CString& field,
                                                                                  bool embed) const
{
    const CString name = m_pProvider ? m_pProvider->GetFieldValue(field) : CString();
    ResourceManager* manager = m_pDoc ? m_pDoc->GetResourceManager() : nullptr;
    if (name.IsEmpty() || !manager)
        return nullptr;
    Kernel::CPtr<FileResource> made(new FileResource(manager));
    if (!made->Create(name, embed, nullptr))
        return nullptr;
    // The manager may answer with an equal resource it already holds, so use the returned one and
    // not the one made here. Records that name the same file can then share a resource.
    return Kernel::CPtr<VorelGDI::DocResource>(manager->FindEqualOrAdd(made.get()));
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
    // The list is set back only if some text changed, which leaves owners without merge fields
    // untouched.
    if (changed)
        owner.SetAnnotations(items);
    return 0;
}

int MergeLinkRecordNumberUpdateVisitor::VisitMergeHTMLFragment(MergeHTMLFragment* fragment)
{
    // A fragment that still counts as a merge object is left alone, and the base class does not
    // see it either.
    auto* object = VisitAsParent<DrawObject>(fragment);
    if (auto* repeating = dynamic_cast<IRepeatingCode*>(object); repeating && repeating->IsMergeObject())
        return 0;
    return CompleteHyperlinkVisitor::VisitMergeHTMLFragment(fragment);
}

int MergeLinkRecordNumberUpdateVisitor::VisitTextRun(Story::CParagraph& paragraph, int first, int last)
{
    const Story::CHyperLinkAtt* link = GetRunLink(paragraph[first]);
    if (!link || link->IsNone())
        return 0;
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(link);
    // The run's attribute is const, so the changes go to a copy. A plain attribute is turned into
    // a HyperLinkAttProxy, because the cases below need members such as m_nRecordNum.
    Kernel::CPtr<HyperLinkAttProxy> copy(proxy ? new HyperLinkAttProxy(*proxy)
                                               : new HyperLinkAttProxy(*link));
    switch (link->GetType()) {
    case Story::GlyphHyperLink::Anchor:
        copy->m_nRecordNum = AbsoluteRecordNumber(copy->m_nRecordNum, m_nRecord, m_nRecordCount);
        break;
    case Story::GlyphHyperLink::Url:
        copy->SetString(Resolve(link->GetString()));
        break;
    case Story::GlyphHyperLink::ECommerce: {
        ECommActionInfo action = copy->GetECommActionInfo() ? *copy->GetECommActionInfo() : ECommActionInfo();
        NameValueList values = copy->GetNameValueList() ? *copy->GetNameValueList() : NameValueList();
        if (UpdateECommAction(action, values))
            copy->SetECommAction(&values, &action);
        else
            copy = new HyperLinkAttProxy(Story::GlyphHyperLink::None);
        break;
    }
    case Story::GlyphHyperLink::DatabaseFile:
        if (Kernel::CPtr<VorelGDI::DocResource> resource =
                RecordFile(link->GetString(), copy->GetDbFileEmbed())) {
            // The type changes along with the text: the string held a field name until now and
            // holds a file name from here on. Without a resource the run stays a database link.
            copy->SetType(Story::GlyphHyperLink::File);
            copy->SetString(resource->GetFileName());
            copy->SetTargetFile(ResourceOutputPair(resource, nullptr));
        }
        break;
    default:
        break;
    }
    copy->m_strTitle = Resolve(copy->m_strTitle);
    // Applied to the whole run even when no case matched, since the title may have changed.
    ApplyRunLink(paragraph, first, last, copy);
    return 0;
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormObject(WebFormObject* form)
{
    // Other submit types keep their action as it is.
    if (form->GetSubmitType() == WebFormSubmitType::RemoteScript)
        form->SetAction(Resolve(form->GetAction()));
    // The hidden values are rebuilt in their order. Names are kept as written, and only the values
    // have their fields expanded.
    NameValueList values;
    for (const NameValueList::Pair& pair : form->GetHiddenValues().GetPairs())
        values.AppendValue(pair.first, Resolve(pair.second));
    form->SetHiddenValues(values);
    return CompleteHyperlinkVisitor::VisitWebFormObject(form);
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormEditObject(WebFormEditObject* edit)
{
    edit->SetInitialText(Resolve(edit->GetInitialText()));
    return CompleteHyperlinkVisitor::VisitWebFormEditObject(edit);
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormCaptchaObject(WebFormCaptchaObject* captcha)
{
    // The qualified calls use WebFormCaptchaObject's own label methods even where a subclass
    // overrides them.
    captcha->WebFormCaptchaObject::SetLabel(Resolve(captcha->WebFormCaptchaObject::GetLabel()));
    // The bounds are computed after the label is set, as the record's text may be longer or
    // shorter than the field.
    captcha->RecalcBoundingBoxes();
    return CompleteHyperlinkVisitor::VisitWebFormCaptchaObject(captcha);
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormButtonObject(WebFormButtonObject* button)
{
    button->SetButtonLabel(Resolve(button->GetButtonLabel()));
    button->RecalcBoundingBoxes();
    return CompleteHyperlinkVisitor::VisitWebFormButtonObject(button);
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormTextAreaObject(WebFormTextAreaObject* area)
{
    area->SetInitialText(Resolve(area->GetInitialText()));
    return CompleteHyperlinkVisitor::VisitWebFormTextAreaObject(area);
}

int MergeLinkRecordNumberUpdateVisitor::VisitWebFormComboboxObject(WebFormComboboxObject* combobox)
{
    // The items are a copy, so the changes count only once SetItems has run, and the bounds must
    // be computed after that. Both the shown name and the submitted value may hold fields.
    WebFormComboItemArray items = combobox->GetItems();
    for (WebFormComboItem& item : items) {
        item.m_strName = Resolve(item.m_strName);
        item.m_strValue = Resolve(item.m_strValue);
    }
    combobox->SetItems(items);
    combobox->RecalcBoundingBoxes();
    return CompleteHyperlinkVisitor::VisitWebFormComboboxObject(combobox);
}

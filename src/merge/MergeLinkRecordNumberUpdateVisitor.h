#pragma once

#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class ECommActionInfo;
class MergeArea;
class NameValueList;

namespace Story {
class CMailMergeProvider;
}

// Puts one record's fresh copy of a repeating area right before it is
// placed: merge fields in link addresses and titles, export texts and HTML
// code become the record's values, merge fields in text become text, and
// anchor links to this, the next or the previous record take that record's
// number.
class MergeLinkRecordNumberUpdateVisitor : public CompleteHyperlinkVisitor
{
public:
    MergeLinkRecordNumberUpdateVisitor(DornelDoc* document, MergeArea* area, int recordCount,
                                       int recordIndex);
    ~MergeLinkRecordNumberUpdateVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitTextObject(TextObject* object) override;
    int VisitLink(Hyperlink& link) override;
    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override;
    // The texts of forms and their controls.
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitWebFormEditObject(WebFormEditObject* edit) override;
    int VisitWebFormCaptchaObject(WebFormCaptchaObject* captcha) override;
    int VisitWebFormButtonObject(WebFormButtonObject* button) override;
    int VisitWebFormTextAreaObject(WebFormTextAreaObject* area) override;
    int VisitWebFormComboboxObject(WebFormComboboxObject* combobox) override;
    int VisitHtmlCode(HTMLAnnotationListOwner& owner) override;
    // A fragment still to repeat was expanded before the copies were made.
    int VisitMergeHTMLFragment(MergeHTMLFragment* fragment) override;

    // The record an anchor link's relative number stands for, given this
    // record and the count: -2 this one, -3 the next, -4 the previous
    // (-6 past either end), -5 the previous with no check.
    static int AbsoluteRecordNumber(int number, int record, int count);

    // The cart's values of the current record in an e-commerce link; false
    // (the link is cleared) without a source or a known cart.
    bool UpdateECommAction(ECommActionInfo& action, NameValueList& values);

private:
    CString Resolve(const CString& text) const;
    // The document's resource for the file the record's field names; null
    // when the field is empty or the file cannot be read.
    Kernel::CPtr<VorelGDI::DocResource> RecordFile(const CString& field, bool embed) const;

    DornelDoc* m_pDoc;
    MergeArea* m_pArea;
    Story::CMailMergeProvider* m_pProvider;
    int m_nRecord;
    int m_nRecordCount;
};

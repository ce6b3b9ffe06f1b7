/*
 * Puts the link dialog for a run of text behind ITextHyperlinkDlg. SetContext has to come first,
 * as Run builds a fresh WebHyperlinkSetup from the stored pointers and shows it. The dialog object
 * outlives Run, so CreateTextHyperlink and GetLinkText can read the user's answer from it
 * afterwards.
 */
#include "dialogs/hyperlink/TextHyperlinkDlg.h"

#include <QFileInfo>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/links/MailtoLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/gdi/DocResource.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNCREATE(TextHyperlinkDlg, CObject)

TextHyperlinkDlg::TextHyperlinkDlg() = default;

TextHyperlinkDlg::~TextHyperlinkDlg() = default;

void TextHyperlinkDlg::SetContext(DornelDoc* document, DrawObject* textObject, const Story::CHyperLinkAtt* current)
{
    m_pDocument = document;
    m_pTextObject = textObject;
    m_pCurrent = current;
}

bool TextHyperlinkDlg::Run(CView* parent)
{
    Spread* spread = m_pTextObject ? dynamic_cast<Spread*>(m_pTextObject->GetSpread()) : nullptr;
    m_pDialog = std::make_unique<WebHyperlinkSetup>(m_pDocument, spread, 0, parent ? parent->GetWidget() : nullptr);
    // Added before SetTextHyperlink, which looks for the link's page among those present, and
    // before the dialog builds its tree from them.
    m_pDialog->AddTitleOnlyPage();
    if (WebHyperlinkSetupBaseControls* panel = m_pDialog->GetBaseControls())
        panel->m_bShowTextStyle = true;
    m_pDialog->SetSourcePage(m_pTextObject, m_pCurrent ? m_pCurrent->GetType() : 0);
    m_pDialog->SetTextHyperlink(m_pCurrent);
    return m_pDialog->DoModal() == IDOK;
}

HyperLinkAttProxy* TextHyperlinkDlg::CreateTextHyperlink()
{
    // Before any Run there is no answer to read, so the caller gets a default attribute rather
    // than null.
    return m_pDialog ? m_pDialog->CreateTextHyperlink() : new HyperLinkAttProxy();
}

CString TextHyperlinkDlg::GetLinkText()
{
    if (!m_pDialog)
        return CString();
    // What a reader sees of the link: its address, page or anchor name.
    const CString& text = m_pDialog->m_strLinkString;
    switch (m_pDialog->GetLinkType()) {
    case Hyperlink::InternetPage:
        return text;
    case Hyperlink::Email:
        return MailtoLink::Parse(text).m_strAddress;
    // The link string holds the page number as decimal text, which the document turns into the
    // page's name.
    case Hyperlink::SitePage:
        return m_pDocument ? static_cast<const ILinkDocument*>(m_pDocument)->GetPageName(text.ToQString().toInt())
                           : text;
    case Hyperlink::Anchor:
        return text;
    // The folder is dropped: "docs/list.pdf" reads as "list.pdf".
    case Hyperlink::File:
        return CString(QFileInfo(text.ToQString()).fileName());
    default: {
        CString description = m_pDialog->GetLinkDescription();
        return description.IsEmpty() ? text : description;
    }
    }
}

/*
 * Edits a link to a site page, to an HTML page of the site tree or, in the anchor form, to a named
 * anchor with an optional record. LoadLink or LoadTextLink has to fill the members before
 * OnInitPage selects the matching entries. Validate turns the selected or typed text back into
 * members, and UpdateLink or StoreTextLink writes those to the link. m_nPageIndex has two
 * meanings: a zero-based page index or, when m_nType is HtmlPageItem, the id of an HTML page.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupSitePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/WebTreeComboEx.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/links/AnchorText.h"
#include "model/Spread.h"
#include "model/links/LinkNameRules.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

QIcon AnchorImage(bool inRepeatingArea)
{
    return QIcon::fromTheme(inRepeatingArea ? QStringLiteral("view-list-details") : QStringLiteral("anchor"));
}

// A choice marked needsMergeArea is relative to the record the link starts from, so it is offered
// only when the dialog has a merge area.
struct RecordChoice
{
    const char16_t* text;
    int record;
    bool needsMergeArea;
};

// The record code travels as item data. FillRecordCombo may leave rows out, so a combo index must
// not be used as an index into this table.
const RecordChoice kRecords[] = {
    {u"None", WebHyperlinkSetupSitePage::RecordNone, false},
    {u"Fixed record index", WebHyperlinkSetupSitePage::RecordFixed, false},
    {u"Same record as origin of link", WebHyperlinkSetupSitePage::RecordSame, true},
    {u"Next record after origin of link", WebHyperlinkSetupSitePage::RecordNext, true},
    {u"Previous record to origin of link", WebHyperlinkSetupSitePage::RecordPrevious, true},
    {u"Last record", WebHyperlinkSetupSitePage::RecordLast, false},
};

} // namespace

// The anchor flag also decides whether the anchor and record controls get created; in the page
// form their pointers stay null.
WebHyperlinkSetupSitePage::WebHyperlinkSetupSitePage(DornelDoc* document, WebHyperlinkSetup* dialog,
                                                     Spread* sourceSpread, bool anchor, bool formAction)
    : WebHyperlinkSetupPage(document, anchor ? IDD_ANCHOR : IDD_PAGE, dialog), m_pSourceSpread(sourceSpread),
      m_bAnchor(anchor), m_bFormAction(formAction)
{
}

void WebHyperlinkSetupSitePage::OnInitPage()
{
    WebHyperlinkSetup* dialog = GetDialog();
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pPage = Named(new WebTreeComboEx(box), IDC_PAGE);
    // Editable so that a page name or number can be typed, which ReadPage resolves. NoInsert keeps
    // typed text from becoming an entry of its own.
    m_pPage->setEditable(true);
    m_pPage->setInsertPolicy(QComboBox::NoInsert);
    fields->addRow(DialogText(IDC_PAGE), m_pPage);
    if (m_bAnchor) {
        m_pAnchor = Named(new QComboBox(box), IDC_ANCHOR);
        m_pAnchor->setEditable(true);
        m_pAnchor->setInsertPolicy(QComboBox::NoInsert);
        fields->addRow(DialogText(IDC_ANCHOR), m_pAnchor);
        auto* hint = new QLabel(DialogText(IDC_RECORD), box);
        hint->setWordWrap(true);
        fields->addRow(hint);
        m_pRecord = Named(new QComboBox(box), IDC_RECORD);
        m_pRecordNumber = Named(new QLineEdit(box), IDC_RECORD_NUMBER);
        auto* row = new QHBoxLayout;
        row->addWidget(m_pRecord, 1);
        row->addWidget(m_pRecordNumber);
        fields->addRow(row);
    }
    m_pAbsolute = Named(new QCheckBox(DialogText(IDC_ABSOLUTE), box), IDC_ABSOLUTE);
    fields->addRow(m_pAbsolute);
    layout->addWidget(box);
    layout->addStretch();

    FillPageCombo();
    // Starts an anchor link on the first page that belongs to the source spread. Master spreads
    // and spreads with a negative number are passed over. An existing anchor link replaces this
    // choice just below.
    if (m_bAnchor && m_pSourceSpread && m_pSourceSpread->GetSpreadNumber() >= 0 &&
        !m_pSourceSpread->IsMasterSpread() && GetDocument()) {
        for (int i = 0; i < GetDocument()->GetPageCount(); ++i)
            if (GetDocument()->GetSpreadOfPage(i) == m_pSourceSpread) {
                SelectEntry(PageEntry, i);
                break;
            }
    }
    m_pAbsolute->setChecked(m_bExportAbsolute);
    if (m_bAnchor) {
        if (dialog->GetLinkType() == Hyperlink::Anchor) {
            // The page has to be selected before FillAnchorList, which lists the anchors of the
            // selected page. A name that is not in the list is put in as text, so that opening the
            // dialog does not lose it.
            SelectEntry(PageEntry, m_nPageIndex);
            FillAnchorList();
            const int index = m_pAnchor->findText(m_strAnchorName.ToQString(), Qt::MatchFixedString);
            if (index >= 0)
                m_pAnchor->setCurrentIndex(index);
            else
                m_pAnchor->setEditText(m_strAnchorName.ToQString());
        } else {
            FillAnchorList();
        }
        FillRecordCombo();
        // Connected after the combo is filled. Otherwise adding the first entry could run
        // OnRecordChanged and replace a loaded record index, such as 4, with the code of that
        // entry.
        connect(m_pRecord, &QComboBox::currentIndexChanged, this, [this] { OnRecordChanged(); });
    } else if (m_nType == Hyperlink::SitePage) {
        SelectEntry(PageEntry, m_nPageIndex);
    } else {
        // SelectEntry leaves no selection when the id is gone from the tree, so the first entry is
        // taken instead.
        SelectEntry(HtmlPageEntry, m_nPageIndex);
        if (m_pPage->currentIndex() < 0 && m_pPage->count() > 0)
            m_pPage->setCurrentIndex(0);
    }
    // A form action must be absolute. The box is locked while checked, so Validate reads true from
    // it.
    if (m_bFormAction) {
        m_bExportAbsolute = true;
        m_pAbsolute->setChecked(true);
        m_pAbsolute->setEnabled(false);
    }
    // Connected last, because the selections above would otherwise run OnPageChanged, which
    // refills the anchor list or changes m_nType.
    connect(m_pPage, &QComboBox::currentIndexChanged, this, [this] { OnPageChanged(); });
}

void WebHyperlinkSetupSitePage::FillPageCombo()
{
    m_pPage->Populate(GetDocument());
}

// HTML pages are searched by selecting one entry after another, since the node can be read only
// for the current one here. The search stops on the match and leaves it selected, or ends with no
// selection. Each step can emit currentIndexChanged, so call this before that signal is connected,
// as OnInitPage does.
void WebHyperlinkSetupSitePage::SelectEntry(int kind, int value)
{
    if (kind == PageEntry) {
        m_pPage->SelectPageIndex(value);
        return;
    }
    for (int i = 0; i < m_pPage->count(); ++i) {
        m_pPage->setCurrentIndex(i);
        if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(m_pPage->GetSelectedNode());
            html && html->GetId() == value)
            return;
    }
    m_pPage->setCurrentIndex(-1);
}

bool WebHyperlinkSetupSitePage::GetSelectedEntry(int& kind, int& value) const
{
    const int index = m_pPage ? m_pPage->currentIndex() : -1;
    // An editable combo can keep its index while the user types, so the text has to equal the
    // entry's text before the index counts as a selection.
    if (index < 0 || m_pPage->itemText(index) != m_pPage->currentText())
        return false;
    if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(m_pPage->GetSelectedNode())) {
        kind = HtmlPageEntry;
        value = html->GetId();
        return true;
    }
    // A node that is neither an HTML page nor a page of the document gives a negative index and is
    // reported as no selection.
    const int page = m_pPage->GetSelectedPage();
    if (page < 0)
        return false;
    kind = PageEntry;
    value = page;
    return true;
}

// Resolves the page in three steps: the selected entry, then an entry whose trimmed text equals
// the typed text, then a page number counted from 1. In a document of five pages "3" gives index
// 2, while "0" and "6" fail. An entry named "3" wins over the third page, because names are tried
// first. pageIndex is written only on success.
bool WebHyperlinkSetupSitePage::ReadPage(int& pageIndex) const
{
    int kind = 0;
    int value = 0;
    if (GetSelectedEntry(kind, value))
        if (kind == PageEntry) {
            pageIndex = value;
            return true;
        }
    const QString text = m_pPage->currentText();
    const int pages = GetDocument() ? GetDocument()->GetPageCount() : 0;
    // Entries are indented by their depth in the site tree.
    for (int i = 0; i < m_pPage->count(); ++i)
        if (m_pPage->itemText(i).trimmed() == text.trimmed() && m_pPage->GetPageIndexOfEntry(i) >= 0) {
            pageIndex = m_pPage->GetPageIndexOfEntry(i);
            return true;
        }
    bool number = false;
    const int typed = text.trimmed().toInt(&number);
    // A number past the last page would link to nothing.
    if (!number || typed < 1 || typed > pages)
        return false;
    pageIndex = typed - 1;
    return true;
}

// Rebuilds the list for the selected page: object anchors first, then text anchors, both including
// those from master spreads. With an HTML page or typed text in the page combo, only the closing
// entry for the top is added. That entry means the list is never empty, so index 0 is valid at the
// end.
void WebHyperlinkSetupSitePage::FillAnchorList()
{
    if (!m_pAnchor)
        return;
    m_pAnchor->clear();
    int kind = 0;
    int value = 0;
    DornelDoc* document = GetDocument();
    if (document && GetSelectedEntry(kind, value) && kind == PageEntry)
        if (Spread* spread = document->GetSpreadOfPage(value)) {
            ObjectAnchorVisitor objects;
            objects.VisitSpreadWithMasters(spread);
            for (DrawObject* object : objects.Anchors)
                m_pAnchor->addItem(AnchorImage(object->GetMergeArea() != nullptr),
                                   object->GetAnchorName().ToQString());
            GlyphAnchorVisitor texts;
            texts.VisitSpreadWithMasters(spread);
            for (const GlyphAnchorVisitor::Anchor& anchor : texts.Anchors)
                if (anchor.Glyph)
                    m_pAnchor->addItem(AnchorImage(anchor.InMergeArea), anchor.Glyph->GetAnchorName().ToQString());
        }
    m_pAnchor->addItem(AnchorImage(false), DialogText(IDS_TOP));
    m_pAnchor->setCurrentIndex(0);
}

void WebHyperlinkSetupSitePage::FillRecordCombo()
{
    m_pRecord->clear();
    const bool merge = GetDialog()->GetMergeArea() != nullptr;
    for (const RecordChoice& choice : kRecords)
        if (!choice.needsMergeArea || merge)
            m_pRecord->addItem(QString::fromUtf16(choice.text), choice.record);
    // Indexes from 0 up are real records and all map to the fixed choice, while negative values
    // are the codes themselves. An index of 4 therefore selects the fixed choice and shows 5 in
    // the number field, which counts from 1.
    const int shown = m_nRecordIndex >= 0 ? int(RecordFixed) : m_nRecordIndex;
    // A relative choice such as RecordSame is missing from the list without a merge area; the
    // search then fails and the first entry, "None", is shown.
    const int index = m_pRecord->findData(shown);
    m_pRecord->setCurrentIndex(index < 0 ? 0 : index);
    if (m_nRecordIndex >= 0)
        m_pRecordNumber->setText(QString::number(m_nRecordIndex + 1));
    m_pRecordNumber->setEnabled(merge && m_pRecord->currentData().toInt() == RecordFixed);
}

void WebHyperlinkSetupSitePage::OnRecordChanged()
{
    // Without a merge area the loaded record index stays as it is until Validate reads the combo.
    if (!GetDialog()->GetMergeArea()) {
        m_pRecordNumber->setEnabled(false);
        return;
    }
    // Picking the fixed choice stores 0, the first record, until Validate reads the number field.
    m_nRecordIndex = m_pRecord->currentData().toInt();
    m_pRecordNumber->setEnabled(m_nRecordIndex == RecordFixed);
}

void WebHyperlinkSetupSitePage::OnPageChanged()
{
    WebHyperlinkSetup* dialog = GetDialog();
    if (m_bAnchor) {
        FillAnchorList();
    } else {
        int kind = 0;
        int value = 0;
        // The type follows the kind of entry selected. When the text matches no selection, the
        // previous type stays.
        if (GetSelectedEntry(kind, value))
            m_nType = kind == HtmlPageEntry ? Hyperlink::HtmlPageItem : Hyperlink::SitePage;
    }
    // The dialog is told about the type only once it is set up and while this page is the one
    // shown, so a page in the background cannot change the link type.
    if (dialog->IsDialogInitialised() && dialog->GetSelectedPage() == this) {
        dialog->SetLinkType(GetLinkType());
        dialog->UpdateControlPanel(true);
    }
}

bool WebHyperlinkSetupSitePage::AnchorListed(const QString& name) const
{
    // MatchFixedString ignores case, so "Intro" is found when the list holds "intro".
    return m_pAnchor && m_pAnchor->findText(name, Qt::MatchFixedString) >= 0;
}

bool WebHyperlinkSetupSitePage::AllowsFrameTarget()
{
    int kind = 0;
    int value = 0;
    if (GetSelectedEntry(kind, value))
        return false;
    return AllowsTarget();
}

void WebHyperlinkSetupSitePage::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    const int pages = GetDocument() ? GetDocument()->GetPageCount() : 0;
    if (m_bAnchor) {
        GetDialog()->m_strLinkString = link->GetText();
        // The link's text carries both the page index and the anchor name, and this splits it into
        // the two members.
        ParseAnchorText(link->GetText(), m_nPageIndex, m_strAnchorName);
        m_nRecordIndex = link->m_nRecordNum;
    } else if (link->GetType() == Hyperlink::SitePage) {
        m_nType = Hyperlink::SitePage;
        // Keeps the index within the document: with five pages a stored 9 becomes 4. With no pages
        // the upper limit is -1 and the result is 0.
        m_nPageIndex = std::max(0, std::min(link->GetLinkPage(), pages - 1));
    } else if (link->GetType() == Hyperlink::HtmlPageItem) {
        m_nType = Hyperlink::HtmlPageItem;
        // This is an id and not a position, so it is not limited by the page count.
        m_nPageIndex = link->GetLinkPage();
    }
    m_bExportAbsolute = link->m_bForceAbsolute;
}

void WebHyperlinkSetupSitePage::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    if (!attribute)
        return;
    const int pages = GetDocument() ? GetDocument()->GetPageCount() : 0;
    // The record number and the absolute flag are read from the proxy class, so for another kind
    // of attribute both members keep their values.
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute);
    if (m_bAnchor) {
        ParseAnchorText(attribute->GetString(), m_nPageIndex, m_strAnchorName);
        // A page given in the attribute's anchor takes precedence over the one parsed from the
        // string; a negative page means there is none.
        if (attribute->GetAnchor().page >= 0)
            m_nPageIndex = attribute->GetAnchor().page;
        if (proxy && proxy->GetType() == Hyperlink::Anchor)
            m_nRecordIndex = proxy->m_nRecordNum;
    } else if (attribute->GetType() == Hyperlink::SitePage) {
        m_nType = Hyperlink::SitePage;
        // Text that is not a number converts to 0 and so leads to the first page.
        m_nPageIndex = std::max(0, std::min(attribute->GetString().ToQString().toInt(), pages - 1));
    } else if (attribute->GetType() == Hyperlink::HtmlPageItem) {
        m_nType = Hyperlink::HtmlPageItem;
        m_nPageIndex = attribute->GetString().ToQString().toInt();
    }
    if (proxy)
        m_bExportAbsolute = proxy->m_bForceAbsolute;
}

void WebHyperlinkSetupSitePage::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    if (m_bAnchor) {
        link->SetSitePage(m_nPageIndex);
        link->SetAnchor(m_nPageIndex, m_strAnchorName);
        link->m_nRecordNum = m_nRecordIndex;
    } else if (m_nType == Hyperlink::HtmlPageItem) {
        // In this branch m_nPageIndex holds the id of the HTML page.
        link->SetSitePageIndex(m_nPageIndex);
    } else {
        link->SetSitePage(m_nPageIndex);
    }
    link->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupSitePage::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (!attribute)
        return;
    if (m_bAnchor) {
        CString text;
        // Page index 2 and the name "intro" give "2#intro". The same pair is also stored as an
        // anchor, whose page LoadTextLink prefers when reading back.
        text.Format(u"%d#%s", m_nPageIndex, m_strAnchorName);
        attribute->SetString(text);
        attribute->SetAnchor({m_nPageIndex, m_strAnchorName});
        attribute->m_nRecordNum = m_nRecordIndex;
    } else {
        attribute->SetString(CString(QString::number(m_nPageIndex)));
    }
    attribute->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupSitePage::GetLinkDescription(CString& text)
{
    const ILinkDocument* document = GetDocument();
    if (m_bAnchor) {
        text.Format(u"%s%s#%s", LoadResString(IDS_ANCHOR_DESCRIPTION),
                    document ? document->GetPageName(m_nPageIndex) : CString(), m_strAnchorName);
    } else if (m_nType == Hyperlink::HtmlPageItem) {
        CString name;
        // An HTML page that cannot be found gives an empty description, without the leading text
        // either.
        text = document && document->FindHtmlPageItem(m_nPageIndex, name)
                   ? LoadResString(IDS_HTML_PAGE_DESCRIPTION) + name
                   : CString();
    } else {
        text = LoadResString(IDS_PAGE_DESCRIPTION) + (document ? document->GetPageName(m_nPageIndex) : CString());
    }
}

bool WebHyperlinkSetupSitePage::Validate()
{
    if (!m_pPage)
        return true;
    WebHyperlinkSetup* dialog = GetDialog();
    m_bExportAbsolute = m_pAbsolute->isChecked();
    // An HTML page has to be picked from the list, because typed text carries no id.
    if (!m_bAnchor && m_nType == Hyperlink::HtmlPageItem) {
        int kind = 0;
        int value = 0;
        if (!GetSelectedEntry(kind, value) || kind != HtmlPageEntry) {
            VUIDlgUtils::InvalidInput(m_pPage, IDS_INVALID_PAGE);
            return false;
        }
        m_nPageIndex = value;
        dialog->m_strLinkString = CString(QString::number(value));
        return true;
    }
    int page = 0;
    if (!ReadPage(page)) {
        VUIDlgUtils::InvalidInput(m_pPage, IDS_INVALID_PAGE);
        return false;
    }
    m_nPageIndex = page;
    // For an anchor link this page number is only provisional; the anchor name replaces it at the
    // end.
    dialog->m_strLinkString = CString(QString::number(page));
    if (!m_bAnchor)
        return true;
    CString name(m_pAnchor->currentText().trimmed());
    if (name.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pAnchor, IDS_NEED_ANCHOR);
        return false;
    }
    CString message;
    // The check works on a copy, so the name stored below is the trimmed text as entered.
    CString checked = name;
    UINT messageId = 0;
    if (!ValidateAnchorName(checked, message, &messageId)) {
        MessageBoxService::ShowText(messageId, message, MB_OK | MB_ICONWARNING, window());
        m_pAnchor->setFocus();
        return false;
    }
    // A name that is not in the list is allowed after a question. Any answer but yes keeps the
    // dialog from accepting the page.
    if (!AnchorListed(name.ToQString()) &&
        MessageBoxService::Show(IDS_ANCHOR_MISSING, MB_YESNO | MB_ICONQUESTION, window()) != IDYES)
        return false;
    const int record = m_pRecord->currentIndex() < 0 ? int(RecordNone) : m_pRecord->currentData().toInt();
    if (record == RecordFixed) {
        bool number = false;
        const int typed = m_pRecordNumber->text().trimmed().toInt(&number);
        // Turns the number counted from 1 into an index: "5" gives 4. Zero, negative numbers and
        // text that is not a number all give 0, the first record.
        m_nRecordIndex = number ? std::max(typed, 1) - 1 : 0;
    } else {
        m_nRecordIndex = record;
    }
    // Set only after every check has passed, so a refused entry leaves the previous anchor name in
    // place.
    m_strAnchorName = name;
    dialog->m_strLinkString = name;
    return true;
}

void WebHyperlinkSetupSitePage::GetFrameDescription(CString& text)
{
    text = CString(m_bAnchor ? u"IFrame displays an anchor in your site" : u"IFrame displays a page in your site");
}

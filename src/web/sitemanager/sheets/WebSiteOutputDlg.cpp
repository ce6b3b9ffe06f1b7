/*
 * Edits how the site's HTML is written, by copying settings out of the document, letting the user
 * change the copies and reporting only differences. The constructor fills the members,
 * OnInitDialog builds widgets from them, OnOK reads the widgets back, and Apply compares the
 * members with the document and passes changed groups to the command. OnOK therefore has to run
 * before Apply. One setting, the absolute text size, lives in the document's attributes rather
 * than its key values, and is read through a helper wherever it is needed.
 */
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/strings/VCCodePage.h"
#include "web/export/HtmlEntityMap.h"

namespace {

const CString kTextAsPixelsKey(u"WebTextAsPix");

// The offer's order: UTF-8, the Windows pages, ISO 8859, then East Asia.
constexpr DWORD kCodePages[] = {65001, 1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257, 1258, 28591, 28592,
                                28593, 28594, 28595, 28596, 28597, 28598, 28599, 28605, 932,  936,  949,   950};

// The constructor and Apply both read the setting through here, so they share one fallback. With
// two different fallbacks, a document without the attribute would seem changed although the user
// touched nothing.
bool TextAsPixels(DornelDoc& document)
{
    // True is the result whenever Get leaves its output argument alone.
    bool pixels = true;
    document.GetAttributes().Get(kTextAsPixelsKey, pixels);
    return pixels;
}

} // namespace

// Everything is copied before any widget exists, so a page the user never opens still holds the
// document's values. Without a document the defaults in the header stay, such as code page 65001.
WebSiteOutputDlg::WebSiteOutputDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"HTML Output");
    if (!document)
        return;
    const DocumentKeyValues& values = document->GetKeyValues();
    m_nCodePage = values.m_nCodePage;
    m_bWbr = values.m_bWriteWBRtag;
    m_bTextAsPixels = TextAsPixels(*document);
    m_bIdObject = values.m_bWriteIdObject;
    m_bIdColumn = values.m_bWriteIdColumn;
    m_bIdRow = values.m_bWriteIdRow;
    m_bIdCell = values.m_bWriteIdCell;
    m_strAuthor = values.m_strWebAuthor;
    m_strCopyright = values.m_strWebCopyright;
    m_bDate = values.m_bWebDateExport;
}

// Walks the table rather than the system's list, so the order is fixed and no page appears twice.
// The current page skips the validity test: with 932 current but not installed, 932 is still
// listed, after 28605 and ahead of 936 where those are valid.
std::vector<DWORD> WebSiteOutputDlg::ListedCodePages(DWORD current)
{
    std::vector<DWORD> listed;
    for (DWORD page : kCodePages)
        if (page == current || VCCodePage::IsValidCodePage(page))
            listed.push_back(page);
    return listed;
}

BOOL WebSiteOutputDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* general = new QGroupBox(this);
    auto* form = new QFormLayout(general);
    m_pCodePage = new QComboBox(general);
    // The control id in decimal becomes the Qt object name, here "27308". GetBox finds the check
    // boxes by the same convention.
    m_pCodePage->setObjectName(QString::number(IDC_CODE_PAGE));
    const HtmlEntityMap& names = GetHtmlEntityMap();
    for (DWORD page : ListedCodePages(m_nCodePage))
        m_pCodePage->addItem(LoadResString(names.GetCodePageNameId(page)).ToQString(), QVariant::fromValue(page));
    // The number travels as the item's user data, so addItem, this lookup and the read in OnOK
    // must all use DWORD.
    const int selected = m_pCodePage->findData(QVariant::fromValue(m_nCodePage));
    m_pCodePage->setCurrentIndex(selected >= 0 ? selected : 0);
    form->addRow(QStringLiteral("&Code page:"), m_pCodePage);
    // Sets the name and the state in one place. A box made without it would need its object name
    // set by hand to be found by GetBox.
    auto check = [](const char* text, UINT id, bool on, QWidget* parent) {
        auto* box = new QCheckBox(QString::fromUtf8(text), parent);
        box->setObjectName(QString::number(id));
        box->setChecked(on);
        return box;
    };
    m_pWbr = check("Write <WBR> tags for hyphens", IDC_WBR, m_bWbr, general);
    m_pTextAsPixels = check("&Force absolute text size", IDC_ABSOLUTE_TEXT_SIZE, m_bTextAsPixels, general);
    form->addRow(m_pWbr);
    form->addRow(m_pTextAsPixels);
    layout->addWidget(general);

    auto* ids = new QGroupBox(QStringLiteral("Default HTML ID Settings"), this);
    auto* idBox = new QVBoxLayout(ids);
    m_pIdObject = check("Write the ID for each object", IDC_ID_OBJECT, m_bIdObject, ids);
    m_pIdColumn = check("Write the ID for each text column", IDC_ID_COLUMN, m_bIdColumn, ids);
    m_pIdRow = check("Write the ID for each table row", IDC_ID_ROW, m_bIdRow, ids);
    m_pIdCell = check("Write the ID for each table cell", IDC_ID_CELL, m_bIdCell, ids);
    for (QCheckBox* box : {m_pIdObject, m_pIdColumn, m_pIdRow, m_pIdCell})
        idBox->addWidget(box);
    layout->addWidget(ids);

    auto* header = new QGroupBox(QStringLiteral("Page header"), this);
    auto* headerForm = new QFormLayout(header);
    headerForm->addRow(new QLabel(QStringLiteral("These values will be written to the headers of this site's web pages."),
                                  header));
    m_pAuthor = new QLineEdit(m_strAuthor.ToQString(), header);
    m_pAuthor->setObjectName(QString::number(IDC_AUTHOR));
    headerForm->addRow(QStringLiteral("Author name:"), m_pAuthor);
    m_pCopyright = new QPlainTextEdit(m_strCopyright.ToQString(), header);
    m_pCopyright->setObjectName(QString::number(IDC_COPYRIGHT));
    headerForm->addRow(QStringLiteral("Copyright message:"), m_pCopyright);
    m_pInsertCopyright = new QPushButton(QStringLiteral("Insert  \u00a9 Symbol"), header);
    m_pInsertCopyright->setObjectName(QString::number(IDC_INSERT_COPYRIGHT));
    headerForm->addRow(m_pInsertCopyright);
    m_pDate = check("Include the publication date in the header", IDC_PUBLICATION_DATE, m_bDate, header);
    headerForm->addRow(m_pDate);
    layout->addWidget(header);
    layout->addStretch(1);
    // Passing this as the context object ends the connection when the page is destroyed.
    connect(m_pInsertCopyright, &QPushButton::clicked, this, [this] { OnInsertCopyright(); });
    return TRUE;
}

void WebSiteOutputDlg::OnInsertCopyright()
{
    // After the selection, or at the end when nothing is selected.
    QTextCursor cursor = m_pCopyright->textCursor();
    // Moving the position without KeepAnchor drops the selection, so insertText adds to the text
    // instead of replacing it. With "BC" selected in "ABCD" the result is "ABC©D"; with nothing
    // selected it is "ABCD©".
    if (cursor.hasSelection())
        cursor.setPosition(cursor.selectionEnd());
    else
        cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\u00a9"));
    // textCursor() returned a copy, so the moved caret must be set back to show up in the editor.
    m_pCopyright->setTextCursor(cursor);
    m_pCopyright->setFocus();
}

// Compares object names, so it depends on the ids given in OnInitDialog. Returns null for an id
// that belongs to no check box, and for every id while the boxes do not exist yet.
QCheckBox* WebSiteOutputDlg::GetBox(UINT id) const
{
    for (QCheckBox* box : {m_pWbr, m_pTextAsPixels, m_pIdObject, m_pIdColumn, m_pIdRow, m_pIdCell, m_pDate})
        if (box && box->objectName() == QString::number(id))
            return box;
    return nullptr;
}

// The combo stands for all the widgets, since OnInitDialog creates them together. If it is null
// the page was never shown, the members still equal the document's values, and Apply finds nothing
// to record.
void WebSiteOutputDlg::OnOK()
{
    if (!m_pCodePage)
        return;
    // An empty list has no current index, and UTF-8 is taken then.
    m_nCodePage = m_pCodePage->currentIndex() >= 0 ? m_pCodePage->currentData().value<DWORD>() : 65001;
    m_bWbr = m_pWbr->isChecked();
    m_bTextAsPixels = m_pTextAsPixels->isChecked();
    m_bIdObject = m_pIdObject->isChecked();
    m_bIdColumn = m_pIdColumn->isChecked();
    m_bIdRow = m_pIdRow->isChecked();
    m_bIdCell = m_pIdCell->isChecked();
    m_strAuthor = CString(m_pAuthor->text());
    m_strCopyright = CString(m_pCopyright->toPlainText());
    m_bDate = m_pDate->isChecked();
}

// Compares with the document as it is now, not with a copy from construction, so each setter is
// called only for a real difference.
void WebSiteOutputDlg::Apply(WebSitePropertiesCmd& command)
{
    if (!m_pDocument)
        return;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    // Code page and id settings share one setter, so a change in any of the five sends all five.
    // Ticking only the table row box still passes the unchanged code page along.
    if (m_nCodePage != values.m_nCodePage || m_bIdObject != values.m_bWriteIdObject ||
        m_bIdColumn != values.m_bWriteIdColumn || m_bIdRow != values.m_bWriteIdRow ||
        m_bIdCell != values.m_bWriteIdCell)
        command.SetCodePage(m_nCodePage, m_bIdObject, m_bIdColumn, m_bIdRow, m_bIdCell);
    if (m_bWbr != values.m_bWriteWBRtag)
        command.SetWriteWbrTag(m_bWbr);
    if (m_bTextAsPixels != TextAsPixels(*m_pDocument))
        command.SetTextAsPictures(m_bTextAsPixels);
    if (m_strAuthor != values.m_strWebAuthor || m_strCopyright != values.m_strWebCopyright ||
        m_bDate != values.m_bWebDateExport)
        command.SetAuthorInfo(m_strAuthor, m_strCopyright, m_bDate);
}

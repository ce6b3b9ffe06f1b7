/*
 * Builds the form for inserting pages and turns its state into a single InsertPageCmd.
 * OnInitDialog takes its defaults from the sheet's target page or, without one, from the spread in
 * view. OnOK turns the texts of the combos back into indexes through the sheet, runs the command
 * and shows the spread with the first new page. A count that isn't a positive number, or a
 * reference page that can't be found, makes OnOK return before anything is inserted.
 */
#include "dialogs/page/InsertPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "commands/CmdTransaction.h"
#include "commands/pages/InsertPageCmd.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PageInsertRules.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"

InsertPage::InsertPage(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Insert");
}

BOOL InsertPage::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    m_pBefore = new QRadioButton(QStringLiteral("&Before"), this);
    m_pBefore->setObjectName(QString::number(IDC_BEFORE));
    m_pAfter = new QRadioButton(QStringLiteral("&After"), this);
    m_pAfter->setObjectName(QString::number(IDC_AFTER));
    m_pReference = new QComboBox(this);
    m_pReference->setObjectName(QString::number(IDC_REFERENCE));
    // The text of this combo can be typed as well as picked, so OnOK reads currentText and not the
    // current row.
    VUIDlgUtils::MakeEditable(*m_pReference);
    m_pCopySource = new QComboBox(this);
    m_pCopySource->setObjectName(QString::number(IDC_COPY_SOURCE));
    VUIDlgUtils::MakeEditable(*m_pCopySource);
    m_pMaster = new QComboBox(this);
    m_pMaster->setObjectName(QString::number(IDC_MASTER));
    m_pCount = new QLineEdit(this);
    m_pCount->setObjectName(QString::number(IDC_COUNT));
    m_pCopy = new QCheckBox(QStringLiteral("&Copy objects from page:"), this);
    m_pCopy->setObjectName(QString::number(IDC_COPY));
    // A label's "&" marks its key only with a control to take the focus.
    auto* countLabel = new QLabel(QStringLiteral("&Number of pages:"), this);
    countLabel->setBuddy(m_pCount);
    layout->addWidget(countLabel, 0, 0);
    layout->addWidget(m_pCount, 0, 1);
    layout->addWidget(m_pBefore, 1, 0);
    layout->addWidget(m_pAfter, 2, 0);
    layout->addWidget(m_pReference, 1, 1, 2, 1);
    auto* masterLabel = new QLabel(QStringLiteral("&Master page:"), this);
    masterLabel->setBuddy(m_pMaster);
    layout->addWidget(masterLabel, 3, 0);
    layout->addWidget(m_pMaster, 3, 1);
    layout->addWidget(m_pCopy, 4, 0);
    layout->addWidget(m_pCopySource, 4, 1);
    layout->setRowStretch(5, 1);

    m_pAfter->setChecked(true);
    m_pManager->FillPageNameCombo(m_pReference, false);
    m_pManager->FillPageNameCombo(m_pCopySource, false);
    m_pManager->FillMasterChoiceCombo(m_pMaster);
    // Row 0 is the "none" entry, so row 1 is the first master; it is preferred whenever the
    // document has one.
    m_pMaster->setCurrentIndex(m_pMaster->count() > 1 ? 1 : 0);
    // A negative target means that none was set. The last page of the current spread is taken
    // then, so that with "After" checked the new pages go behind the whole spread.
    int target = m_pManager->m_nTargetPage;
    if (target < 0) {
        DornelDoc* document = m_pManager->GetDocument();
        IDornelView* view = m_pManager->GetPageView();
        const DocModel* model = document ? document->GetDocModel() : nullptr;
        target = model && view ? model->GetLastPageIndex(view->GetCurrentSpread()) : -1;
    }
    // Rows follow the page order, so a page index can be used as a row. With -1 or an index past
    // the end, both combos stay on the first row that FillPageNameCombo chose.
    if (target >= 0 && target < m_pReference->count()) {
        m_pReference->setCurrentIndex(target);
        m_pCopySource->setCurrentIndex(target);
    }
    // Matches the unchecked box; toggled reports only later changes.
    m_pCopySource->setEnabled(false);
    connect(m_pCopy, &QCheckBox::toggled, this, [this](bool on) { m_pCopySource->setEnabled(on); });
    const DocModel* shownModel = m_pManager->GetDocument() ? m_pManager->GetDocument()->GetDocModel() : nullptr;
    // Without a document model the field shows 0, a count that OnOK turns down.
    m_pCount->setText(QString::number(shownModel ? PageInsertRules::GetDefaultInsertCount(*shownModel) : 0));
    m_pCount->setFocus();
    m_pCount->selectAll();
    return TRUE;
}

void InsertPage::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    if (m_pManager->GetActivePage() != this || !document)
        return;
    bool number = false;
    // toInt clears the flag for empty text, for anything but a whole number and for a number too
    // large for an int.
    const int count = m_pCount->text().trimmed().toInt(&number);
    if (!number || count <= 0)
        return;
    Spread* master = nullptr;
    // Compares with the same string resource that FillMasterChoiceCombo puts first; for that entry
    // master stays null.
    if (m_pMaster->currentText() != LoadResString(PageManager::IdsNone).ToQString())
        if (const int index = m_pManager->FindPageIndex(CString(m_pMaster->currentText()), true); index >= 0)
            master = document->GetMasterSpread(index);
    // A page number works here too: with 10 pages, "3" becomes the third page's name and gives
    // index 2, unless an earlier page has the same name.
    const int reference = m_pManager->FindPageIndex(CString(m_pReference->currentText()), false);
    if (reference < 0)
        return;
    const int source =
        m_pCopy->isChecked() ? m_pManager->FindPageIndex(CString(m_pCopySource->currentText()), false) : -1;
    // The command takes the index the first new page will have. For reference index 4 that is 4
    // with "Before" and 5 with "After".
    const int position = m_pBefore->isChecked() ? reference : reference + 1;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(new InsertPageCmd(document, master, position, source, InsertPageCmd::CopyObjects, count, true));
    // Has to come after the command: only then does position belong to the first of the new pages.
    if (IDornelView* view = m_pManager->GetPageView())
        if (Spread* spread = document->GetSpreadOfPage(position))
            view->ShowSpread(spread);
    CPropertyPage::OnOK();
}

/*
 * Builds the form for a new master page, checks the typed size and then inserts the master behind
 * the existing ones and resizes it, both in one transaction. OnApply does the checking: it stores
 * the rounded size in m_nWidth and m_nHeight and then calls OnOK, which uses these fields without
 * testing them again. Both methods act only while this page is the sheet's active one. The sheet
 * supplies the document, the view and the lookup of master names.
 */
#include "dialogs/page/InsertMasterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PageInsertRules.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

InsertMasterPage::InsertMasterPage(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    // The title below is used only when this flag is set.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Add");
}

BOOL InsertMasterPage::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pName->setReadOnly(true);
    m_pWidth = new VUIUnitEdit(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidthSpin = new VUIUnitSpin(this);
    m_pWidthSpin->setObjectName(QString::number(IDC_WIDTH_SPIN));
    m_pHeight = new VUIUnitEdit(this);
    m_pHeight->setObjectName(QString::number(IDC_HEIGHT));
    m_pHeightSpin = new VUIUnitSpin(this);
    m_pHeightSpin->setObjectName(QString::number(IDC_HEIGHT_SPIN));
    m_pCopy = new QCheckBox(QStringLiteral("&Copy objects from master page:"), this);
    m_pCopy->setObjectName(QString::number(IDC_COPY));
    m_pMaster = new QComboBox(this);
    m_pMaster->setObjectName(QString::number(IDC_MASTER));
    layout->addWidget(new QLabel(QStringLiteral("Master page:"), this), 0, 0);
    layout->addWidget(m_pName, 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Width:"), this), 1, 0);
    layout->addWidget(m_pWidth, 1, 1);
    layout->addWidget(m_pWidthSpin, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Height:"), this), 2, 0);
    layout->addWidget(m_pHeight, 2, 1);
    layout->addWidget(m_pHeightSpin, 2, 2);
    layout->addWidget(m_pCopy, 3, 0, 1, 3);
    layout->addWidget(m_pMaster, 4, 0, 1, 3);
    layout->setRowStretch(5, 1);

    // The limits are in different units: the lower one is a number of pixels, the upper one a
    // number of document units. VCUnit carries the unit along, so the two can be passed on
    // together.
    const VCUnit minimum(MinimumPixels, VCUnit::Pixels);
    const VCUnit maximum(MaximumUnits, VCUnit::DocumentUnits);
    const VCUnit step(1, VCUnit::Pixels);
    const VCUnit display(1, VCUnit::Pixels);
    // Both pairs get the same set-up. Within a pair only the spin starts at the minimum; the edit
    // gets 0 as its lower limit, which is why ReadSize has to test the lower bound itself.
    for (auto [edit, spin] : {std::pair{m_pWidth, m_pWidthSpin}, std::pair{m_pHeight, m_pHeightSpin}}) {
        spin->SetBuddy(edit);
        // The edit keeps what is typed; OK refuses a size out of range.
        edit->Initialise(VCUnit(0, VCUnit::DocumentUnits), maximum, step, display);
        edit->EnableUnits();
        spin->Initialise(minimum, maximum, step, display);
        spin->EnableUnits();
    }

    DornelDoc* document = m_pManager->GetDocument();
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    if (model) {
        // The count of masters is also the index the new one will get: with 3 masters, at 0 to 2,
        // the name shown is that of index 3.
        m_pName->setText(model->GetMasterPageName(document->GetMasterSpreadCount(), true).ToQString());
        const CSize size = model->GetPageDimensions();
        m_nWidth = size.cx;
        m_nHeight = size.cy;
    }
    m_pWidth->SetValue(m_nWidth);
    m_pHeight->SetValue(m_nHeight);
    m_pManager->FillPageNameCombo(m_pMaster, true);
    // The check box starts unchecked and toggled fires only on a change, so the first state of the
    // combo has to be set by hand.
    m_pMaster->setEnabled(false);
    connect(m_pCopy, &QCheckBox::toggled, this, [this](bool on) { m_pMaster->setEnabled(on); });
    return TRUE;
}

// Leaves units untouched when it fails, so the caller may use the value only after a true result.
bool InsertMasterPage::ReadSize(VUIUnitEdit* edit, double& units)
{
    const double minimum = VCUnit(MinimumPixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits);
    double typed = 0;
    // The value is compared in document units. Half a unit of tolerance at the lower end matches
    // the rounding in OnApply: if the minimum were 1500, a typed 1499.5 would pass and be rounded
    // to 1500. The upper limit is the largest 32-bit int, so the later cast to int can't overflow.
    if (VUIUnitEdit::ParseValue(edit->text(), edit->GetDisplayUnit(), typed) && typed >= minimum - 0.5 &&
        typed <= MaximumUnits) {
        units = typed;
        return true;
    }
    // The message gives both limits in pixels. The cast drops the fraction, so the upper figure
    // shown is never above the real limit.
    const int maximumPixels = static_cast<int>(VCUnit(MaximumUnits, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels));
    MessageBoxService::ShowText(
        0, CString(QStringLiteral("Please enter an integer between %1 and %2.").arg(MinimumPixels).arg(maximumPixels)),
        MB_OK | MB_ICONWARNING, this);
    // The refused text is selected, so that typing replaces it at once.
    edit->setFocus();
    edit->selectAll();
    return false;
}

// Returning FALSE reports that the size was refused; a page that isn't in front returns TRUE so as
// not to hold up the others.
BOOL InsertMasterPage::OnApply()
{
    // Only the page in front acts; its sizes must hold before the sheet closes.
    if (m_pManager->GetActivePage() != this)
        return TRUE;
    double width = 0;
    double height = 0;
    // The height is read only once the width has passed, so one attempt brings up one message at
    // most.
    if (!ReadSize(m_pWidth, width) || !ReadSize(m_pHeight, height))
        return FALSE;
    // The fields must be set before OnOK, which takes the size from them.
    m_nWidth = static_cast<int>(std::lround(width));
    m_nHeight = static_cast<int>(std::lround(height));
    OnOK();
    return TRUE;
}

void InsertMasterPage::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    if (m_pManager->GetActivePage() != this || !document)
        return;
    // Taken before the insertion, because the number serves twice: as the place to insert at and
    // as the index to find the new master by. With 3 masters it goes in at 3 and is fetched as
    // GetMasterSpread(3).
    const int count = document->GetMasterSpreadCount();
    const DocModel* model = document->GetDocModel();
    const bool doubleMaster = model && PageInsertRules::HasDoubleMasters(*model);
    // A source of -1 stands for no copying; FindPageIndex gives the same value when no master has
    // the name.
    const int source = m_pCopy->isChecked() ? m_pManager->FindPageIndex(CString(m_pMaster->currentText()), true) : -1;
    CmdTransaction transaction(document, CString());
    // The name shown is the one an unnamed master gets: stored, it would be shown twice.
    transaction.DoDocumentCmd(new InsertMasterPageCmd(document, CString(), doubleMaster, count, source, true, 1, true));
    // The resize command needs the new spread itself, so it can be built only after the insertion
    // has run. If there is no spread at that index, resizing and showing are both skipped.
    if (Spread* master = document->GetMasterSpread(count)) {
        transaction.DoDocumentCmd(new ChangePageSizeCmd(document, master, m_nWidth, m_nHeight));
        if (IDornelView* view = m_pManager->GetPageView())
            view->ShowSpread(master);
    }
    CPropertyPage::OnOK();
}

#include "dialogs/page/AddPageWizard.h"

#include <QTimer>

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "dialogs/page/PageInfo.h"
#include "dialogs/page/PageManager.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "platform/ui/swatches/VUIStripCtrl.h"

AddPageWizard::AddPageWizard(PageManager* sheet) : CPropertyPage(IDD), m_pManager(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Template");
}

BOOL AddPageWizard::OnInitDialog()
{
    m_pStrip = new VUIStripCtrl(IDC_STRIP, 2, this);
    m_pStrip->m_nMargin = 5;
    m_pStrip->m_nGap = 5;
    DornelDoc* document = m_pManager->GetDocument();
    if (DornelDoc* source = document ? document->GetWizardDocument() : nullptr)
        for (int i = 0; i < source->GetSpreadCount(); ++i)
            m_pStrip->AddItem(std::make_unique<PageInfo>(source, source->GetSpread(i)));
    PlaceStrip();
    m_pStrip->SetSelection(0);
    m_pStrip->SetNotify([this](int notification, int) {
        if (notification != VUIStripCtrl::NotifyDoubleClick || !GetSheet())
            return;
        GetSheet()->PressButton(PSBTN_OK);
    });
    m_pRedraw = new QTimer(this);
    m_pRedraw->setSingleShot(true);
    m_pRedraw->setInterval(RedrawDelayMs);
    connect(m_pRedraw, &QTimer::timeout, this, [this] { m_pStrip->ResetItems(); });
    return TRUE;
}

void AddPageWizard::PlaceStrip()
{
    if (!m_pStrip)
        return;
    m_pStrip->setGeometry(rect().adjusted(StripInset, StripInset, -StripInset, -StripInset));
    m_pStrip->Layout();
}

void AddPageWizard::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    PlaceStrip();
    // Thumbnails of the new size once the resizing rests.
    if (m_pRedraw)
        m_pRedraw->start();
}

void AddPageWizard::OnOK()
{
    DornelDoc* document = m_pManager->GetDocument();
    DornelDoc* source = document ? document->GetWizardDocument() : nullptr;
    const int chosen = m_pStrip ? m_pStrip->GetSelection() : -1;
    if (m_pManager->GetActivePage() != this || !source || chosen < 0)
        return;
    const int position = m_pManager->m_nTargetPage >= 0 ? m_pManager->m_nTargetPage : document->GetPageCount();
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(
            new InsertPageCmd(document, nullptr, position, -1, InsertPageCmd::CopyObjects, 1, true));
        transaction.DoDocumentCmd(new CopyPageCmd(source, chosen, document, position));
        transaction.FullUpdate(false);
    }
    if (IDornelView* view = m_pManager->GetPageView())
        if (Spread* spread = document->GetSpreadOfPage(position))
            view->ShowSpread(spread);
    CPropertyPage::OnOK();
}

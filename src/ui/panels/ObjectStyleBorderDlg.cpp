/*
 * Wraps the style border page in a one-page property sheet and runs it modally, passing the page's
 * result to the caller on OK.
 */
#include "ui/panels/ObjectStyleBorderDlg.h"

#include <QApplication>

#include "model/Border.h"
#include "ui/panels/ObjectStyleBorder.h"

ObjectStyleBorderDlg::ObjectStyleBorderDlg(DornelDoc* document, const Border* border, QWidget* parent)
    : CPropertySheet(CString(u"Line and Border"), parent),
      m_pPage(std::make_unique<ObjectStyleBorder>(document))
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    m_pPage->Gather(border);
    AddPage(m_pPage.get());
}

ObjectStyleBorderDlg::~ObjectStyleBorderDlg()
{
    // The page is freed with the members, before the base class is destroyed, so the sheet must
    // let go of it first.
    RemovePage(m_pPage.get());
}

bool ObjectStyleBorderDlg::EditStyleBorder(DornelDoc& document, const Border* border,
                                           std::unique_ptr<Border>& result)
{
    ObjectStyleBorderDlg dialog(&document, border, QApplication::activeWindow());
    // On cancel the caller's result is left untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.GetBorderPage()->TakeResult();
    return true;
}

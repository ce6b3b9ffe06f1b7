/*
 * Runs the style decoration page as the single page of a modal property sheet and moves its result
 * to the caller on OK.
 */
#include "ui/panels/ObjectStyleDecorationDlg.h"

#include <QApplication>

#include "model/shapes/DecorationObject.h"
#include "ui/panels/ObjectStyleDecoration.h"

ObjectStyleDecorationDlg::ObjectStyleDecorationDlg(DornelDoc* document, const DecorationObject* decoration,
                                                   QWidget* parent)
    : CPropertySheet(CString(u"Line and Border"), parent),
      m_pPage(std::make_unique<ObjectStyleDecoration>(document))
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    // The page is given its decoration before it joins the sheet.
    m_pPage->Reset(decoration);
    AddPage(m_pPage.get());
}

ObjectStyleDecorationDlg::~ObjectStyleDecorationDlg()
{
    // Members are destroyed before the base class, so the page is taken out while it still exists.
    RemovePage(m_pPage.get());
}

bool ObjectStyleDecorationDlg::EditStyleDecoration(DornelDoc& document, const DecorationObject* decoration,
                                                   std::unique_ptr<DecorationObject>& result)
{
    ObjectStyleDecorationDlg dialog(&document, decoration, QApplication::activeWindow());
    // Any other outcome returns before result is assigned, so the caller's value survives.
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.GetDecorationPage()->TakeResult();
    return true;
}

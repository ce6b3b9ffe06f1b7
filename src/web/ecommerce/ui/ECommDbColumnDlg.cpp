/*
 * Supplies the column dialog with the cart's required-field test, an insert position at the end
 * and its own name dialog.
 */
#include "web/ecommerce/ui/ECommDbColumnDlg.h"

#include <QListWidget>

#include "merge/ProductFieldNames.h"
#include "web/ecommerce/ui/ECommDbFieldDlg.h"

ECommDbColumnDlg::ECommDbColumnDlg(int providerNumber, std::vector<CString> names, QWidget* parent)
    : CVDBChooseFieldsDlg(
          std::move(names),
          [providerNumber](const CString& name) { return IsRequiredProductField(providerNumber, name); }, parent,
          IDD)
{
}

int ECommDbColumnDlg::InsertPosition() const
{
    return GetList()->count();
}

std::unique_ptr<CVDBFieldDlg> ECommDbColumnDlg::MakeFieldDialog()
{
    return std::make_unique<ECommDbFieldDlg>(this);
}

/*
 * Lets OK through to the base dialog only when a name was typed.
 */
#include "web/ecommerce/ui/ECommDbFieldDlg.h"

#include <QLineEdit>

ECommDbFieldDlg::ECommDbFieldDlg(QWidget* parent) : CVDBFieldDlg(parent, IDD) {}

void ECommDbFieldDlg::OnOK()
{
    if (GetEdit()->text().isEmpty())
        return;
    CVDBFieldDlg::OnOK();
}

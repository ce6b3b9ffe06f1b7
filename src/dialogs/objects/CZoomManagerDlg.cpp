/*
 * Lets the user type a zoom percentage and applies it to a scroll view. The value is read from the
 * view at construction, put into the field when the dialog starts, and given back to the view in
 * OnOK alone, so nothing here changes the zoom before OK.
 */
#include "dialogs/objects/CZoomManagerDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/V2DScrollView32.h"

CZoomManagerDlg::CZoomManagerDlg(V2DScrollView32& view, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_view(view), m_nZoom(view.GetZoom())
{
    setWindowTitle(QStringLiteral("Custom Zoom"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Zoom"), this);
    m_pZoom = new QLineEdit(this);
    m_pZoom->setObjectName(QString::number(IDC_ZOOM));
    label->setBuddy(m_pZoom);
    row->addWidget(label);
    row->addWidget(m_pZoom, 1);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CZoomManagerDlg::OnInitDialog()
{
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    m_pZoom->setText(QString::number(m_nZoom));
    m_pZoom->selectAll();
    m_pZoom->setFocus();
    return TRUE;
}

void CZoomManagerDlg::OnOK()
{
    // The whole-number check of an integer field: anything else stays to
    // be mended.
    bool whole = false;
    // " 150 " reads as 150. An empty field, "12.5" or a number too large for int leaves whole
    // false, and the dialog stays open.
    const int zoom = m_pZoom->text().trimmed().toInt(&whole);
    if (!whole) {
        MessageBoxService::Show(IDS_NOT_A_WHOLE_NUMBER, MB_OK | MB_ICONWARNING, this);
        m_pZoom->selectAll();
        m_pZoom->setFocus();
        return;
    }
    m_nZoom = zoom;
    // The percentage goes in over 100: 150 typed becomes SetZoom(150, 100).
    m_view.SetZoom(m_nZoom, 100);
    EndDialog(IDOK);
}

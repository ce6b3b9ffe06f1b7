/*
 * Fills an editable combo box from the stored history and, on OK, puts the trimmed text into
 * m_strUrl and the history before the dialog closes. Cancel leaves m_strUrl as it was.
 */
#include "platform/ui/BrowseFromURLDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"

namespace
{
const char16_t* const kSection = u"Web";
const char16_t* const kHistory = u"BrowseUrlHistory%d";
} // namespace

BrowseFromURLDlg::BrowseFromURLDlg(QWidget* parent) : VCResourceDialog(0, parent)
{
    setWindowTitle(tr("Browse URL"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("&Address:"), this));
    m_pAddress = new QComboBox(this);
    m_pAddress->setEditable(true);
    m_pAddress->setObjectName(QStringLiteral("address"));
    m_pAddress->setMinimumWidth(360);
    layout->addWidget(m_pAddress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}

BOOL BrowseFromURLDlg::OnInitDialog()
{
    VUIDlgUtils::FillHistory(m_pAddress, CString(kSection), CString(kHistory));
    // Set after the history is filled, because the first item added to an empty combo box becomes
    // current and replaces the edit text.
    m_pAddress->setEditText(m_strUrl.ToQString());
    return TRUE;
}

void BrowseFromURLDlg::OnOK()
{
    m_strUrl = CString(m_pAddress->currentText().trimmed());
    // Saved under the same section and key pattern that OnInitDialog reads, so the next dialog
    // lists it.
    VUIDlgUtils::SaveHistory(m_strUrl, CString(kSection), CString(kHistory));
    VCResourceDialog::OnOK();
}

/*
 * Supplies what the format categories share: attaching to the page, building lists and passing
 * changes on. AttachTo stores the host and starts the dialog, after which a subclass's
 * OnInitDialog adds its rows. Later edits in those rows reach the host through MarkModified, and
 * ShouldWrite asks the same host on OK whether the sheet has changed.
 */
#include "pdf/ui/forms/FormFormatDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "pdf/ui/forms/DialogRows.h"
#include "pdf/ui/forms/IFormFormatHost.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {
constexpr UINT IDC_DECIMALS = 24614;
constexpr UINT IDC_SEPARATOR = 26631;
constexpr int kMostDecimals = 10;
} // namespace

FormFormatDlg::FormFormatDlg(UINT templateId) : VCResourceDialog(templateId, nullptr) {}

FormFormatDlg::~FormFormatDlg() = default;

BOOL FormFormatDlg::CreateChild(QWidget*, IFormFormatHost*)
{
    return FALSE;
}

// The host is stored before InitDialog because subclasses read the field's scripts through it in
// OnInitDialog. Qt::Widget embeds the dialog in the page instead of leaving it a window.
BOOL FormFormatDlg::AttachTo(QWidget* page, IFormFormatHost* host)
{
    m_pHost = host;
    setParent(page, Qt::Widget);
    Layout();
    return InitDialog();
}

void FormFormatDlg::MarkModified()
{
    if (m_pHost)
        m_pHost->MarkModified();
}

BOOL FormFormatDlg::Validate()
{
    return TRUE;
}

void FormFormatDlg::OnOK() {}

bool FormFormatDlg::ShouldWrite() const
{
    return m_pHost && m_pHost->IsSheetModified();
}

QBoxLayout& FormFormatDlg::Layout()
{
    if (!m_pLayout) {
        m_pLayout = new QVBoxLayout(this);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
    }
    return *m_pLayout;
}

QComboBox* FormFormatDlg::AddList(UINT id, const QString& label, const QStringList& entries, bool editable)
{
    QComboBox* list = DialogRows::AddList(*this, Layout(), id, label, entries, editable);
    connect(list, &QComboBox::currentIndexChanged, this, [this] { MarkModified(); });
    // Typing need not change the current index, so an editable list has its text watched too.
    if (editable)
        connect(list, &QComboBox::editTextChanged, this, [this] { MarkModified(); });
    return list;
}

void FormFormatDlg::AddDecimalsAndSeparator(QComboBox*& decimals, QComboBox*& separator, int decimalsIndex,
                                            int separatorIndex)
{
    QStringList places;
    for (int i = 0; i <= kMostDecimals; ++i)
        places << QString::number(i);
    decimals = AddList(IDC_DECIMALS, QStringLiteral("&Decimal places:"), places);
    separator = AddList(IDC_SEPARATOR, QStringLiteral("&Separator style:"),
                        {QStringLiteral("1,234.56"), QStringLiteral("1234.56"), QStringLiteral("1.234,56"),
                         QStringLiteral("1234,56")});
    // AddList has already connected both lists to MarkModified; without the blockers, showing the
    // stored values would count as an edit.
    const QSignalBlocker quietDecimals(decimals);
    const QSignalBlocker quietSeparator(separator);
    // The index is the number of places itself, so 3 selects "3"; 11 lies past the last entry and
    // falls back to 0.
    decimals->setCurrentIndex(decimalsIndex >= 0 && decimalsIndex < decimals->count() ? decimalsIndex : 0);
    separator->setCurrentIndex(separatorIndex >= 0 && separatorIndex < separator->count() ? separatorIndex : 0);
}

BOOL FormFormatDlg::RefuseEmpty(QComboBox* format, UINT stringId)
{
    // A list that has not been created yet passes, as there is nothing to check.
    if (!format || !format->currentText().isEmpty())
        return TRUE;
    MessageBoxService::Show(stringId, MB_OK | MB_ICONWARNING, this);
    format->setFocus();
    return FALSE;
}

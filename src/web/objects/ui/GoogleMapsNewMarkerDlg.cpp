/*
 * Asks for a new marker's name, text and format flag, and accepts them only when the name is
 * filled in and not yet taken. The same name check serves both the suggested name and OK. The
 * controls are built in OnInitDialog from the values held in the members, and OnOK copies them
 * back once the checks pass.
 */
#include "web/objects/ui/GoogleMapsNewMarkerDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/objects/GoogleMapsMarker.h"

namespace {

// Linear search by name; the list's pointers must not be null, as each is dereferenced.
bool IsUsed(const std::vector<GoogleMapsMarker*>& markers, const CString& name)
{
    for (const GoogleMapsMarker* marker : markers)
        if (marker->GetName() == name)
            return true;
    return false;
}

} // namespace

GoogleMapsNewMarkerDlg::GoogleMapsNewMarkerDlg(const std::vector<GoogleMapsMarker*>& markers, bool advanced,
                                               const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Markers(markers), m_bAdvanced(advanced), m_strName(name)
{
    setObjectName(QStringLiteral("GoogleMapsNewMarkerDlg"));
    setWindowTitle(QStringLiteral("Enter marker details..."));
}

CString GoogleMapsNewMarkerDlg::SuggestName(const std::vector<GoogleMapsMarker*>& markers)
{
    const CString base(u"Marker");
    if (!IsUsed(markers, base))
        return base;
    // Takes the lowest free number, so gaps are refilled: with "Marker" and "Marker 2" in use the
    // result is "Marker 1".
    for (int n = 1;; ++n) {
        const CString name(QStringLiteral("%1 %2").arg(base.ToQString()).arg(n));
        if (!IsUsed(markers, name))
            return name;
    }
}

// Undoes an edit that makes the text too long by restoring the last accepted text, so an oversized
// paste is dropped whole, not cut to fit.
void GoogleMapsNewMarkerDlg::LimitText(QPlainTextEdit* box, QString& previous)
{
    const QString text = box->toPlainText();
    if (text.size() <= kMaxText) {
        previous = text;
        return;
    }
    // Without the blocker, setPlainText would emit textChanged and re-enter this function.
    const QSignalBlocker block(box);
    box->setPlainText(previous);
    // setPlainText leaves the cursor at the start, where further typing would go.
    box->moveCursor(QTextCursor::End);
}

BOOL GoogleMapsNewMarkerDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Marker name:"), this));
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    layout->addWidget(m_pName);
    layout->addWidget(new QLabel(QStringLiteral("Marker text (optional):"), this));
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QString::number(IDC_TEXT));
    layout->addWidget(m_pText);
    m_pFormat = new QCheckBox(QStringLiteral("Format Text"), this);
    m_pFormat->setObjectName(QString::number(IDC_FORMAT_TEXT));
    m_pFormat->setChecked(m_bFormatText);
    m_pFormat->setEnabled(m_bAdvanced);
    layout->addWidget(m_pFormat);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pText, &QPlainTextEdit::textChanged, this, [this] { LimitText(m_pText, m_previousText); });
    m_pName->setFocus();
    m_pName->selectAll();
    return TRUE;
}

void GoogleMapsNewMarkerDlg::OnOK()
{
    const CString name(m_pName->text());
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_NO_NAME, MB_OK | MB_ICONWARNING, this);
        m_pName->setFocus();
        return;
    }
    if (IsUsed(m_Markers, name)) {
        MessageBoxService::Show(IDS_NAME_IN_USE, MB_OK | MB_ICONWARNING, this);
        m_pName->setFocus();
        m_pName->selectAll();
        return;
    }
    // The members change only past both checks, so a refused OK leaves them as they were.
    m_strName = name;
    m_strText = CString(m_pText->toPlainText());
    m_bFormatText = m_pFormat->isChecked();
    VCResourceDialog::OnOK();
}

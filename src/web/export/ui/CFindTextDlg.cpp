/*
 * Builds the Find dialog by hand and runs its search on the editor it was opened on. The editor,
 * not the dialog, remembers the last text and flags, so OnInitDialog starts from them and each
 * search hands them back through FindNext. The controls exist only after OnInitDialog; the search
 * handlers read them and must not run earlier.
 */
#include "web/export/ui/CFindTextDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "web/export/ui/FindMatchOptions.h"
#include "web/export/ui/HTMLEditCtrl.h"

CFindTextDlg::CFindTextDlg(HTMLEditCtrl& editor, QWidget* parent) : VCResourceDialog(IDD, parent), m_editor(editor)
{
    setObjectName(QStringLiteral("CFindTextDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
}

// The edit box and the options are filled from the editor's last search, so a dialog opened again
// carries on where the previous one stopped.
BOOL CFindTextDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    m_pText = new QLineEdit(m_editor.GetLastFind(), this);
    m_pText->setObjectName(QString::number(IDC_EDIT_TEXT));
    label->setBuddy(m_pText);
    row->addWidget(label);
    row->addWidget(m_pText);
    layout->addLayout(row);
    const DWORD flags = m_editor.GetLastFindFlags();
    m_pOptions = std::make_unique<FindMatchOptions>(*this, *layout, flags);
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto* directions = new QHBoxLayout(direction);
    m_pUp = new QRadioButton(QStringLiteral("&Up"), direction);
    m_pUp->setObjectName(QString::number(IDC_EDIT_DIRECTION_UP));
    m_pDown = new QRadioButton(QStringLiteral("&Down"), direction);
    m_pDown->setObjectName(QString::number(IDC_EDIT_DIRECTION_DOWN));
    (flags & HTMLEditCtrl::FIND_DIRECTION_UP ? m_pUp : m_pDown)->setChecked(true);
    directions->addWidget(m_pUp);
    directions->addWidget(m_pDown);
    layout->addWidget(direction);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* find = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::AcceptRole);
    find->setDefault(true);
    QPushButton* replace = buttons->addButton(QStringLiteral("Replace >>"), QDialogButtonBox::ActionRole);
    replace->setObjectName(QString::number(IDC_EDIT_REPLACE));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(replace, &QPushButton::clicked, this, [this] { OnEditReplace(); });
    // An empty text would leave nothing to search for, and OnEditReplace does not test for it, so
    // both buttons follow the edit box. The first call by hand is needed because the connection is
    // made after the initial text was set.
    auto enable = [find, replace, this] {
        find->setEnabled(!m_pText->text().isEmpty());
        replace->setEnabled(!m_pText->text().isEmpty());
    };
    connect(m_pText, &QLineEdit::textChanged, this, enable);
    enable();
    layout->addWidget(buttons);
    m_pText->setFocus();
    m_pText->selectAll();
    return TRUE;
}

// Defined here, where FindMatchOptions is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
CFindTextDlg::~CFindTextDlg() = default;

QCheckBox* CFindTextDlg::GetWholeWord() const
{
    return m_pOptions ? m_pOptions->GetWholeWord() : nullptr;
}

QCheckBox* CFindTextDlg::GetMatchCase() const
{
    return m_pOptions ? m_pOptions->GetMatchCase() : nullptr;
}

// Down has no bit of its own: it is the absence of FIND_DIRECTION_UP.
DWORD CFindTextDlg::GetFlags() const
{
    DWORD flags = m_pOptions->GetFlags();
    if (m_pUp->isChecked())
        flags |= HTMLEditCtrl::FIND_DIRECTION_UP;
    return flags;
}

// A miss keeps the dialog open. The editor has noted the miss, so pressing Find Next again
// searches from the far end.
void CFindTextDlg::OnOK()
{
    const QString what = m_pText->text();
    if (what.isEmpty())
        return;
    if (m_editor.FindNext(what, GetFlags())) {
        EndDialog(IDOK);
        return;
    }
    FindMatchOptions::ShowNotFound(what, this);
}

// The search runs before closing so that a match is already selected when the dialog ends. A miss
// shows no message and closes with the same code.
void CFindTextDlg::OnEditReplace()
{
    m_editor.FindNext(m_pText->text(), GetFlags());
    EndDialog(IDC_EDIT_REPLACE);
}

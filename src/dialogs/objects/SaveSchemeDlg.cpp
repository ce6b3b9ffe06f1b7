/*
 * Asks for a name and stores a private copy of a colour scheme under it. OnOK looks for the name
 * in the program's table first, then in the document, then compares it with the reserved name, and
 * appends to the table if none of these apply. The first match decides, so one OK stores the
 * scheme in one place at most. A refusal or a No puts the user back in the name edit with the
 * dialog still open.
 */
#include "dialogs/objects/SaveSchemeDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppColourSchemeTable.h"

// The clone makes the dialog independent of the caller's scheme. The document is kept as a plain
// pointer, so it has to outlive the dialog.
SaveSchemeDlg::SaveSchemeDlg(const ColourScheme& scheme, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(scheme.GetName()), m_pScheme(scheme.Clone()), m_pDocument(document)
{
    setWindowTitle(QStringLiteral("Save Scheme"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Name:"), this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    label->setBuddy(m_pName);
    row->addWidget(label);
    row->addWidget(m_pName, 1);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOk));
    // Only an empty name keeps OK off; spaces are a name.
    connect(m_pName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pOk->setEnabled(!text.isEmpty()); });
}

SaveSchemeDlg::~SaveSchemeDlg() = default;

BOOL SaveSchemeDlg::OnInitDialog()
{
    m_pName->setText(m_strName.ToQString());
    // Needed because an edit that is already empty sends no textChanged when it is given an empty
    // name, and OK would stay enabled.
    m_pOk->setEnabled(!m_pName->text().isEmpty());
    SelectName();
    return TRUE;
}

void SaveSchemeDlg::SelectName()
{
    // Marking the whole text lets the next key replace the name.
    m_pName->setFocus();
    m_pName->selectAll();
}

Kernel::CPtr<ColourScheme> SaveSchemeDlg::NamedCopy() const
{
    // A fresh clone is named and handed out, so m_pScheme keeps the name it has.
    Kernel::CPtr<ColourScheme> copy(m_pScheme->Clone());
    copy->SetName(m_strName);
    return copy;
}

void SaveSchemeDlg::OnOK()
{
    m_strName = CString(m_pName->text());
    // OnOK checks for itself and does not count on the disabled button.
    if (m_strName.IsEmpty())
        return;
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    const int index = table.FindByName(m_strName);
    if (index >= 0) {
        if (MessageBoxService::Show(IDS_REPLACE_QUESTION, MB_YESNO | MB_ICONQUESTION, this) != IDYES) {
            SelectName();
            return;
        }
        m_pScheme->SetName(m_strName);
        // Replacing by index keeps the scheme's place in the table.
        table.Replace(index, *m_pScheme);
        EndDialog(IDOK);
        return;
    }
    if (m_pDocument) {
        std::vector<Kernel::CPtr<ColourScheme>>& schemes = m_pDocument->GetSchemes();
        // Taken by reference, so that the assignment below replaces the document's own entry. Null
        // entries are skipped.
        for (Kernel::CPtr<ColourScheme>& scheme : schemes)
            if (scheme && scheme->GetName() == m_strName) {
                scheme = NamedCopy();
                // The scheme is part of the document here, so the document needs saving; the paths
                // that store in the table leave this flag alone.
                m_pDocument->SetModifiedFlag(true);
                EndDialog(IDOK);
                return;
            }
    }
    // The name of the unsaved scheme cannot be taken.
    if (m_strName.ToQString().compare(LoadResString(IDS_CUSTOM_NAME).ToQString(), Qt::CaseInsensitive) == 0) {
        MessageBoxService::Show(IDS_NAME_TAKEN, MB_OK | MB_ICONWARNING, this);
        SelectName();
        return;
    }
    m_pScheme->SetName(m_strName);
    table.Append(*m_pScheme, false);
    EndDialog(IDOK);
}

/*
 * Asks for the name a set is saved under and lets OK through only when that name can be used. The
 * names already taken are handed over at construction and only compared with, so the dialog itself
 * stores nothing in the site's list; the caller reads the accepted name afterwards.
 */
#include "web/ecommerce/ui/ECommSaveNameDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"

ECommSaveNameDlg::ECommSaveNameDlg(std::vector<CString> savedNames, const CString& initialName,
                                   QWidget* parent)
    : VCResourceDialog(IDD, parent), m_SavedNames(std::move(savedNames)), m_strName(initialName)
{
    setObjectName(QStringLiteral("ECommSaveNameDlg"));
    setWindowTitle(QStringLiteral("Save Options Settings"));
}

BOOL ECommSaveNameDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter the name for the current set of options:"), this));
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    layout->addWidget(m_pName);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void ECommSaveNameDlg::OnOK()
{
    // Before OnInitDialog has built the edit, the initial name stands in for the typed one.
    const CString name(m_pName ? m_pName->text() : m_strName.ToQString());
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_ENTER_NAME, MB_OK | MB_ICONWARNING, this);
        return;
    }
    bool held = false;
    // The loop goes on after a match, so a name held by two sets is asked about twice, and a
    // single refusal keeps the dialog open.
    for (const CString& saved : m_SavedNames) {
        if (saved != name)
            continue;
        held = true;
        CString question;
        question.Format(LoadResString(IDS_OVERWRITE), name);
        if (MessageBoxService::ShowText(IDS_OVERWRITE, question, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
    }
    // The limit concerns new names only: with 100 sets saved, an agreed overwrite still passes,
    // while a new name is refused; with 99 it is accepted.
    if (!held && static_cast<int>(m_SavedNames.size()) >= kMaxSets) {
        MessageBoxService::Show(IDS_LIST_FULL, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_strName = name;
    VCResourceDialog::OnOK();
}

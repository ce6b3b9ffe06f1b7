#include "web/export/ui/CEditReplaceDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "web/export/ui/FindMatchOptions.h"
#include "web/export/ui/HTMLEditCtrl.h"

CEditReplaceDlg::CEditReplaceDlg(HTMLEditCtrl& editor, bool allowSelection, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_editor(editor), m_bAllowSelection(allowSelection)
{
    setObjectName(QStringLiteral("CEditReplaceDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
    if (allowSelection)
        m_editor.GetSelection(m_nScopeStart, m_nScopeEnd);
}

QPushButton* CEditReplaceDlg::GetButton(UINT id) const
{
    switch (id) {
    case IDC_EDIT_SKIP:
        return m_pSkip;
    case IDC_EDIT_REPLACE:
        return m_pReplace;
    case IDC_EDIT_REPLACE_ALL:
        return m_pReplaceAll;
    default:
        return nullptr;
    }
}

BOOL CEditReplaceDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pText = new QLineEdit(m_editor.GetLastFind(), this);
    m_pText->setObjectName(QString::number(IDC_EDIT_TEXT));
    m_pWith = new QLineEdit(this);
    m_pWith->setObjectName(QString::number(IDC_EDIT_REPLACE_WITH));
    form->addRow(QStringLiteral("Fi&nd what:"), m_pText);
    form->addRow(QStringLiteral("Re&place with:"), m_pWith);
    layout->addLayout(form);
    m_pOptions = std::make_unique<FindMatchOptions>(*this, *layout, m_editor.GetLastFindFlags());
    auto* scope = new QGroupBox(QStringLiteral("Replace in"), this);
    auto* scopes = new QHBoxLayout(scope);
    m_pSelection = new QRadioButton(QStringLiteral("&Selection"), scope);
    m_pSelection->setObjectName(QString::number(IDC_EDIT_SCOPE_SELECTION));
    m_pWholeFile = new QRadioButton(QStringLiteral("Wh&ole file"), scope);
    m_pWholeFile->setObjectName(QString::number(IDC_EDIT_SCOPE_WHOLE_FILE));
    m_pSelection->setEnabled(m_bAllowSelection);
    (m_bAllowSelection ? m_pSelection : m_pWholeFile)->setChecked(true);
    scopes->addWidget(m_pSelection);
    scopes->addWidget(m_pWholeFile);
    layout->addWidget(scope);
    auto* buttons = new QDialogButtonBox(this);
    m_pSkip = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    m_pSkip->setObjectName(QString::number(IDC_EDIT_SKIP));
    m_pSkip->setDefault(true);
    m_pReplace = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
    m_pReplace->setObjectName(QString::number(IDC_EDIT_REPLACE));
    m_pReplaceAll = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
    m_pReplaceAll->setObjectName(QString::number(IDC_EDIT_REPLACE_ALL));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pSkip, &QPushButton::clicked, this, [this] { OnEditSkip(); });
    connect(m_pReplace, &QPushButton::clicked, this, [this] { OnEditReplace(); });
    connect(m_pReplaceAll, &QPushButton::clicked, this, [this] { OnEditReplaceAll(); });
    auto enable = [this] {
        const bool any = !m_pText->text().isEmpty();
        m_pSkip->setEnabled(any);
        m_pReplace->setEnabled(any);
        m_pReplaceAll->setEnabled(any);
    };
    connect(m_pText, &QLineEdit::textChanged, this, enable);
    enable();
    layout->addWidget(buttons);
    m_pText->setFocus();
    return TRUE;
}

CEditReplaceDlg::~CEditReplaceDlg() = default;

QCheckBox* CEditReplaceDlg::GetMatchCase() const
{
    return m_pOptions ? m_pOptions->GetMatchCase() : nullptr;
}

QCheckBox* CEditReplaceDlg::GetWholeWord() const
{
    return m_pOptions ? m_pOptions->GetWholeWord() : nullptr;
}

DWORD CEditReplaceDlg::GetFlags() const
{
    return m_pOptions->GetFlags();
}

void CEditReplaceDlg::GetScope(int& start, int& end) const
{
    const bool selection = m_bAllowSelection && m_pSelection->isChecked();
    start = selection ? m_nScopeStart : -1;
    end = selection ? m_nScopeEnd : -1;
}

void CEditReplaceDlg::NotFound()
{
    FindMatchOptions::ShowNotFound(m_pText->text(), this);
}

void CEditReplaceDlg::OnEditSkip()
{
    int start = 0, end = 0;
    GetScope(start, end);
    if (!m_editor.FindNext(m_pText->text(), GetFlags(), start, end))
        NotFound();
}

bool CEditReplaceDlg::IsSelectionMatch() const
{
    int start = 0, end = 0;
    m_editor.GetSelection(start, end);
    int foundStart = 0, foundEnd = 0;
    return start < end && m_editor.FindText(m_pText->text(), start, GetFlags(), start, end, foundStart, foundEnd) &&
           foundStart == start && foundEnd == end;
}

void CEditReplaceDlg::OnEditReplace()
{
    if (IsSelectionMatch()) {
        int start = 0, end = 0;
        m_editor.GetSelection(start, end);
        const int before = end - start;
        if (m_editor.ReplaceSelection(m_pWith->text()) && m_bAllowSelection && m_pSelection->isChecked() &&
            m_nScopeEnd >= end)
            m_nScopeEnd += int(m_pWith->text().size()) - before;
    }
    OnEditSkip();
}

void CEditReplaceDlg::OnEditReplaceAll()
{
    int start = 0, end = 0;
    GetScope(start, end);
    const int count = m_editor.ReplaceAll(m_pText->text(), m_pWith->text(), GetFlags(), start, end);
    if (m_bAllowSelection && m_pSelection->isChecked())
        m_nScopeEnd = end;
    if (count == 0)
        NotFound();
}

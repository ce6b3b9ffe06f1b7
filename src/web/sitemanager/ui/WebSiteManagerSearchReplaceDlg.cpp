/*
 * Builds the find-and-replace box and supplies the steps its derived boxes share. The two combos
 * are filled from their histories when the dialog initialises, ReadTexts fetches and checks what
 * was typed, and SaveHistories stores it. The Replace button only calls the pure virtual
 * OnReplace, so the derived box decides when those helpers run and what is replaced.
 */
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

const CString kHistorySection(u"Web");

QComboBox* MakeHistoryCombo(QWidget* parent, UINT id)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Stops Qt from adding typed text to the list on Enter; the entries are left to the history
    // helpers, which are handed the combo.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setObjectName(QString::number(id));
    return combo;
}

} // namespace

WebSiteManagerSearchReplaceDlg::WebSiteManagerSearchReplaceDlg(UINT templateId, DornelDoc* document,
                                                               bool text, const char16_t* findHistory,
                                                               const char16_t* replaceHistory,
                                                               QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pDocument(document), m_bText(text),
      m_strFindHistory(findHistory), m_strReplaceHistory(replaceHistory),
      m_pFind(MakeHistoryCombo(this, IDC_FIND)), m_pReplace(MakeHistoryCombo(this, IDC_REPLACE_WITH)),
      m_pExtra(new QVBoxLayout), m_pReplaceButton(new QPushButton(QStringLiteral("Replace"), this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("Find and Replace"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Find what:"), m_pFind);
    fields->addRow(QStringLiteral("Replace with:"), m_pReplace);
    layout->addLayout(fields);
    // m_pExtra was made without a parent, and adding it here gives it to the dialog's layout. Its
    // place between the fields and the note holds even while it is empty.
    layout->addLayout(m_pExtra);
    auto* note = new QLabel(
        QStringLiteral(
            "(Find and Replace, is case sensitive. Please use the correct upper and lower case letters.)"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pReplaceButton->setObjectName(QString::number(IDC_REPLACE));
    m_pClose->setObjectName(QString::number(IDC_CLOSE));
    m_pReplaceButton->setDefault(true);
    buttons->addWidget(m_pReplaceButton);
    buttons->addWidget(m_pClose);
    layout->addLayout(buttons);
    // The lambda makes the virtual call at click time, when the derived object is complete, so its
    // OnReplace is reached although the connection is made in the base constructor.
    connect(m_pReplaceButton, &QPushButton::clicked, this, [this] { OnReplace(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnClose(); });
}

BOOL WebSiteManagerSearchReplaceDlg::OnInitDialog()
{
    if (!VCResourceDialog::OnInitDialog())
        return FALSE;
    VUIDlgUtils::FillHistory(m_pFind, kHistorySection, m_strFindHistory);
    VUIDlgUtils::FillHistory(m_pReplace, kHistorySection, m_strReplaceHistory);
    return TRUE;
}

// Checks the find text first and stops at the first empty one, so one message shows at a time. On
// refusal the arguments may already be changed: with "cat" and an empty replacement, find holds
// "cat" and the result is false. Spaces are not trimmed, so a single space is accepted.
bool WebSiteManagerSearchReplaceDlg::ReadTexts(CString& find, CString& replace)
{
    find = CString(m_pFind->currentText());
    if (find.IsEmpty()) {
        MessageBoxService::Show(IDS_NEED_FIND, MB_OK | MB_ICONINFORMATION, this);
        return false;
    }
    replace = CString(m_pReplace->currentText());
    if (replace.IsEmpty()) {
        MessageBoxService::Show(IDS_NEED_REPLACE, MB_OK | MB_ICONINFORMATION, this);
        return false;
    }
    return true;
}

// Does not check for empty texts itself, so it relies on being given texts that ReadTexts has
// accepted.
void WebSiteManagerSearchReplaceDlg::SaveHistories(const CString& find, const CString& replace)
{
    VUIDlgUtils::SaveHistory(find, kHistorySection, m_strFindHistory, VUIDlgUtils::kMaxHistory, m_pFind);
    VUIDlgUtils::SaveHistory(replace, kHistorySection, m_strReplaceHistory, VUIDlgUtils::kMaxHistory,
                             m_pReplace);
}

/*
 * Edits the settings that hold for the whole cart button: the continue address, the cart language
 * and the advanced options. The constructor loads the last used address and language from the
 * user's registry into the wizard's fields, OnInitDialog shows them, and Check writes them back to
 * both places. The advanced options take another path, through their own dialog straight into the
 * fields.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizExtra.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/forms/NameValueList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ui/ECommAdvancedDlg.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

namespace {

using W = MalsButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kContinue[] = u"MalsContinueURL";
const char16_t kContinueHistory[] = u"MalsContinueURL%d";
const char16_t kLanguage[] = u"MalsLanguage";

} // namespace

MalsButtonWizExtra::MalsButtonWizExtra(MalsButtonWizard& wizard) : MalsButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizExtra"));
    setWindowTitle(QStringLiteral("Extra settings"));
    // Without a user registry the fields keep the values they already have.
    if (const VCRegistry* user = VCAppRegistry::User()) {
        wizard.GetFields().m_strContinue = user->GetString(kSection, kContinue);
        wizard.GetFields().m_strLanguage = user->GetString(kSection, kLanguage);
    }
}

BOOL MalsButtonWizExtra::OnInitDialog()
{
    const BOOL answer = MalsButtonWizPage::OnInitDialog();
    const MalsButtonFields& fields = m_Wizard.GetFields();
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(QStringLiteral("Continue Shopping Page: (URL of page to visit if customer chooses "
                                  "'Continue Shopping' when at the checkout)"),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(new QLabel(QStringLiteral("(optional)"), this));
    auto* continueRow = new QHBoxLayout;
    continueRow->addWidget(new QLabel(QStringLiteral("http://"), this));
    m_pContinue = new QComboBox(this);
    m_pContinue->setEditable(true);
    m_pContinue->setObjectName(QString::number(IDC_CONTINUE));
    VUIDlgUtils::FillHistory(m_pContinue, kSection, kContinueHistory, VUIDlgUtils::kMaxHistory);
    // Set after the history is filled, so the box shows the current address and not an entry from
    // the list.
    m_pContinue->setCurrentText(fields.m_strContinue.ToQString());
    continueRow->addWidget(m_pContinue, 1);
    layout->addLayout(continueRow);
    layout->addWidget(new QLabel(QStringLiteral("Language for the customer's shopping cart"), this));
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setObjectName(QString::number(IDC_LANGUAGE));
    // The number each name sends is its place in the cart's list; the
    // entries are shown sorted by name.
    const QStringList names = ECommCurrencyTable::GetMalsLanguageList().ToQString().split(u';');
    std::vector<std::pair<QString, int>> entries;
    // Empty names are skipped but still counted, so each number stays the place in the original
    // list. "Dutch;;Czech" gives Dutch 0 and Czech 2, shown as Czech, then Dutch; the number
    // travels as item data because the row no longer tells it.
    for (int number = 0; number < names.size(); ++number)
        if (!names[number].isEmpty())
            entries.emplace_back(names[number], number);
    std::sort(entries.begin(), entries.end());
    // The blank row carries -1, which Check turns into an empty language.
    m_pLanguage->addItem(QString(), -1);
    for (const auto& [name, number] : entries)
        m_pLanguage->addItem(name, number);
    bool number = false;
    const int chosen = fields.m_strLanguage.ToQString().trimmed().toInt(&number);
    // The stored text is a list number, not a row: "2" selects the row whose data is 2. Text that
    // is no number, or a number not in the list, leaves nothing selected.
    m_pLanguage->setCurrentIndex(number ? m_pLanguage->findData(chosen) : -1);
    layout->addWidget(m_pLanguage);
    m_pEdit = ECommAdvancedDlg::AddEditRow(this, layout, IDC_EDIT, m_Wizard.GetFields().m_AdvancedOptions);
    layout->addStretch(1);
    ShowItem();
    return answer;
}

void MalsButtonWizExtra::ShowItem()
{
    // The edit button is null until OnInitDialog has built the page, so an earlier call does
    // nothing.
    if (m_pEdit)
        ECommAdvancedDlg::ShowInTip(m_pEdit, m_Wizard.GetFields().m_AdvancedOptions);
}

void MalsButtonWizExtra::OnEdit()
{
    // The tip is refreshed only when the dialog reports a change as accepted.
    if (ECommAdvancedDlg::EditAdvancedOptions(m_Wizard.GetFields().m_AdvancedOptions, this))
        ShowItem();
}

bool MalsButtonWizExtra::Check()
{
    MalsButtonFields& fields = m_Wizard.GetFields();
    fields.m_strContinue = CString(m_pContinue->currentText().trimmed());
    VUIDlgUtils::SaveHistory(fields.m_strContinue, kSection, kContinueHistory, VUIDlgUtils::kMaxHistory,
                             m_pContinue);
    // No selection and the blank row both end as -1 and so as an empty text, while 0 is a real
    // language and is kept as "0".
    const int number = m_pLanguage->currentIndex() < 0 ? -1 : m_pLanguage->currentData().toInt();
    fields.m_strLanguage = number < 0 ? CString() : CString(QString::number(number));
    // Saved for the constructor of the next wizard to pick up.
    if (VCRegistry* user = VCAppRegistry::User()) {
        user->Set(kSection, kContinue, fields.m_strContinue);
        user->Set(kSection, kLanguage, fields.m_strLanguage);
    }
    return true;
}

UINT MalsButtonWizExtra::PeekNextPage() const
{
    // Only the two form kinds go on to a layout page; for the rest 0 means that no page follows.
    return m_Wizard.IsFormKind() || m_Wizard.IsMergeFormKind() ? UINT(W::LayoutPage) : UINT(0);
}

UINT MalsButtonWizExtra::PeekBackPage() const
{
    // Database kinds came in through the merge item page and go back there; the others return to
    // the item page.
    return m_Wizard.IsDatabaseKind() ? W::MergeItemPage : W::ItemPage;
}

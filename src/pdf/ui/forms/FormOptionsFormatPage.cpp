/*
 * Hosts one of five format dialogs inside the page and lets it reach the field's format and
 * keystroke scripts through IFormFormatHost. OnInitDialog works out the category from those
 * scripts and hosts the matching dialog. A later change in the list makes OnCategoryChanged remove
 * the actions of both events and host another dialog, at once and not only in OnOK. CheckPage and
 * OnOK pass on to the hosted dialog.
 */
#include "pdf/ui/forms/FormOptionsFormatPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>

#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/FormFieldScripts.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/ui/forms/FormFormatCustomDlg.h"
#include "pdf/ui/forms/FormFormatDateDlg.h"
#include "pdf/ui/forms/FormFormatNoneDlg.h"
#include "pdf/ui/forms/FormFormatNumberDlg.h"
#include "pdf/ui/forms/FormFormatTimeDlg.h"
#include "pdf/ui/forms/FormOptionsSheet.h"

namespace {

// OnCategoryChanged relies on this and IsOfCategory agreeing case by case to tell whether the
// hosted dialog already fits. An index outside the cases, such as -1, means the none dialog in
// both.
std::unique_ptr<FormFormatDlg> MakeDialog(int category)
{
    switch (category) {
    case FormOptionsFormatPage::Number:
        return std::make_unique<FormFormatNumberDlg>();
    case FormOptionsFormatPage::Date:
        return std::make_unique<FormFormatDateDlg>();
    case FormOptionsFormatPage::Time:
        return std::make_unique<FormFormatTimeDlg>();
    case FormOptionsFormatPage::Custom:
        return std::make_unique<FormFormatCustomDlg>();
    default:
        return std::make_unique<FormFormatNoneDlg>();
    }
}

bool IsOfCategory(const FormFormatDlg* dialog, int category)
{
    switch (category) {
    case FormOptionsFormatPage::Number:
        return dynamic_cast<const FormFormatNumberDlg*>(dialog);
    case FormOptionsFormatPage::Date:
        return dynamic_cast<const FormFormatDateDlg*>(dialog);
    case FormOptionsFormatPage::Time:
        return dynamic_cast<const FormFormatTimeDlg*>(dialog);
    case FormOptionsFormatPage::Custom:
        return dynamic_cast<const FormFormatCustomDlg*>(dialog);
    default:
        return dynamic_cast<const FormFormatNoneDlg*>(dialog);
    }
}

} // namespace

FormOptionsFormatPage::FormOptionsFormatPage(CmdTransaction* transaction, DornelDoc* document, FormObject* field)
    : FormOptionsPage(IDD, transaction, document, field)
{
}

// Defined here, where FormFormatDlg is a complete type, as destroying the unique_ptr to it
// requires.
FormOptionsFormatPage::~FormOptionsFormatPage() = default;

// Custom is what remains when either script has text but none of the three parsers takes the pair,
// so it must be tested after them. A format script that no parser accepts gives Custom (4) even if
// the keystroke script is empty. The parsed values are dropped; only the match counts.
int FormOptionsFormatPage::DetectCategory() const
{
    const CString format = GetFormatScript();
    const CString keystroke = GetKeystrokeScript();
    int decimals, separator, negative, currencyStyle;
    CString currency, text;
    bool first;
    if (FormFieldScripts::ParseNumberScripts(format, keystroke, decimals, separator, negative, currencyStyle,
                                             currency, first))
        return Number;
    if (FormFieldScripts::ParseDateScripts(format, keystroke, text))
        return Date;
    if (FormFieldScripts::ParseTimeScripts(format, keystroke, text))
        return Time;
    if (!format.IsEmpty() || !keystroke.IsEmpty())
        return Custom;
    return None;
}

int FormOptionsFormatPage::GetCategory() const
{
    return m_pCategory ? m_pCategory->currentIndex() : DetectCategory();
}

BOOL FormOptionsFormatPage::OnInitDialog()
{
    // The rows stand in the order of the Category enum, because the index is used as the category.
    m_pCategory = AddList(IDC_CATEGORY, QStringLiteral("Format &category:"),
                          {QStringLiteral("None"), QStringLiteral("Number"), QStringLiteral("Date"),
                           QStringLiteral("Time"), QStringLiteral("Custom")});
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setObjectName(QString::number(IDC_PLACEHOLDER));
    new QVBoxLayout(m_pPlaceholder);
    m_pPlaceholder->layout()->setContentsMargins(0, 0, 0, 0);
    Layout().addWidget(m_pPlaceholder, 1);
    m_nCategory = DetectCategory();
    {
        const QSignalBlocker quiet(m_pCategory);
        m_pCategory->setCurrentIndex(m_nCategory);
    }
    // Opening shows the field's own category: nothing has changed yet.
    OnCategoryChanged();
    SetModified(FALSE);
    connect(m_pCategory, &QComboBox::currentIndexChanged, this, [this] { OnCategoryChanged(); });
    return TRUE;
}

void FormOptionsFormatPage::OnCategoryChanged()
{
    const int category = m_pCategory->currentIndex();
    if (m_pHosted && IsOfCategory(m_pHosted.get(), category))
        return;
    // On opening nothing is hosted yet, so this is skipped and the field's scripts stay for the
    // first dialog to read.
    if (m_pHosted) {
        for (int event : {kFormatEvent, kKeystrokeEvent})
            if (CFormAction* action = FindEventAction(event))
                RunOnField(new FormActionCmd(FormActionCmd::Remove, action));
        m_pHosted.reset();
    }
    std::unique_ptr<FormFormatDlg> dialog = MakeDialog(category);
    if (!dialog->CreateChild(m_pPlaceholder, this))
        return;
    // The layout makes the dialog a Qt child of the placeholder while m_pHosted owns it. The
    // member is destroyed before the base widget deletes its children, so the dialog is deleted
    // once.
    m_pPlaceholder->layout()->addWidget(dialog.get());
    dialog->show();
    m_pHosted = std::move(dialog);
    SetModified();
}

BOOL FormOptionsFormatPage::CheckPage()
{
    auto* sheet = dynamic_cast<FormOptionsSheet*>(GetSheet());
    if (m_pCategory && sheet && GetCategory() == Number && !sheet->AreDefaultsNumeric())
        return Refuse(IDS_NOT_NUMERIC, m_pCategory);
    return m_pHosted ? m_pHosted->Validate() : TRUE;
}

void FormOptionsFormatPage::OnOK()
{
    if (m_pHosted)
        m_pHosted->OnOK();
    FormOptionsPage::OnOK();
}

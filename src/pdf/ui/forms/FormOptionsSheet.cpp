/*
 * Builds the sheet from the pages that all selected fields have in common, owns those pages, and
 * answers questions that span two of them. PageMask decides which pages go in; the pages then run
 * their commands in the shared transaction, which DoModal abandons on a real cancel. The checks on
 * default values look up pages by class and read their live controls, so they see what the user
 * has typed before anything is stored.
 */
#include "pdf/ui/forms/FormOptionsSheet.h"

#include <QLineEdit>

#include <cstdio>

#include "commands/CmdTransaction.h"
#include "model/Selection.h"
#include "pdf/forms/FormObject.h"
#include "pdf/ui/forms/FormOptionsActionPage.h"
#include "pdf/ui/forms/FormOptionsAppearancePage.h"
#include "pdf/ui/forms/FormOptionsButtonPage.h"
#include "pdf/ui/forms/FormOptionsCalculatePage.h"
#include "pdf/ui/forms/FormOptionsCheckBoxPage.h"
#include "pdf/ui/forms/FormOptionsComboBoxPage.h"
#include "pdf/ui/forms/FormOptionsFormatPage.h"
#include "pdf/ui/forms/FormOptionsGeneralPage.h"
#include "pdf/ui/forms/FormOptionsListBoxPage.h"
#include "pdf/ui/forms/FormOptionsRadioButtonPage.h"
#include "pdf/ui/forms/FormOptionsTextFieldPage.h"
#include "pdf/ui/forms/FormOptionsValidatePage.h"
#include "pdf/ui/forms/CSwitchableListBox.h"

FormOptionsSheet::FormOptionsSheet(CmdTransaction* transaction, DornelDoc* document, Selection* selection,
                                   QWidget* parent)
    : VUIPropSheet(UINT(IDS_CAPTION), parent, 0), m_pTransaction(transaction)
{
    setObjectName(QStringLiteral("FormOptionsSheet"));
    SetHelpId(0);
    // Without a selection the mask is 0 and no page is added.
    const int mask = selection ? PageMask(*selection) : 0;
    const bool one = selection && selection->GetCount() == 1;
    auto* field = one ? dynamic_cast<FormObject*>(selection->GetAt(0)) : nullptr;
    // The page is already built when its bit is tested; one that is not wanted is destroyed on
    // return. AddPage gets the bare pointer, and moving the owner into m_pages afterwards leaves
    // that pointer valid.
    const auto add = [this, mask](int bit, std::unique_ptr<CPropertyPage> page) {
        if (mask & bit) {
            AddPage(page.get());
            m_pages.push_back(std::move(page));
        }
    };
    add(FormObject::PageGeneral, std::make_unique<FormOptionsGeneralPage>(transaction, document, selection));
    add(FormObject::PageAppearance, std::make_unique<FormOptionsAppearancePage>(transaction, document, selection));
    add(FormObject::PageButton, std::make_unique<FormOptionsButtonPage>(transaction, document, selection));
    add(FormObject::PageCheckBox, std::make_unique<FormOptionsCheckBoxPage>(transaction, document, selection));
    add(FormObject::PageRadioButton, std::make_unique<FormOptionsRadioButtonPage>(transaction, document, selection));
    add(FormObject::PageListBox, std::make_unique<FormOptionsListBoxPage>(transaction, document, selection));
    add(FormObject::PageComboBox, std::make_unique<FormOptionsComboBoxPage>(transaction, document, selection));
    add(FormObject::PageTextField, std::make_unique<FormOptionsTextFieldPage>(transaction, document, selection));
    // The format, validate and calculate pages edit one given field, so they need a selection of
    // exactly one object that is a form field.
    if (field) {
        add(FormObject::PageActions, std::make_unique<FormOptionsActionPage>(transaction, document, selection));
        add(FormObject::PageFormat, std::make_unique<FormOptionsFormatPage>(transaction, document, field));
        add(FormObject::PageValidate, std::make_unique<FormOptionsValidatePage>(transaction, document, field));
        add(FormObject::PageCalculate, std::make_unique<FormOptionsCalculatePage>(transaction, document, field));
    }
}

FormOptionsSheet::~FormOptionsSheet()
{
    // Takes the pages out while they still exist: m_pages is destroyed after this body but before
    // the base class, which would otherwise be left with pointers to dead pages.
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        RemovePage(it->get());
}

INT_PTR FormOptionsSheet::DoModal()
{
    const INT_PTR result = VUIPropSheet::DoModal();
    if (result != IDOK && !IsCancelClose() && m_pTransaction)
        m_pTransaction->Abandon();
    return result;
}

int FormOptionsSheet::PageMask(const Selection& selection)
{
    // Starts with every bit set and keeps those that all fields share: masks 7 and 5 leave 5.
    // Objects that are no fields narrow nothing.
    int mask = kAllPages;
    for (int i = 0; i < selection.GetCount(); ++i)
        if (auto* field = dynamic_cast<FormObject*>(selection.GetAt(i)))
            mask &= field->GetOptionPages();
    return mask;
}

bool FormOptionsSheet::IsNumberFormat() const
{
    const FormOptionsFormatPage* format = FindPage<FormOptionsFormatPage>();
    return format && format->GetCategory() == FormOptionsFormatPage::Number;
}

bool FormOptionsSheet::BeginsWithNumber(const QString& text, bool blanksPass)
{
    // Kept in a variable because sscanf reads from its buffer.
    const QByteArray bytes = text.toUtf8();
    double value = 0;
    // Only the beginning has to be a number, after optional blanks: "12 pt" reads 12 and passes,
    // "pt 12" reads nothing, and an empty text gives EOF, not 1.
    const int read = std::sscanf(bytes.constData(), "%lg", &value);
    if (read == 1)
        return true;
    return blanksPass && text.trimmed().isEmpty();
}

bool FormOptionsSheet::AreDefaultsNumeric() const
{
    if (const auto* text = FindPage<FormOptionsTextFieldPage>()) {
        const auto* edit = text->findChild<QLineEdit*>(QString::number(FormOptionsTextFieldPage::IDC_DEFAULT));
        const QString value = edit ? edit->text() : QString();
        // An empty default passes, but one of blanks only does not, unlike a combo box item.
        return value.isEmpty() || BeginsWithNumber(value, false);
    }
    if (const auto* combo = FindPage<FormOptionsComboBoxPage>()) {
        const auto* list = combo->findChild<CSwitchableListBox*>(QString::number(FormOptionsComboBoxPage::IDC_LIST));
        // One item that fails is enough to refuse; a list without items, or no list found, passes.
        for (int i = 0; list && i < list->count(); ++i) {
            const QString item = list->item(i)->text();
            if (!item.isEmpty() && !BeginsWithNumber(item, true))
                return false;
        }
        return true;
    }
    return false;
}

bool FormOptionsSheet::CheckDefaultsAgainstFormat() const
{
    // The defaults matter only under the Number category; with any other, or no format page, the
    // check passes.
    return !IsNumberFormat() || AreDefaultsNumeric();
}

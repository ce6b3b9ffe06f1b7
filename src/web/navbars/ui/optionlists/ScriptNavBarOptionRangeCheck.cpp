/*
 * Builds the minimum, maximum and default edits for an integer option and checks that their values
 * agree. The pointers filled in by the first function are what the dialog later passes to the
 * second.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRangeCheck.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

namespace {
constexpr UINT IDC_MINIMUM = 25613;
constexpr UINT IDC_MAXIMUM = 25558;
constexpr UINT IDC_DEFAULT = 25285;
} // namespace

void AddNavBarRangeControls(QWidget* dialog, QFormLayout& form, const ScriptNavBarOptionInt& option,
                            QSpinBox*& minimum, QSpinBox*& maximum, QSpinBox*& value)
{
    // The three references are outputs; whatever they pointed to before is overwritten.
    minimum = NewNavBarIntegerEdit(dialog, IDC_MINIMUM, option.GetMinimum());
    maximum = NewNavBarIntegerEdit(dialog, IDC_MAXIMUM, option.GetMaximum());
    value = NewNavBarIntegerEdit(dialog, IDC_DEFAULT, option.GetValue());
    auto* range = new QHBoxLayout;
    range->addWidget(minimum);
    range->addWidget(new QLabel(QStringLiteral("to"), dialog));
    range->addWidget(maximum);
    form.addRow(QStringLiteral("Range:"), range);
    form.addRow(QStringLiteral("Default Value:"), value);
}

bool CheckNavBarRange(QWidget* dialog, QSpinBox* minimum, QSpinBox* maximum, QSpinBox* value)
{
    // Equal limits are refused too: 5 to 5 fails, 5 to 6 passes. This comes first, so the default
    // is only compared with a usable range.
    if (minimum->value() >= maximum->value()) {
        ShowNavBarWarning(CString(u"Minimum must be less than maximum"), minimum, dialog, false);
        return false;
    }
    // Both ends are allowed: for 5 to 10, a default of 10 passes and 11 is refused.
    if (value->value() < minimum->value() || value->value() > maximum->value()) {
        ShowNavBarWarning(CString(u"Default must be between minimum and maximum"), value, dialog, false);
        return false;
    }
    return true;
}

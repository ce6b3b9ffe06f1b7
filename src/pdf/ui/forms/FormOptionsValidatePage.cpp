/*
 * Edits a field's validation script in one of three modes, where a range is just a script of a
 * known shape. OnInitDialog tries ReadRange on the stored script and shows it as custom text when
 * that fails. CheckPage tests the mode and limits, and OnOK passes both the built range script and
 * the typed text on for storing. RangeScript and ReadRange must agree on the layout, or a saved
 * range would reopen as a custom script.
 */
#include "pdf/ui/forms/FormOptionsValidatePage.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>

#include "pdf/ui/forms/FormOptionsSheet.h"

FormOptionsValidatePage::FormOptionsValidatePage(CmdTransaction* transaction, DornelDoc* document,
                                                 FormObject* field)
    : FormOptionsPage(IDD, transaction, document, field)
{
}

CString FormOptionsValidatePage::RangeScript(double minimum, double maximum)
{
    // %g writes at most 13 characters, as in -1.79769e+308, so both numbers and the fixed text
    // fit. Limits 0 and 100 give "AFRange_Validate(true, 0, true, 100);".
    char text[128];
    std::snprintf(text, sizeof text, "AFRange_Validate(true, %g, true, %g);", minimum, maximum);
    return CString(QString::fromLatin1(text));
}

bool FormOptionsValidatePage::ReadRange(const CString& script, double& minimum, double& maximum)
{
    const QByteArray bytes = script.ToQString().toUtf8();
    // One byte more than the 256 characters sscanf may store, for the terminator.
    char first[257] = {};
    char second[257] = {};
    double low = 0, high = 0;
    if (std::sscanf(bytes.constData(), "AFRange_Validate(%256[^,], %lf, %256[^,], %lf", first, &low, second, &high) !=
        4)
        return false;
    // Written only once all four conversions succeed, so a failed read leaves the caller's values
    // alone.
    minimum = low;
    maximum = high;
    return true;
}

BOOL FormOptionsValidatePage::OnInitDialog()
{
    const std::pair<UINT, const char*> modes[] = {
        {IDC_NONE, "&No validation"}, {IDC_RANGE, "Value &range:"}, {IDC_CUSTOM, "&Custom script:"}};
    m_pMode = AddScriptModes(modes, [this] {
        m_pMinimum = AddEdit(IDC_MINIMUM, QStringLiteral("&Minimum:"), 0);
        m_pMaximum = AddEdit(IDC_MAXIMUM, QStringLiteral("Ma&ximum:"), 0);
    }, IDC_SCRIPT, m_pScript);

    int mode = 0;
    double minimum = 0, maximum = 0;
    const CString script = ScriptOf(kValidateEvent);
    if (!script.IsEmpty()) {
        if (ReadRange(script, minimum, maximum)) {
            mode = 1;
        } else {
            mode = 2;
            m_pScript->setPlainText(script.ToQString());
        }
    }
    m_pMinimum->setText(QString::number(minimum, 'g', 6));
    m_pMaximum->setText(QString::number(maximum, 'g', 6));
    m_pMode->button(mode)->setChecked(true);
    EnableForMode();
    // Connected after the controls are filled, because setPlainText would otherwise mark the page
    // modified on opening.
    connect(m_pMode, &QButtonGroup::idClicked, this, [this] {
        EnableForMode();
        SetModified();
    });
    for (QLineEdit* edit : {m_pMinimum, m_pMaximum})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_pScript, &QPlainTextEdit::textChanged, this, [this] { SetModified(); });
    return TRUE;
}

void FormOptionsValidatePage::EnableForMode()
{
    const int mode = m_pMode->checkedId();
    m_pMinimum->setEnabled(mode == 1);
    m_pMaximum->setEnabled(mode == 1);
    m_pScript->setEnabled(mode == 2);
}

BOOL FormOptionsValidatePage::CheckPage()
{
    if (!m_pMode)
        return TRUE;
    const int mode = m_pMode->checkedId();
    auto* sheet = dynamic_cast<FormOptionsSheet*>(GetSheet());
    if (sheet && mode == 1 && !sheet->IsNumberFormat()) {
        // setChecked does not emit idClicked, so the boxes have to be enabled by hand here.
        m_pMode->button(0)->setChecked(true);
        EnableForMode();
        return Refuse(IDS_NOT_NUMERIC, m_pMode->button(0));
    }
    // Equal limits are refused too. Text that does not parse counts as 0, so two empty boxes
    // compare as 0 and 0.
    if (mode == 1 && m_pMaximum->text().toDouble() <= m_pMinimum->text().toDouble())
        return Refuse(IDS_BAD_RANGE, m_pMinimum);
    return TRUE;
}

void FormOptionsValidatePage::OnOK()
{
    if (m_pMode && ShouldWrite())
        StoreModeScript(kValidateEvent, m_pMode->checkedId(),
                        RangeScript(m_pMinimum->text().toDouble(), m_pMaximum->text().toDouble()),
                        CString(m_pScript->toPlainText()));
    FormOptionsPage::OnOK();
}

/*
 * Edits the default text, alignment, character limit and option boxes of text fields. OnInitDialog
 * reads the values the fields agree on into members, which then serve as the last known state;
 * OnOK compares the controls with them and puts only the differences into one command. In between,
 * ApplyExclusions disables boxes that can't go together, and Effective makes a disabled box count
 * as off both there and when saving. CheckPage asks the sheet whether the default fits the number
 * format.
 */
#include "pdf/ui/forms/FormOptionsTextFieldPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/options/CAlignmentProperty.h"
#include "pdf/forms/options/CCurrentStringProperty.h"
#include "pdf/forms/options/CDefaultStringProperty.h"
#include "pdf/forms/options/CFileSelectProperty.h"
#include "pdf/forms/options/CMaxCharProperty.h"
#include "pdf/forms/options/CMultiLineProperty.h"
#include "pdf/forms/options/CPasswordProperty.h"
#include "pdf/forms/options/CScrollableProperty.h"
#include "pdf/forms/options/CSpellCheckProperty.h"
#include "pdf/ui/forms/FormOptionsSheet.h"

FormOptionsTextFieldPage::FormOptionsTextFieldPage(CmdTransaction* transaction, DornelDoc* document,
                                                   Selection* selection)
    : FormOptionsPage(IDD, transaction, document, selection)
{
}

int FormOptionsTextFieldPage::Effective(const QCheckBox* box)
{
    // A disabled box keeps its check mark on screen but counts as 0. A mixed box gives kMixed,
    // which is not 1 and so excludes nothing.
    return box->isEnabled() ? CheckValue(box) : 0;
}

BOOL FormOptionsTextFieldPage::OnInitDialog()
{
    m_pAlignment = AddList(IDC_ALIGNMENT, QStringLiteral("&Alignment:"),
                           {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    m_pDefault = AddEdit(IDC_DEFAULT, QStringLiteral("&Default text:"), 0);
    m_pLimit = AddCheck(IDC_LIMIT, QStringLiteral("&Limit the number of characters"));
    m_pMaximum = AddEdit(IDC_MAXIMUM, QStringLiteral("&Most characters:"), 0);
    m_pMaximum->setValidator(new QIntValidator(0, kMostCharacters, m_pMaximum));
    m_pMultiline = AddCheck(IDC_MULTILINE, QStringLiteral("M&ultiline"));
    m_pScrollable = AddCheck(IDC_SCROLLABLE, QStringLiteral("&Scrollable"));
    m_pPassword = AddCheck(IDC_PASSWORD, QStringLiteral("&Password"));
    m_pFileSelect = AddCheck(IDC_FILE_SELECT, QStringLiteral("&File select"));
    m_pSpellCheck = AddCheck(IDC_SPELL_CHECK, QStringLiteral("Check s&pelling"));
    Layout().addStretch();

    // Where the fields differ, Common leaves the member at its initial value.
    Common(m_nAlignment, [](const FormObject& f, int& v) { f.GetAlignment(v); });
    Common(m_strDefault, [](const FormObject& f, CString& v) { f.GetDefaultString(v); });
    Common(m_nMultiline, [](const FormObject& f, int& v) { f.GetMultiLine(v); });
    Common(m_nScrollable, [](const FormObject& f, int& v) { f.GetScrollable(v); });
    Common(m_nMaximum, [](const FormObject& f, int& v) { f.GetMaxChar(v); });
    Common(m_nPassword, [](const FormObject& f, int& v) { f.GetPassword(v); });
    Common(m_nFileSelect, [](const FormObject& f, int& v) { f.GetFileSelect(v); });
    Common(m_nSpellCheck, [](const FormObject& f, int& v) { f.GetSpellCheck(v); });
    m_pAlignment->setCurrentIndex(m_nAlignment);
    m_pDefault->setText(m_strDefault.ToQString());
    // A maximum of 0 means no limit, so the limit box and the enabled state of the number both
    // follow from it.
    ShowCheck(m_pLimit, m_nMaximum != 0 ? 1 : 0);
    m_pMaximum->setText(QString::number(m_nMaximum));
    m_pMaximum->setEnabled(m_nMaximum != 0);
    if (m_nMaximum > 0)
        m_pDefault->setMaxLength(m_nMaximum);
    const std::pair<QCheckBox*, int> boxes[] = {{m_pMultiline, m_nMultiline},   {m_pScrollable, m_nScrollable},
                                                {m_pPassword, m_nPassword},     {m_pFileSelect, m_nFileSelect},
                                                {m_pSpellCheck, m_nSpellCheck}};
    for (const auto& [box, value] : boxes) {
        ShowCheck(box, value);
        // QCheckBox emits clicked for user actions, not for setCheckState, so filling the boxes
        // doesn't mark the page as changed.
        connect(box, &QCheckBox::clicked, this, [this] {
            ApplyExclusions();
            SetModified();
        });
    }
    // Needs all the boxes filled first, since each rule reads the state of others.
    ApplyExclusions();

    // Connected after the index was set above, so showing the stored value raises no change.
    connect(m_pAlignment, &QComboBox::currentIndexChanged, this, [this](int value) {
        if (value != m_nAlignment)
            SetModified();
    });
    connect(m_pDefault, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_pLimit, &QCheckBox::clicked, this, [this] { OnLimitClicked(); });
    connect(m_pMaximum, &QLineEdit::textEdited, this, [this] { OnMaximumChanged(); });
    return TRUE;
}

void FormOptionsTextFieldPage::ApplyExclusions()
{
    // The order counts: Effective looks at the enabled state, so each line builds on those before
    // it. With only file select checked, the limit, password and spelling boxes are disabled while
    // multiline stays usable. With only password checked, file select and spelling are disabled.
    m_pLimit->setEnabled(Effective(m_pFileSelect) != 1);
    m_pMultiline->setEnabled(!(Effective(m_pPassword) == 1 && Effective(m_pFileSelect) == 1));
    m_pPassword->setEnabled(Effective(m_pFileSelect) != 1 && Effective(m_pMultiline) != 1);
    m_pFileSelect->setEnabled(Effective(m_pPassword) != 1 && Effective(m_pMultiline) != 1 &&
                              Effective(m_pLimit) != 1);
    m_pSpellCheck->setEnabled(Effective(m_pPassword) != 1 && Effective(m_pFileSelect) != 1);
}

void FormOptionsTextFieldPage::OnLimitClicked()
{
    const bool on = CheckValue(m_pLimit) == 1;
    // A new limit starts at the length of the present text, so nothing typed is cut off: "Smith"
    // gives 5. With an empty text it starts at 0, which is still no limit.
    const int maximum = on ? int(m_pDefault->text().size()) : 0;
    m_pMaximum->setText(QString::number(maximum));
    // 32767 is QLineEdit's own default length; passing 0 instead would let the user type nothing.
    m_pDefault->setMaxLength(maximum > 0 ? maximum : 32767);
    m_pMaximum->setEnabled(on);
    ApplyExclusions();
    SetModified();
}

void FormOptionsTextFieldPage::OnMaximumChanged()
{
    // An emptied box reads as 0, which lifts the limit on the default text while the user types a
    // new number.
    const int maximum = m_pMaximum->text().toInt();
    m_pDefault->setMaxLength(maximum > 0 ? maximum : 32767);
    ApplyExclusions();
    SetModified();
}

BOOL FormOptionsTextFieldPage::CheckPage()
{
    auto* sheet = dynamic_cast<FormOptionsSheet*>(GetSheet());
    // The default box exists only once OnInitDialog has run. Before that, or in another kind of
    // sheet, the page is accepted.
    if (m_pDefault && sheet && !sheet->CheckDefaultsAgainstFormat())
        return Refuse(IDS_NOT_NUMERIC, m_pDefault);
    return TRUE;
}

void FormOptionsTextFieldPage::OnOK()
{
    if (!m_pDefault || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    auto* command = new FormPropertyCmd;
    // Each value written is also stored in its member, so a second OnOK without further edits adds
    // nothing to its command.
    if (const int alignment = m_pAlignment->currentIndex(); alignment != m_nAlignment) {
        command->Set<CAlignmentProperty>(alignment);
        m_nAlignment = alignment;
    }
    if (const CString text(m_pDefault->text()); text != m_strDefault) {
        command->Set<CDefaultStringProperty>(text);
        // The current text is set along with the default, so the field's present value becomes the
        // new default.
        command->Set<CCurrentStringProperty>(text);
        m_strDefault = text;
    }
    const auto box = [command](QCheckBox* control, int& kept, auto setter) {
        // Effective, not CheckValue, so a box that was on and is now disabled is saved as 0. A
        // mixed box is skipped and each field keeps its own value.
        const int value = Effective(control);
        if (value != kMixed && value != kept) {
            setter(*command, value);
            kept = value;
        }
    };
    box(m_pMultiline, m_nMultiline, [](FormPropertyCmd& c, int v) { c.Set<CMultiLineProperty>(v); });
    box(m_pScrollable, m_nScrollable, [](FormPropertyCmd& c, int v) { c.Set<CScrollableProperty>(v); });
    box(m_pPassword, m_nPassword, [](FormPropertyCmd& c, int v) { c.Set<CPasswordProperty>(v); });
    box(m_pFileSelect, m_nFileSelect, [](FormPropertyCmd& c, int v) { c.Set<CFileSelectProperty>(v); });
    box(m_pSpellCheck, m_nSpellCheck, [](FormPropertyCmd& c, int v) { c.Set<CSpellCheckProperty>(v); });
    // The number counts only while the limit box is checked, otherwise 0 is stored. The clamp
    // covers text the validator lets stand while typing; an empty box gives 0.
    const int maximum = CheckValue(m_pLimit) == 1 ? std::clamp(m_pMaximum->text().toInt(), 0, kMostCharacters) : 0;
    if (maximum != m_nMaximum) {
        command->Set<CMaxCharProperty>(maximum);
        m_nMaximum = maximum;
    }
    // RunCommand takes over the command, so it must not be used after this.
    RunCommand(command);
    FormOptionsPage::OnOK();
}

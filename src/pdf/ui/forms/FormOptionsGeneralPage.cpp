/*
 * Shows the general settings of the selected fields and writes back only what was changed.
 * OnInitDialog keeps each value read in a member as the baseline; CheckPage tests the names, for
 * one field against the whole document; OnOK compares the controls with the baselines and gathers
 * the differences in one command. OnOK does not test the names itself, so CheckPage has to pass
 * first.
 */
#include "pdf/ui/forms/FormOptionsGeneralPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

#include <set>

#include "document/DornelDoc.h"
#include "pdf/forms/FieldGroupVisitor.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/options/CDisplayProperty.h"
#include "pdf/forms/options/CFieldGroupProperty.h"
#include "pdf/forms/options/CLockedProperty.h"
#include "pdf/forms/options/CNameProperty.h"
#include "pdf/forms/options/COrientateProperty.h"
#include "pdf/forms/options/CReadOnlyProperty.h"
#include "pdf/forms/options/CRequiredProperty.h"
#include "pdf/forms/options/CToolTipProperty.h"

FormOptionsGeneralPage::FormOptionsGeneralPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsPage(IDD, transaction, document, selection)
{
}

// The gaps between the ranges include 0x2E, the full stop, and 0xAD, the soft hyphen. The full
// stop has to stay out because CheckPage joins group and name with it: bill.city must mean the
// field city in the group bill, so a typed name a.b fails at its second character.
bool FormOptionsGeneralPage::IsValidName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 0x21 && u <= 0x2D) || (u >= 0x2F && u <= 0x7E) || (u >= 0xA1 && u <= 0xAC) ||
                        (u >= 0xAE && u <= 0xFF);
        if (!ok)
            return false;
    }
    return true;
}

// In both lists row 0 is the no and row 1 the yes. Visible but not printed is (1, 0) and gives 3;
// hidden but printed is (0, 1) and falls through to 2. ChoicesOf holds the same pairing as a table
// indexed by the display value, so the two must be changed together.
int FormOptionsGeneralPage::DisplayOf(int first, int second)
{
    if (first == 1 && second == 1)
        return 0;
    if (first == 0 && second == 0)
        return 1;
    if (first == 1 && second == 0)
        return 3;
    return 2;
}

void FormOptionsGeneralPage::ChoicesOf(int display, int& first, int& second)
{
    constexpr int kChoices[4][2] = {{1, 1}, {0, 0}, {0, 1}, {1, 0}};
    // A value outside 0 to 3 gives -1 twice, which leaves both lists without a choice.
    if (display < 0 || display > 3) {
        first = second = -1;
        return;
    }
    first = kChoices[display][0];
    second = kChoices[display][1];
}

BOOL FormOptionsGeneralPage::OnInitDialog()
{
    m_pName = AddEdit(IDC_NAME, QStringLiteral("&Name:"));
    m_pToolTip = AddEdit(IDC_TOOL_TIP, QStringLiteral("&Tool tip:"));
    m_pVisible = AddList(IDC_VISIBLE, QStringLiteral("&On screen:"), {QStringLiteral("Hidden"), QStringLiteral("Visible")});
    m_pPrinted = AddList(IDC_PRINTED, QStringLiteral("&When printed:"), {QStringLiteral("Not printed"), QStringLiteral("Printed")});
    m_pOrientation = AddList(IDC_ORIENTATION, QStringLiteral("O&rientation:"),
                             {QStringLiteral("0 degrees"), QStringLiteral("90 degrees"), QStringLiteral("180 degrees"),
                              QStringLiteral("270 degrees")});
    m_pReadOnly = AddCheck(IDC_READ_ONLY, QStringLiteral("Read &only"));
    m_pRequired = AddCheck(IDC_REQUIRED, QStringLiteral("Re&quired"));
    m_pLocked = AddCheck(IDC_LOCKED, QStringLiteral("&Locked"));
    m_pGroup = AddList(IDC_GROUP, QStringLiteral("Field &group:"), {}, true);
    Layout().addStretch();

    // One typed name would go to every selected field, so it can be edited for a single field
    // only; CheckPage skips the character test while the box is disabled.
    m_pName->setEnabled(SelectedCount() == 1);
    Common(m_strName, [](const FormObject& f, CString& v) { f.GetName(v); });
    Common(m_strToolTip, [](const FormObject& f, CString& v) { f.GetToolTip(v); });
    int display = -1;
    if (Common(display, [](const FormObject& f, int& v) { f.GetDisplay(v); }))
        ChoicesOf(display, m_nFirst, m_nSecond);
    Common(m_nOrientation, [](const FormObject& f, int& v) { f.GetOrientate(v); });
    Common(m_nReadOnly, [](const FormObject& f, int& v) { f.GetReadOnly(v); });
    Common(m_nLocked, [](const FormObject& f, int& v) { f.GetLocked(v); });
    // If a selected field lacks the property, the box is disabled and shows 0; OnOK repeats this
    // test before it writes.
    if (AllHold(RUNTIME_CLASS(CRequiredProperty))) {
        Common(m_nRequired, [](const FormObject& f, int& v) { f.GetRequired(v); });
        m_pRequired->setEnabled(true);
    } else {
        m_nRequired = 0;
        m_pRequired->setEnabled(false);
    }
    Common(m_strGroup, [](const FormObject& f, CString& v) { f.GetFieldGroup(v); });
    const bool groups = AllHold(RUNTIME_CLASS(CFieldGroupProperty));
    if (groups) {
        FieldGroupVisitor all;
        if (GetDocument())
            all.VisitDocument(GetDocument());
        std::set<QString> seen;
        for (const auto& group : all.GetGroups())
            if (seen.insert(group.first.ToQString()).second)
                m_pGroup->addItem(group.first.ToQString());
    }
    m_pGroup->setEnabled(groups);

    m_pName->setText(m_strName.ToQString());
    m_pToolTip->setText(m_strToolTip.ToQString());
    m_pVisible->setCurrentIndex(m_nFirst);
    m_pPrinted->setCurrentIndex(m_nSecond);
    m_pOrientation->setCurrentIndex(m_nOrientation);
    ShowCheck(m_pReadOnly, m_nReadOnly);
    ShowCheck(m_pRequired, m_nRequired);
    ShowCheck(m_pLocked, m_nLocked);
    // Adding the first item to an empty combo box makes that item current, which would pass for
    // the fields' own group. The index is therefore cleared before the real group goes into the
    // edit line.
    m_pGroup->setCurrentIndex(-1);
    m_pGroup->setEditText(m_strGroup.ToQString());

    for (QLineEdit* edit : {m_pName, m_pToolTip})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    // Unlike textEdited, editTextChanged also fires when code sets the text, so connecting it
    // before the controls are filled would mark the page modified on opening.
    connect(m_pGroup, &QComboBox::editTextChanged, this, [this] { SetModified(); });
    for (QCheckBox* box : {m_pReadOnly, m_pRequired, m_pLocked})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
    const std::pair<QComboBox*, int*> lists[] = {{m_pVisible, &m_nFirst}, {m_pPrinted, &m_nSecond},
                                                 {m_pOrientation, &m_nOrientation}};
    // The lambda holds a pointer to the baseline member, not a copy of its value, so once OnOK has
    // moved the baseline the comparison uses the new one.
    for (const auto& [list, before] : lists)
        connect(list, &QComboBox::currentIndexChanged, this, [this, held = before](int index) {
            if (index != *held)
                SetModified();
        });
    return TRUE;
}

BOOL FormOptionsGeneralPage::CheckPage()
{
    if (!m_pName)
        return TRUE;
    const QString name = m_pName->text();
    const QString group = m_pGroup->currentText();
    // An empty name fails here as well, so an enabled group box has to be filled in; the group can
    // be empty further down only when its box is disabled.
    if (m_pName->isEnabled() && !IsValidName(name))
        return Refuse(IDS_BAD_NAME, m_pName, MB_ICONWARNING);
    if (m_pGroup->isEnabled() && !IsValidName(group))
        return Refuse(IDS_BAD_GROUP, m_pGroup, MB_ICONWARNING);
    const std::vector<FormObject*> fields = Fields();
    if (SelectedCount() != 1 || fields.size() != 1 || !GetDocument())
        return TRUE;
    FormObject* field = fields.front();
    // Name city in group bill makes bill.city. That is refused if another field or a group already
    // has it, and the group is refused if a field is itself called bill, since one name cannot
    // stand for both a field and a group.
    const CString full(group.isEmpty() ? name : group + QLatin1Char('.') + name);
    FormObjectVisitor others(field);
    others.VisitDocument(GetDocument());
    FieldGroupVisitor otherGroups(field);
    otherGroups.VisitDocument(GetDocument());
    if (others.IsNameUsed(full, true) || otherGroups.IsGroupName(full))
        return Refuse(IDS_NAME_IN_USE, m_pName, MB_ICONWARNING);
    if (others.IsNameUsed(CString(group), true))
        return Refuse(IDS_GROUP_IN_USE, m_pGroup, MB_ICONWARNING);
    return TRUE;
}

void FormOptionsGeneralPage::OnOK()
{
    if (!m_pName || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    auto* command = new FormPropertyCmd;
    const CString name(m_pName->text());
    // Here and below the baseline follows what is written, so another OnOK without edits in
    // between adds nothing.
    if (name != m_strName) {
        command->Set<CNameProperty>(name);
        m_strName = name;
    }
    const CString toolTip(m_pToolTip->text());
    if (toolTip != m_strToolTip) {
        command->Set<CToolTipProperty>(toolTip);
        m_strToolTip = toolTip;
    }
    const int first = m_pVisible->currentIndex();
    const int second = m_pPrinted->currentIndex();
    // Both lists go into one property, so a change in either writes the pair.
    if (first != m_nFirst || second != m_nSecond) {
        command->Set<CDisplayProperty>(DisplayOf(first, second));
        m_nFirst = first;
        m_nSecond = second;
    }
    if (const int orientation = m_pOrientation->currentIndex(); orientation != m_nOrientation) {
        command->Set<COrientateProperty>(orientation);
        m_nOrientation = orientation;
    }
    // A box still mixed is not written, so fields that differ keep their own states.
    const auto box = [command](QCheckBox* control, int& kept, auto setter) {
        const int value = CheckValue(control);
        if (value != kMixed && value != kept) {
            setter(*command, value);
            kept = value;
        }
    };
    box(m_pReadOnly, m_nReadOnly, [](FormPropertyCmd& c, int v) { c.Set<CReadOnlyProperty>(v); });
    box(m_pLocked, m_nLocked, [](FormPropertyCmd& c, int v) { c.Set<CLockedProperty>(v); });
    if (AllHold(RUNTIME_CLASS(CRequiredProperty)))
        box(m_pRequired, m_nRequired, [](FormPropertyCmd& c, int v) { c.Set<CRequiredProperty>(v); });
    const CString group(m_pGroup->currentText());
    if (group != m_strGroup && AllHold(RUNTIME_CLASS(CFieldGroupProperty))) {
        command->Set<CFieldGroupProperty>(group);
        m_strGroup = group;
    }
    RunCommand(command);
    FormOptionsPage::OnOK();
}

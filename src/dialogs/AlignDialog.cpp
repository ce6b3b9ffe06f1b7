/*
 * Lets the user pick how objects are lined up or spaced in each direction, and keeps the answers
 * for the caller to read. The constructor chooses the starting relative-to value, OnInitDialog
 * builds the controls and loads the members into them, and OnOK copies the controls back. Choice
 * indexes tie the parts together: the button tables, the Choice values and the test that enables a
 * gap field must keep the same order. One relative-to value outlives the dialog and is used for
 * single-object selections only.
 */
#include "dialogs/AlignDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <iterator>

#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

// One button of a choice group. Its place in the table is its choice index, so reordering a table
// changes what a selected button means to the caller.
struct ChoiceButton
{
    const char16_t* text;
    UINT commandId;
    UINT bitmapId;
};

// In choice order.
constexpr ChoiceButton kVerticalChoices[] = {
    {u"&None", 31137, 15013},
    {u"&Top", 31139, 15015},
    {u"Center &Vertically", 31131, 15008},
    {u"&Bottom", 31129, 15006},
    {u"Space T&op to Bottom", 31140, 15016},
    {u"Space evenly &down", 31133, 15010},
};
// Must have as many entries as the vertical table and in the same order, because one loop bound
// and one set of Choice values serve both.
constexpr ChoiceButton kHorizontalChoices[] = {
    {u"Non&e", 31136, 15013},
    {u"&Left", 31134, 15011},
    {u"Center &Horizontally", 31130, 15007},
    {u"&Right", 31138, 15014},
    {u"Space Le&ft to Right", 31135, 15012},
    {u"Space evenly &across", 31132, 15009},
};

// Shared by all instances of the dialog and written from OnOK only when one object was selected.
int g_nRememberedRelativeTo = AlignDialog::ToPage;

} // namespace

int AlignDialog::GetRememberedRelativeTo()
{
    return g_nRememberedRelativeTo;
}

void AlignDialog::SetRememberedRelativeTo(int relativeTo)
{
    g_nRememberedRelativeTo = relativeTo;
}

// A null selection counts as not being a single object, and without a document the gaps are shown
// in document units.
AlignDialog::AlignDialog(const Selection* selection, const DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pHorizontalSpacingSpin(new VUIUnitSpin(this)),
      m_pHorizontalSpacing(new VUIUnitEdit(this)),
      m_pVerticalSpacingSpin(new VUIUnitSpin(this)),
      m_pVerticalSpacing(new VUIUnitEdit(this)),
      m_pRelativeTo(new QComboBox(this)),
      m_Display(1, document ? document->GetDefaultUnits() : VCUnit::DocumentUnits),
      m_bRememberRelative(selection && selection->GetCount() == 1)
{
    m_nRelativeTo = m_bRememberRelative ? g_nRememberedRelativeTo : ToSelection;
    setWindowTitle(QStringLiteral("Align Objects"));
}

BOOL AlignDialog::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    // Both directions are built by the same loop; a group supplies its label, its button table and
    // the manager that tracks its selected button.
    const struct
    {
        const char16_t* label;
        const ChoiceButton* buttons;
        VUIBitmapRadioManager* manager;
    } groups[] = {{u"Vertically:", kVerticalChoices, &m_Vertical}, {u"Horizontally:", kHorizontalChoices, &m_Horizontal}};
    int row = 0;
    for (const auto& group : groups) {
        choices->addWidget(new QLabel(QString::fromUtf16(group.label), this), row, 0);
        auto* line = new QHBoxLayout;
        auto* distribute = new QGroupBox(QStringLiteral("Distribute"), this);
        auto* distributeLine = new QHBoxLayout(distribute);
        for (int i = 0; i < static_cast<int>(std::size(kVerticalChoices)); ++i) {
            const ChoiceButton& choice = group.buttons[i];
            QToolButton* button = group.manager->CreateButton(this, QRect(), choice.commandId, choice.bitmapId,
                                                              QString::fromUtf16(choice.text));
            // Qt gives tool buttons focus by Tab alone by default; this lets a click focus them
            // too.
            button->setFocusPolicy(Qt::StrongFocus);
            // Indexes 0 to 3 (none, edge, centre, other edge) go straight on the line; 4 and 5,
            // the two spacing choices, go inside the Distribute box.
            if (i < FixedGap)
                line->addWidget(button);
            else
                distributeLine->addWidget(button);
        }
        line->addWidget(distribute);
        choices->addLayout(line, row++, 1);
    }
    layout->addLayout(choices);

    auto* settings = new QGroupBox(QStringLiteral("Settings:"), this);
    auto* fields = new QGridLayout(settings);
    // The limits span the whole int range, so negative gaps are within them.
    const VCUnit minimum(INT_MIN, VCUnit::DocumentUnits);
    const VCUnit maximum(INT_MAX, VCUnit::DocumentUnits);
    const VCUnit step(0, VCUnit::DocumentUnits);
    const struct
    {
        const char16_t* label;
        UINT labelId;
        VUIUnitEdit* edit;
        UINT editId;
        VUIUnitSpin* spin;
        UINT spinId;
    } gaps[] = {
        {u"Top to botto&m:", 25064, m_pVerticalSpacing, IDC_VERTICAL_SPACING, m_pVerticalSpacingSpin,
         IDC_VERTICAL_SPACING_SPIN},
        {u"Left to r&ight:", 25060, m_pHorizontalSpacing, IDC_HORIZONTAL_SPACING, m_pHorizontalSpacingSpin,
         IDC_HORIZONTAL_SPACING_SPIN},
    };
    row = 0;
    for (const auto& gap : gaps) {
        auto* label = new QLabel(QString::fromUtf16(gap.label), settings);
        label->setObjectName(QString::number(gap.labelId));
        // The buddy lets the label's & shortcut move the focus to the edit field.
        label->setBuddy(gap.edit);
        gap.edit->setObjectName(QString::number(gap.editId));
        gap.spin->setObjectName(QString::number(gap.spinId));
        gap.edit->Initialise(minimum, maximum, step, m_Display);
        gap.edit->EnableUnits();
        gap.spin->SetBuddy(gap.edit);
        gap.spin->Initialise(minimum, maximum, step, m_Display);
        gap.spin->EnableUnits();
        fields->addWidget(label, row, 0);
        fields->addWidget(gap.edit, row, 1);
        fields->addWidget(gap.spin, row++, 2);
    }
    auto* relativeLabel = new QLabel(QStringLiteral("Relative to:"), settings);
    relativeLabel->setBuddy(m_pRelativeTo);
    m_pRelativeTo->setObjectName(QString::number(IDC_RELATIVE_TO));
    // The item order must match RelativeTo, since the combo index is stored and returned as that
    // value: 0 selection, 1 margins, 2 page.
    for (UINT id : {IDS_SELECTION, IDS_MARGINS, IDS_PAGE})
        m_pRelativeTo->addItem(LoadResString(id).ToQString());
    fields->addWidget(relativeLabel, row, 0);
    fields->addWidget(m_pRelativeTo, row, 1, 1, 2);
    layout->addWidget(settings);
    layout->addWidget(MakeOkCancelButtons(*this));

    m_Vertical.SetOnSelect([this](int) { UpdateSpacingControls(); });
    m_Horizontal.SetOnSelect([this](int) { UpdateSpacingControls(); });

    // The values into the controls.
    m_pRelativeTo->setCurrentIndex(m_nRelativeTo);
    DDX_BitmapRadio(m_Vertical, false, m_nVertical);
    DDX_BitmapRadio(m_Horizontal, false, m_nHorizontal);
    m_pVerticalSpacing->SetValue(m_nVerticalSpacing);
    m_pHorizontalSpacing->SetValue(m_nHorizontalSpacing);
    // Sets the starting state of the gap fields directly, so it does not depend on whether loading
    // the choices ran the callbacks above.
    UpdateSpacingControls();
    return TRUE;
}

void AlignDialog::UpdateSpacingControls()
{
    // Each direction is judged by itself: with vertical index 4 and horizontal index 1, the
    // vertical edit and spin are enabled and the horizontal pair is disabled.
    const bool vertical = m_Vertical.GetCurrentIndex() == FixedGap;
    const bool horizontal = m_Horizontal.GetCurrentIndex() == FixedGap;
    m_pVerticalSpacing->setEnabled(vertical);
    m_pVerticalSpacingSpin->setEnabled(vertical);
    m_pHorizontalSpacing->setEnabled(horizontal);
    m_pHorizontalSpacingSpin->setEnabled(horizontal);
}

void AlignDialog::OnOK()
{
    DDX_BitmapRadio(m_Vertical, true, m_nVertical);
    DDX_BitmapRadio(m_Horizontal, true, m_nHorizontal);
    // A negative index, as for a group with no button selected, becomes 0, which is None.
    m_nVertical = std::max(m_nVertical, 0);
    m_nHorizontal = std::max(m_nHorizontal, 0);
    double value = 0;
    // If the field yields no value, the member keeps the gap it had before. Otherwise the fraction
    // is dropped toward zero, so 12.7 is stored as 12.
    if (m_pVerticalSpacing->GetValue(value))
        m_nVerticalSpacing = static_cast<int>(value);
    if (m_pHorizontalSpacing->GetValue(value))
        m_nHorizontalSpacing = static_cast<int>(value);
    // Qt reports -1 when a combo has no current item; that becomes 0, the selection.
    m_nRelativeTo = std::max(m_pRelativeTo->currentIndex(), 0);
    // Confirming with several objects selected must not overwrite the choice remembered for single
    // ones.
    if (m_bRememberRelative)
        g_nRememberedRelativeTo = m_nRelativeTo;
    EndDialog(IDOK);
}

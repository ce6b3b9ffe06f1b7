/*
 * Edits how text wraps round an object by passing values between an outline, plain members and
 * controls. LoadFrom fills the members, OnInitDialog builds the controls and LoadControls shows
 * the members in them; SaveControls brings the choices back, and GetResult lays the members over a
 * copy of the loaded outline. GetResult reads members, not controls, so edits count only after
 * SaveControls has run, as it does on a button choice, a spin step and OK. Buttons are known by
 * their index, which the value tables turn into the engine's constants and back, with -1 for no
 * match.
 */
#include "dialogs/WrapSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/common/VCUnit.h"
#include "platform/story/WrapTypes.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

enum : UINT
{
    IDD_WRAP_SETTINGS = 20749,
    IDC_CROP = 27630,
    IDC_HELP = 57670,
};

// One picture button. In the text a single ampersand marks the shortcut letter and a doubled one
// shows as itself, so "T&op && bottom" reads "Top & bottom" with o as its key.
struct Choice
{
    UINT commandId;
    UINT bitmapId;
    const char* text;
};

// The order is that of StyleIndex and of kStyleValues, since only the position links a button to
// its engine value. The command ids don't run in that order, so they can't stand in for the index.
const Choice kStyles[WrapSettingsDialog::StyleCount] = {
    {31202, 15131, "&None"},   {31207, 15136, "T&op && bottom"}, {31204, 15133, "&Square"},
    {31206, 15135, "&Tight"},  {31205, 15134, "&Inside"},        {31199, 15128, "&Edge"},
};

// Same rule as for the styles: entry i belongs to SideIndex i and to kSideValues[i].
const Choice kSides[WrapSettingsDialog::SideCount] = {
    {31197, 15126, "&All"},   {31198, 15127, "&Both sides"},    {31201, 15130, "&Left"},
    {31203, 15132, "&Right"}, {31200, 15129, "Lar&gest side"},
};

// The text engine's value of each style button; Edge has none.
constexpr LONG kStyleValues[WrapSettingsDialog::StyleCount] = {
    Story::WrapStyle::None,    Story::WrapStyle::BoundingBox, Story::WrapStyle::Rectangle,
    Story::WrapStyle::Outline, Story::WrapStyle::Column,      -1,
};

// The engine's sides by what the buttons say: text in every gap beside the
// shape is its "Both"; it keeps no separate rule for the two sides alone.
constexpr LONG kSideValues[WrapSettingsDialog::SideCount] = {
    Story::WrapToSide::Both, Story::WrapToSide::Both, Story::WrapToSide::Left,
    Story::WrapToSide::Right, Story::WrapToSide::Largest,
};

// Left, right, top, bottom: the order shared by the edits, spins, labels, m_loaded and the local
// arrays in LoadControls and SaveControls.
const struct
{
    const char* label;
    UINT edit;
    UINT spin;
} kDistances[4] = {{"Le&ft:", 25378, 25380}, {"Rig&ht:", 26406, 26408}, {"To&p:", 27101, 27103}, {"Botto&m:", 24183, 24185}};

// Positions in the distance arrays. They differ from the rectangle order left, top, right, bottom,
// so a CRect can't be copied across by index.
enum
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3
};

// Wraps a plain number as a length in document units, the scale in which the distance members are
// kept.
VCUnit Units(double value)
{
    return VCUnit(value, VCUnit::DocumentUnits);
}

} // namespace

WrapSettingsDialog::WrapSettingsDialog(QWidget* parent, int unit) : VCResourceDialog(IDD_WRAP_SETTINGS, parent), m_nUnit(unit)
{
    setObjectName(QString::number(IDD_WRAP_SETTINGS));
    setWindowTitle(DialogText(IDD_WRAP_SETTINGS));
}

WrapSettingsDialog::~WrapSettingsDialog() = default;

namespace {

// Gives -1 for an index outside the table, which covers the -1 that stands for no chosen button.
template <std::size_t N> LONG ValueAt(const LONG (&values)[N], int index)
{
    return index >= 0 && index < int(N) ? values[index] : -1;
}

// The first match wins, which matters where a value occurs twice: the engine's Both stands at 0
// and 1 in kSideValues, so it always comes back as SideAll, even if it was stored from SideBoth.
template <std::size_t N> int IndexOf(const LONG (&values)[N], LONG value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return int(i);
    return -1;
}

} // namespace

LONG WrapSettingsDialog::StyleValueOf(int index)
{
    return ValueAt(kStyleValues, index);
}

int WrapSettingsDialog::StyleIndexOf(LONG style)
{
    return IndexOf(kStyleValues, style);
}

LONG WrapSettingsDialog::SideValueOf(int index)
{
    return ValueAt(kSideValues, index);
}

int WrapSettingsDialog::SideIndexOf(LONG side)
{
    return IndexOf(kSideValues, side);
}

// May be called before or after the dialog is initialised. A style or side without a button leaves
// its index at -1; Neither, which GetResult stores for top and bottom, is such a side.
void WrapSettingsDialog::LoadFrom(const WrapOutline& outline, bool cropToOutline)
{
    m_outline = outline;
    m_nStyle = StyleIndexOf(outline.GetWrapStyle());
    m_nSide = SideIndexOf(outline.GetWrapToSide());
    const CRect& borders = outline.GetBorders();
    m_nLeft = borders.left;
    m_nTop = borders.top;
    m_nRight = borders.right;
    m_nBottom = borders.bottom;
    m_bCropToOutline = cropToOutline;
    // Before OnInitDialog the control pointers are still null; it calls LoadControls itself once
    // they exist.
    if (IsInitialised())
        LoadControls();
}

// Starts from the loaded outline, so whatever the dialog doesn't edit is carried over.
WrapOutline WrapSettingsDialog::GetResult() const
{
    WrapOutline result = m_outline;
    // With no style chosen, or Edge, the value is -1 and the loaded style stays.
    if (const LONG style = StyleValueOf(m_nStyle); style >= 0)
        result.SetWrapStyle(style);
    // Top and bottom keeps text off both sides, whatever side was chosen.
    if (m_nStyle == StyleTopBottom)
        result.SetWrapToSide(Story::WrapToSide::Neither);
    else if (const LONG side = SideValueOf(m_nSide); side >= 0)
        result.SetWrapToSide(side);
    // Leaving top and bottom without choosing a side lets text beside again.
    else if (result.GetWrapToSide() == Story::WrapToSide::Neither)
        result.SetWrapToSide(Story::WrapToSide::Both);
    // The order here is left, top, right, bottom, unlike that of the distance controls.
    result.SetBorders(m_nLeft, m_nTop, m_nRight, m_nBottom);
    return result;
}

BOOL WrapSettingsDialog::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pStyles = new VUIBitmapRadioManager(this);
    m_pSides = new VUIBitmapRadioManager(this);
    const struct
    {
        const char* title;
        VUIBitmapRadioManager* manager;
        const Choice* choices;
        int count;
    } groups[] = {{"Wrapping style", m_pStyles, kStyles, StyleCount}, {"Wrap to", m_pSides, kSides, SideCount}};
    // Buttons are created in table order because RefreshStates and the value tables address them
    // by that index.
    for (const auto& group : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), this);
        auto* row = new QHBoxLayout(box);
        for (int i = 0; i < group.count; ++i) {
            const Choice& choice = group.choices[i];
            QToolButton* button = group.manager->CreateButton(box, QRect(), choice.commandId, choice.bitmapId,
                                                              QString::fromUtf8(choice.text));
            button->setFocusPolicy(Qt::StrongFocus);
            row->addWidget(button);
        }
        layout->addWidget(box);
    }

    auto* distances = new QGroupBox(QStringLiteral("Distance from text"), this);
    auto* grid = new QGridLayout(distances);
    // Carries only the kind of unit the lengths are shown in; the ranges below stay in document
    // units.
    const VCUnit unit(1.0, m_nUnit);
    // The largest value the int members can hold; SaveControls clamps to the same limit.
    const double most = std::numeric_limits<int>::max();
    for (int i = 0; i < 4; ++i) {
        m_pEdits[i] = new VUIUnitEdit(distances);
        m_pEdits[i]->setObjectName(QString::number(kDistances[i].edit));
        m_pEdits[i]->Initialise(Units(0), Units(most), Units(0), unit);
        m_pEdits[i]->EnableUnits();
        m_pSpins[i] = new VUIUnitSpin(distances);
        m_pSpins[i]->setObjectName(QString::number(kDistances[i].spin));
        m_pSpins[i]->SetBuddy(m_pEdits[i]);
        m_pSpins[i]->Initialise(Units(0), Units(most), Units(0), unit);
        m_pLabels[i] = new QLabel(QString::fromUtf8(kDistances[i].label), distances);
        m_pLabels[i]->setBuddy(m_pEdits[i]);
        // Two distances to a row, three grid columns each: left (0) and right (1) go to row 0 at
        // columns 0 and 3, top (2) and bottom (3) to row 1.
        const int row = i / 2, column = (i % 2) * 3;
        grid->addWidget(m_pLabels[i], row, column);
        grid->addWidget(m_pEdits[i], row, column + 1);
        grid->addWidget(m_pSpins[i], row, column + 2);
        // A spin's step reaches the members at once.
        connect(m_pSpins[i], &VUIUnitSpin::stepped, this, [this] { SaveControls(); });
    }
    layout->addWidget(distances);

    m_pCrop = new QCheckBox(QStringLiteral("&Crop object to wrap outline"), this);
    m_pCrop->setObjectName(QString::number(IDC_CROP));
    layout->addWidget(m_pCrop);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // The help file is not written yet; its topic waits for it.
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    help->setEnabled(false);
    layout->addWidget(buttons);

    // The handlers are set once every control exists, because SaveControls reads both groups, the
    // crop box and all four edits. A style change also refreshes the states, since they depend on
    // m_nStyle; a side change affects none.
    m_pStyles->SetOnSelect([this](int) {
        SaveControls();
        RefreshStates();
    });
    m_pSides->SetOnSelect([this](int) { SaveControls(); });
    LoadControls();
    return TRUE;
}

// Needs the controls to exist. The text each edit shows is remembered after its value is set, so
// that SaveControls can tell an untouched field from an edited one.
void WrapSettingsDialog::LoadControls()
{
    m_pStyles->SetCurrentIndex(m_nStyle);
    m_pSides->SetCurrentIndex(m_nSide);
    const int values[4] = {m_nLeft, m_nRight, m_nTop, m_nBottom};
    for (int i = 0; i < 4; ++i) {
        m_pEdits[i]->SetValue(values[i]);
        m_loaded[i] = m_pEdits[i]->text();
    }
    m_pCrop->setChecked(m_bCropToOutline);
    RefreshStates();
}

// Works in two passes: all four distances are read first and stored only if each one is valid, so
// a bad entry leaves every distance member as it was. Style, side and crop are stored before that
// and stay stored even when the result is false.
bool WrapSettingsDialog::SaveControls()
{
    // An index of -1 means no button is chosen; the member then keeps its value.
    if (m_pStyles->GetCurrentIndex() >= 0)
        m_nStyle = m_pStyles->GetCurrentIndex();
    if (m_pSides->GetCurrentIndex() >= 0)
        m_nSide = m_pSides->GetCurrentIndex();
    m_bCropToOutline = m_pCrop->isChecked();
    int* members[4] = {&m_nLeft, &m_nRight, &m_nTop, &m_nBottom};
    int read[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Text equal to what was last shown isn't parsed, as its rounding could shift the stored
        // value.
        if (m_pEdits[i]->text() == m_loaded[i]) {
            read[i] = *members[i];
            continue;
        }
        double value = 0;
        if (!m_pEdits[i]->GetValue(value) || !std::isfinite(value))
            return false;
        // Rounds to whole document units and keeps the result in range: 12.5 becomes 13 and -4
        // becomes 0.
        read[i] = int(std::clamp(std::lround(value), 0L, long(std::numeric_limits<int>::max())));
    }
    for (int i = 0; i < 4; ++i)
        if (*members[i] != read[i]) {
            *members[i] = read[i];
            // The new text now stands for the new value, so the next call won't parse it again.
            m_loaded[i] = m_pEdits[i]->text();
        }
    return true;
}

// Enables controls from m_nStyle and m_bFixedStyle, so the members must be up to date first.
// SetFixedStyle only stores its flag; a change shows at the next call of this method. The crop box
// isn't touched.
void WrapSettingsDialog::RefreshStates()
{
    const bool styles = !m_bFixedStyle;
    for (int i = 0; i < m_pStyles->GetCount(); ++i)
        // The text engine has no edge style: shown, never chosen.
        m_pStyles->GetButton(i)->setEnabled(styles && StyleValueOf(i) >= 0);
    const int style = m_nStyle;
    const bool sides = styles && style != StyleNone && style != StyleTopBottom;
    for (int i = 0; i < m_pSides->GetCount(); ++i)
        m_pSides->GetButton(i)->setEnabled(sides);
    // For None all four distances are off; for top and bottom only those two are on; otherwise all
    // are on. A fixed style turns all four on, whatever m_nStyle holds.
    const bool across = m_bFixedStyle || style != StyleNone;
    const bool beside = m_bFixedStyle || (style != StyleNone && style != StyleTopBottom);
    for (int i = 0; i < 4; ++i) {
        const bool enabled = i == Left || i == Right ? beside : across;
        m_pEdits[i]->setEnabled(enabled);
        m_pSpins[i]->setEnabled(enabled);
        m_pLabels[i]->setEnabled(enabled);
    }
}

void WrapSettingsDialog::OnOK()
{
    // A distance that holds no number keeps the dialog open.
    if (!SaveControls())
        return;
    VCResourceDialog::OnOK();
}

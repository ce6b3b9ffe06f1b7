/*
 * Edits how an object attached to text sits in it: detached, floating or inline, with its
 * alignment, scale, indent and distances. EditAttachedObject is the way in: SetObject copies the
 * present state into members, OnInitDialog builds the controls, LoadControls fills them and
 * SaveControls reads them back on certain clicks and on OK. The members, not the controls, hold
 * the result, and the document is changed through commands only after OK. RefreshStates then fits
 * what is shown and enabled to the chosen mode.
 */
#include "dialogs/text/GlyphObjectPropertiesDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "commands/CmdTransaction.h"
#include "commands/text/GlyphObjectCmd.h"
#include "commands/text/WrapSettingsCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {

enum : UINT
{
    IDD_ATTACHED = 20182,
    IDC_DETACH = 24639,
    IDC_FLOAT = 24989,
    IDC_INLINE = 24102,
    IDC_NOTE = 25273,
    IDC_USE_WHEN_PASTING = 27248,
    IDC_ALIGN_LABEL = 27753,
    IDC_ALIGN_TOP = 27749,
    IDC_ALIGN_MIDDLE = 27750,
    IDC_ALIGN_BASELINE = 27751,
    IDC_ALIGN_DESCENDER = 27752,
    IDC_OFFSET = 25277,
    IDC_OFFSET_SPIN = 25278,
    IDC_SCALE_ON = 26574,
    IDC_SCALE = 26575,
    IDC_SCALE_SPIN = 26581,
    IDC_SCALE_LABEL = 26582,
    IDC_POSITION_LABEL = 27754,
    IDC_LEFT = 27746,
    IDC_RIGHT = 27747,
    IDC_INDENT_BY = 27748,
    IDC_INDENT = 25101,
    IDC_INDENT_SPIN = 25102,
    IDC_DISTANCE_LABEL = 27755,
    IDC_DIST_LEFT = 25378,
    IDC_DIST_LEFT_SPIN = 25380,
    IDC_DIST_RIGHT = 26406,
    IDC_DIST_RIGHT_SPIN = 26408,
    IDC_DIST_TOP = 27101,
    IDC_DIST_TOP_SPIN = 27103,
    IDC_DIST_BOTTOM = 24183,
    IDC_DIST_BOTTOM_SPIN = 24185,
    IDC_HELP = 31104,
};

VCUnit Units(double value)
{
    return VCUnit(value, VCUnit::DocumentUnits);
}

// Sets the control id as the object name and hands the widget back, so that it can wrap a new
// expression inside a larger call.
template <typename W> W* Named(W* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

GlyphObjectPropertiesDlg::GlyphObjectPropertiesDlg(QWidget* parent, int unit, bool allowDetach)
    : VCResourceDialog(IDD_ATTACHED, parent), m_bAllowDetach(allowDetach), m_nUnit(unit)
{
    setObjectName(QString::number(IDD_ATTACHED));
    setWindowTitle(DialogText(IDD_ATTACHED));
    m_settings.SetDefaults();
}

GlyphObjectPropertiesDlg::~GlyphObjectPropertiesDlg() = default;

void GlyphObjectPropertiesDlg::SetObject(const GlyphObjectSettings& settings, const DrawObject* object)
{
    m_settings = settings;
    m_nMode = settings.isFloating ? Float : Inline;
    // A non-zero offset wins over the alignment: an offset of 500 loads as an indent even with
    // InsideRight. SaveControls stores an offset only for an indent, so an indent of 0 comes back
    // as Left.
    m_nPosition = settings.hAbsOffset != 0                       ? PositionIndent
                  : settings.hAlign == AnchorAlign::InsideRight ? PositionRight
                                                                : PositionLeft;
    m_nIndent = settings.hAbsOffset;
    m_bUseWhenPasting = false;
    m_bWrapChanged = false;
    // Without an object the outline and the crop flag keep the values they already have.
    if (object) {
        m_outline = object->GetWrapOutline();
        m_bCropToWrap = object->IsCropToWrap();
    }
}

bool GlyphObjectPropertiesDlg::EditAttachedObject(QWidget* parent, DornelDoc& document, GlyphObject& glyph,
                                                  Selection& selection, bool allowDetach)
{
    VCAttributesMgr* store = document.GetAttributesMgr();
    GlyphObjectPropertiesDlg dialog(parent, document.GetDefaultUnits(), allowDetach);
    dialog.SetObject(glyph.GetSettings(), glyph.GetDrawObject());
    dialog.SetDefaultsStore(store);
    if (dialog.DoModal() != IDOK)
        return false;
    // The result is true only for a permitted Detach, which is left to the caller to carry out.
    // Returning here also keeps that choice from saving defaults or recording a command.
    if (dialog.GetMode() == Detach)
        return allowDetach;
    // The defaults are saved ahead of the test for changes, so ticking the box takes effect even
    // when the object's own settings stay as they were.
    if (store)
        dialog.SaveDefaults(*store);
    // An OK that changes nothing records nothing.
    if (dialog.GetSettings() == glyph.GetSettings() && !dialog.IsWrapChanged())
        return false;
    // Both commands go through one transaction, and the wrap command joins only when a distance
    // was changed.
    CmdTransaction transaction(&document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new GlyphObjectCmd(dialog.GetSettings())), &selection);
    if (dialog.IsWrapChanged())
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(dialog.GetWrapOutline(), dialog.IsCropToWrap())), &selection);
    return false;
}

void GlyphObjectPropertiesDlg::SaveDefaults(VCAttributesMgr& store) const
{
    // Defaults are kept only on request, and a detached object has no text settings to keep.
    if (!m_bUseWhenPasting || m_nMode == Detach)
        return;
    m_settings.SaveDefaults(store);
    const bool floating = m_nMode == Float;
    // Floating and inline objects have separate sets of wrap defaults; OnModeChosen reads them
    // back by the same division.
    m_outline.StoreWrapDefaults(store, floating ? WrapOutline::FloatingDefaults : WrapOutline::InlineDefaults,
                                floating ? WrapOutline::Anchor::Floating : WrapOutline::Anchor::Inline);
}

VUIUnitEdit* GlyphObjectPropertiesDlg::AddEdit(UINT editId, UINT spinId, VUIUnitSpin*& spin)
{
    // Both widgets start as children of the dialog. Laying them out in a group's grid makes the
    // group their parent, which is why they show and hide with it.
    auto* edit = Named(new VUIUnitEdit(this), editId);
    spin = Named(new VUIUnitSpin(this), spinId);
    spin->SetBuddy(edit);
    return edit;
}

BOOL GlyphObjectPropertiesDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto radio = [this](const char* text, UINT id) { return Named(new QRadioButton(QString::fromUtf8(text), this), id); };
    auto pair = [](VUIUnitEdit* edit, VUIUnitSpin* spin) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(spin);
        return row;
    };

    m_pModes = new QButtonGroup(this);
    // The button ids are the mode values themselves, so checkedId gives a mode and button(m_nMode)
    // finds its button without a table.
    m_pModes->addButton(radio("&Detach from text", IDC_DETACH), Detach);
    m_pModes->addButton(radio("&Float with text", IDC_FLOAT), Float);
    m_pModes->addButton(radio("&Position inline as character", IDC_INLINE), Inline);
    for (QAbstractButton* button : m_pModes->buttons())
        layout->addWidget(button);
    m_pNote = Named(new QLabel(QStringLiteral("(Note: Floating objects are not displayed by Textora.)"), this), IDC_NOTE);
    layout->addWidget(m_pNote);
    m_pUseWhenPasting = Named(new QCheckBox(QStringLiteral("&Use these settings when pasting"), this),
                              IDC_USE_WHEN_PASTING);
    layout->addWidget(m_pUseWhenPasting);

    // The inline and the floating groups share one place; one shows.
    m_pInlineGroup = new QWidget(this);
    auto* inlineGrid = new QGridLayout(m_pInlineGroup);
    inlineGrid->setContentsMargins(0, 0, 0, 0);
    inlineGrid->addWidget(Named(new QLabel(QStringLiteral("Align with text:"), m_pInlineGroup), IDC_ALIGN_LABEL), 0, 0);
    m_pAligns = new QButtonGroup(this);
    // The index becomes the button id and is cast to and from InlineAlign, so this order must
    // match that enumeration's values, starting at 0.
    const std::pair<const char*, UINT> aligns[] = {
        {"&Top", IDC_ALIGN_TOP}, {"&Middle", IDC_ALIGN_MIDDLE}, {"&Baseline", IDC_ALIGN_BASELINE},
        {"&Descender", IDC_ALIGN_DESCENDER}};
    for (int i = 0; i < 4; ++i) {
        QRadioButton* button = radio(aligns[i].first, aligns[i].second);
        m_pAligns->addButton(button, i);
        inlineGrid->addWidget(button, 1 + i, 0);
    }
    VUIUnitSpin* offsetSpin = nullptr;
    m_pOffset = AddEdit(IDC_OFFSET, IDC_OFFSET_SPIN, offsetSpin);
    auto* offsetLabel = new QLabel(QStringLiteral("&Offset  by:"), m_pInlineGroup);
    offsetLabel->setBuddy(m_pOffset);
    inlineGrid->addWidget(offsetLabel, 5, 0);
    inlineGrid->addLayout(pair(m_pOffset, offsetSpin), 5, 1);
    m_pScaleOn = Named(new QCheckBox(QStringLiteral("&Scale to:"), m_pInlineGroup), IDC_SCALE_ON);
    m_pScale = AddEdit(IDC_SCALE, IDC_SCALE_SPIN, m_pScaleSpin);
    m_pScaleLabel = Named(new QLabel(QStringLiteral("of pointsize"), m_pInlineGroup), IDC_SCALE_LABEL);
    inlineGrid->addWidget(m_pScaleOn, 6, 0);
    inlineGrid->addLayout(pair(m_pScale, m_pScaleSpin), 6, 1);
    inlineGrid->addWidget(m_pScaleLabel, 6, 2);
    layout->addWidget(m_pInlineGroup);

    m_pFloatGroup = new QWidget(this);
    auto* floatGrid = new QGridLayout(m_pFloatGroup);
    floatGrid->setContentsMargins(0, 0, 0, 0);
    floatGrid->addWidget(Named(new QLabel(QStringLiteral("Position on text:"), m_pFloatGroup), IDC_POSITION_LABEL), 0,
                         0);
    m_pPositions = new QButtonGroup(this);
    m_pPositions->addButton(radio("&Left", IDC_LEFT), PositionLeft);
    m_pPositions->addButton(radio("&Right", IDC_RIGHT), PositionRight);
    m_pPositions->addButton(radio("&Indent by:", IDC_INDENT_BY), PositionIndent);
    // The loop relies on the three position values being 0, 1 and 2. Indent By then lands in row
    // 3, where its edit is placed beside it.
    for (int i = 0; i < 3; ++i)
        floatGrid->addWidget(m_pPositions->button(i), 1 + i, 0);
    VUIUnitSpin* indentSpin = nullptr;
    m_pIndent = AddEdit(IDC_INDENT, IDC_INDENT_SPIN, indentSpin);
    floatGrid->addLayout(pair(m_pIndent, indentSpin), 3, 1);
    layout->addWidget(m_pFloatGroup);

    m_pDistanceGroup = new QWidget(this);
    auto* distances = new QGridLayout(m_pDistanceGroup);
    distances->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(m_pDistanceGroup);
    line->setFrameShape(QFrame::HLine);
    distances->addWidget(line, 0, 0, 1, 4);
    distances->addWidget(Named(new QLabel(QStringLiteral("Distance from text"), m_pDistanceGroup), IDC_DISTANCE_LABEL),
                         1, 0, 1, 4);
    // The order left, right, top, bottom is also the index order of m_pDistances and must match
    // the arrays in LoadControls and SaveControls. Each label sits in the given column and its
    // edit in the next, so columns 0 and 2 leave room for 1 and 3.
    const struct
    {
        const char* label;
        UINT edit;
        UINT spin;
        int row;
        int column;
    } fields[] = {{"Le&ft:", IDC_DIST_LEFT, IDC_DIST_LEFT_SPIN, 2, 0},
                  {"Rig&ht:", IDC_DIST_RIGHT, IDC_DIST_RIGHT_SPIN, 2, 2},
                  {"To&p:", IDC_DIST_TOP, IDC_DIST_TOP_SPIN, 3, 0},
                  {"Botto&m:", IDC_DIST_BOTTOM, IDC_DIST_BOTTOM_SPIN, 3, 2}};
    const VCUnit unit(1.0, m_nUnit);
    // The distances and the indent end up as whole numbers, so the largest int bounds what can be
    // entered.
    const double most = std::numeric_limits<int>::max();
    for (int i = 0; i < 4; ++i) {
        VUIUnitSpin* spin = nullptr;
        m_pDistances[i] = AddEdit(fields[i].edit, fields[i].spin, spin);
        auto* label = new QLabel(QString::fromUtf8(fields[i].label), m_pDistanceGroup);
        label->setBuddy(m_pDistances[i]);
        distances->addWidget(label, fields[i].row, fields[i].column);
        distances->addLayout(pair(m_pDistances[i], spin), fields[i].row, fields[i].column + 1);
        for (QWidget* control : {static_cast<QWidget*>(m_pDistances[i]), static_cast<QWidget*>(spin)})
            if (auto* edit = qobject_cast<VUIUnitEdit*>(control)) {
                edit->Initialise(Units(0), Units(most), Units(0), unit);
                edit->EnableUnits();
            }
        spin->Initialise(Units(0), Units(most), Units(0), unit);
    }
    layout->addWidget(m_pDistanceGroup);
    m_pIndent->Initialise(Units(0), Units(most), Units(0), unit);
    m_pIndent->EnableUnits();
    indentSpin->Initialise(Units(0), Units(most), Units(0), unit);
    const VCUnit percent(1.0, VUIUnitEdit::Percent);
    // The offset may be negative, to move either way, while the scale starts at 0.01, just above
    // zero.
    m_pOffset->Initialise(Units(-100), Units(100), Units(0), percent);
    m_pOffset->EnableUnits();
    offsetSpin->Initialise(Units(-100), Units(100), Units(0), percent);
    m_pScale->Initialise(Units(0.01), Units(1000), Units(0), percent);
    m_pScale->EnableUnits();
    m_pScaleSpin->Initialise(Units(0.01), Units(1000), Units(0), percent);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // The help file is not written yet; its context (348) waits for it.
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    help->setEnabled(false);
    layout->addWidget(buttons);

    // The clicked signals come from clicks and not from setChecked, so LoadControls can set the
    // buttons without setting off SaveControls. The edits have no connection of their own; their
    // text is read at the next of these clicks or on OK.
    connect(m_pModes, &QButtonGroup::idClicked, this, [this](int) { OnModeChosen(); });
    connect(m_pPositions, &QButtonGroup::idClicked, this, [this](int) { SaveControls(); });
    connect(m_pScaleOn, &QCheckBox::clicked, this, [this] { SaveControls(); });
    connect(m_pUseWhenPasting, &QCheckBox::clicked, this, [this] { SaveControls(); });
    // Comes last because it touches controls from all the groups and ends by setting their states.
    LoadControls();
    return TRUE;
}

void GlyphObjectPropertiesDlg::LoadControls()
{
    m_pModes->button(m_nMode)->setChecked(true);
    m_pUseWhenPasting->setChecked(m_bUseWhenPasting);
    // An alignment that has no button leaves the whole group unchecked instead of failing.
    if (QAbstractButton* align = m_pAligns->button(int(m_settings.inlineAlign)))
        align->setChecked(true);
    m_pOffset->SetValue(m_settings.inlineRelOffset);
    m_pScaleOn->setChecked(m_settings.isInlineScale);
    m_pScale->SetValue(m_settings.inlineScale);
    m_pPositions->button(m_nPosition)->setChecked(true);
    m_pIndent->SetValue(m_nIndent);
    // The text as loaded is remembered so that SaveControls can tell an untouched field from an
    // edited one; the distances below are treated likewise.
    m_loadedIndent = m_pIndent->text();
    const CRect& borders = m_outline.GetBorders();
    const LONG values[] = {borders.left, borders.right, borders.top, borders.bottom};
    for (int i = 0; i < 4; ++i) {
        m_pDistances[i]->SetValue(values[i]);
        m_loadedDistances[i] = m_pDistances[i]->text();
    }
    RefreshStates();
}

bool GlyphObjectPropertiesDlg::SaveControls()
{
    double offset = 0;
    double scale = 0;
    double indent = 0;
    double distances[4] = {};
    // The numbers are taken all or none: after the first field that cannot be read the others are
    // skipped, and read stays false.
    bool read = m_pOffset->GetValue(offset) && m_pScale->GetValue(scale) && m_pIndent->GetValue(indent);
    // An untouched field keeps its exact value instead of the one its text shows. If 12345 units
    // were displayed as 12.35 points, reading the text back would give 12350, a change nobody
    // made.
    if (m_pIndent->text() == m_loadedIndent)
        indent = m_nIndent;
    const CRect& held = m_outline.GetBorders();
    const LONG heldValues[] = {held.left, held.right, held.top, held.bottom};
    for (int i = 0; i < 4; ++i) {
        read = read && m_pDistances[i]->GetValue(distances[i]);
        // The same rule for the distances, where a rounded reading would also mark the wrap as
        // changed.
        if (m_pDistances[i]->text() == m_loadedDistances[i])
            distances[i] = heldValues[i];
    }
    // The choices are stored even when a number could not be read, so that RefreshStates can still
    // follow a click on another mode.
    m_nMode = m_pModes->checkedId();
    m_bUseWhenPasting = m_pUseWhenPasting->isChecked();
    // With no button checked checkedId is -1, which is raised to 0, the first alignment.
    m_settings.inlineAlign = InlineAlign(std::max(m_pAligns->checkedId(), 0));
    m_settings.isInlineScale = m_pScaleOn->isChecked();
    m_nPosition = m_pPositions->checkedId();
    if (read) {
        m_settings.inlineRelOffset = offset;
        m_settings.inlineScale = scale;
        m_nIndent = int(std::lround(indent));
    }
    m_settings.isFloating = m_nMode == Float;
    m_settings.hAlign = m_nPosition == PositionRight ? AnchorAlign::InsideRight : AnchorAlign::InsideLeft;
    // Left and Right store an offset of 0, but m_nIndent keeps its number, so going back to Indent
    // By finds it again.
    m_settings.hAbsOffset = m_nPosition == PositionIndent ? m_nIndent : 0;
    if (read) {
        const LONG left = std::lround(distances[0]);
        const LONG right = std::lround(distances[1]);
        const LONG top = std::lround(distances[2]);
        const LONG bottom = std::lround(distances[3]);
        // The top distance is stored twice, as the vertical offset in the settings and as the
        // outline's top border.
        m_settings.vAbsOffset = top;
        // The old borders have to be compared before SetBorders replaces them. The flag is only
        // ever raised here, so a distance changed and later put back still counts once a call has
        // seen the change.
        const CRect& old = m_outline.GetBorders();
        if (old.left != left || old.top != top || old.right != right || old.bottom != bottom)
            m_bWrapChanged = true;
        m_outline.SetBorders(left, top, right, bottom);
    }
    RefreshStates();
    return read;
}

void GlyphObjectPropertiesDlg::RefreshStates()
{
    // The groups follow m_nMode while scale and indent follow the buttons, so both must agree
    // before this runs. Detach hides all three groups; the note shows only where detaching is not
    // allowed.
    m_pModes->button(Detach)->setEnabled(m_bAllowDetach);
    // SaveDefaults stores nothing for Detach, so the box is off in that mode.
    m_pUseWhenPasting->setEnabled(m_nMode != Detach);
    const bool scaling = m_pScaleOn->isChecked();
    m_pScale->setEnabled(scaling);
    m_pScaleSpin->setEnabled(scaling);
    m_pScaleLabel->setEnabled(scaling);
    m_pIndent->setEnabled(m_pPositions->checkedId() == PositionIndent);
    m_pNote->setVisible(!m_bAllowDetach);
    m_pInlineGroup->setVisible(m_nMode == Inline);
    m_pFloatGroup->setVisible(m_nMode == Float);
    m_pDistanceGroup->setVisible(m_nMode != Detach);
}

void GlyphObjectPropertiesDlg::OnModeChosen()
{
    // Must come first: it takes over the new mode and any typed distances, which the test below
    // depends on.
    SaveControls();
    // The new mode's stored distances replace the present ones only until the user has changed a
    // distance; from then on the user's own stay. Without a store nothing is loaded.
    if (m_pDefaults && !m_bWrapChanged && m_nMode != Detach) {
        m_outline.LoadWrapDefaults(*m_pDefaults,
                                   m_nMode == Inline ? WrapOutline::InlineDefaults : WrapOutline::FloatingDefaults);
        // Refills every field from the members, so a text that could not be read gives way to the
        // last value that could.
        LoadControls();
    }
}

void GlyphObjectPropertiesDlg::OnOK()
{
    // A field that holds no number keeps the dialog open on it.
    if (!SaveControls())
        return;
    // Reached only when every number was read, so the members EditAttachedObject looks at match
    // the controls.
    VCResourceDialog::OnOK();
}

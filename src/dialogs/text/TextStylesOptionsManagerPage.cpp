/*
 * Gives the pages of the text format dialog their shared tools: sample windows showing edits that
 * are still pending, and one set of calls for loading and reading three kinds of unit control. A
 * sample is refreshed by letting the dialog fill a complete attribute set, having the page's own
 * Write methods change it, and handing the result to the preview. The unit helpers find the kind
 * of control by qobject_cast, so callers pass a plain QWidget. Indeterminate values travel as a
 * separate flag beside the number.
 */
#include "dialogs/text/TextStylesOptionsManagerPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "ui/previews/StoryPreviewChar.h"
#include "ui/previews/StoryPreviewPara.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

// Both pointers are borrowed: the page never deletes them. The document may be null, which
// InitPreview checks for, but the preview updates use the dialog without a check.
TextStylesOptionsManagerPage::TextStylesOptionsManagerPage(DornelDoc* document, UINT templateId,
                                                           TextStyleOptionsManager* dialog)
    : VUIPageDlg(templateId), m_pDocument(document), m_pDialog(dialog)
{
}

TextStylesOptionsManagerPage::~TextStylesOptionsManagerPage() = default;

// The page becomes the Qt parent and so deletes the preview. The object name is the id in decimal,
// which lets the widget be found by its control number.
StoryPreviewPara* TextStylesOptionsManagerPage::MakeParaPreview(UINT id, bool list)
{
    auto* preview = new StoryPreviewPara(this);
    preview->setObjectName(QString::number(id));
    preview->SetList(list);
    preview->setMinimumSize(120, 72);
    return preview;
}

StoryPreviewChar* TextStylesOptionsManagerPage::MakeCharPreview(UINT id)
{
    auto* preview = new StoryPreviewChar(this);
    preview->setObjectName(QString::number(id));
    preview->setMinimumSize(120, 40);
    return preview;
}

// The update methods call this each time, so the text root is handed over on the first update that
// has a document. Without one nothing happens and the next update tries again.
void TextStylesOptionsManagerPage::InitPreview(StoryPreviewWnd* preview) const
{
    if (preview && !preview->IsInitialised() && m_pDocument)
        preview->Init(m_pDocument->GetStoryRoot());
}

// The order matters: the dialog's formats go in first and WriteGlyphAtts then lays the page's
// values over them. A page that doesn't override WriteGlyphAtts gets the dialog's set unchanged.
Story::CGlyphAttsFlat TextStylesOptionsManagerPage::PendingGlyphAtts()
{
    Story::CGlyphAttsFlat glyphs;
    m_pDialog->FillGlyphFlat(glyphs);
    WriteGlyphAtts(glyphs);
    return glyphs;
}

// Works on local sets only, so refreshing the sample commits nothing to the dialog. Both
// WriteGlyphAtts and WriteParaAtts of the derived page run here, so its controls must exist by
// then.
void TextStylesOptionsManagerPage::UpdateParaPreview(StoryPreviewPara* preview)
{
    if (!preview)
        return;
    InitPreview(preview);
    const Story::CGlyphAttsFlat glyphs = PendingGlyphAtts();
    Story::CParaAttsFlat paragraphs;
    m_pDialog->FillParaFlat(paragraphs);
    WriteParaAtts(paragraphs);
    preview->SetParaAtts(paragraphs);
    preview->SetCharAtts(glyphs, true);
}

void TextStylesOptionsManagerPage::UpdateCharPreview(StoryPreviewChar* preview)
{
    if (!preview)
        return;
    InitPreview(preview);
    const Story::CGlyphAttsFlat glyphs = PendingGlyphAtts();
    // The sample text is the pending font name, so picking another font changes the wording as
    // well as the look.
    preview->SetText(glyphs.Get(Story::GlyphString::FontName));
    preview->SetCharAtts(glyphs);
}

void TextStylesOptionsManagerPage::InitUnitControl(QWidget* control, const VCUnit& minimum, const VCUnit& maximum,
                                                   const VCUnit& third, const VCUnit& display)
{
    if (auto* edit = qobject_cast<VUIUnitEdit*>(control)) {
        edit->Initialise(minimum, maximum, third, display);
        edit->EnableUnits();
    } else if (auto* spin = qobject_cast<VUIUnitSpin*>(control)) {
        spin->Initialise(minimum, maximum, third, display);
        spin->EnableUnits();
    } else if (auto* combo = qobject_cast<VUIUnitCombo*>(control)) {
        combo->Initialise(minimum, maximum, third, display);
        combo->EnableUnits();
    }
}

// Here -1 means "no value yet" and leaves the number in an edit or combo alone. A spin ignores the
// value altogether and gets just its display unit.
void TextStylesOptionsManagerPage::InitUnitControl(QWidget* control, int value, const VCUnit& display)
{
    if (auto* edit = qobject_cast<VUIUnitEdit*>(control)) {
        edit->SetDisplayUnit(display);
        edit->EnableUnits();
        if (value != -1)
            edit->SetValue(value);
    } else if (auto* spin = qobject_cast<VUIUnitSpin*>(control)) {
        spin->SetDisplayUnit(display);
        spin->EnableUnits();
    } else if (auto* combo = qobject_cast<VUIUnitCombo*>(control)) {
        combo->SetDisplayUnit(display);
        combo->EnableUnits();
        if (value != -1)
            combo->SetValue(value);
    }
}

void TextStylesOptionsManagerPage::SetUnitValue(QWidget* control, double value, bool determinate)
{
    // Matters for -1 only, and a range of 0 to 0 counts as no range. With limits 0 to 100 a value
    // of -1 is skipped, with -10 to 10 it is shown, and 150 is passed on to the edit despite the
    // limit.
    auto outside = [value](double minimum, double maximum) {
        return value == -1 && (minimum != 0 || maximum != 0) && (value < minimum || value > maximum);
    };
    if (auto* edit = qobject_cast<VUIUnitEdit*>(control)) {
        if (!determinate)
            edit->SetIndeterminate();
        else if (!outside(edit->GetMinimum(), edit->GetMaximum()))
            edit->SetValue(value);
    } else if (auto* combo = qobject_cast<VUIUnitCombo*>(control)) {
        // A combo gets no range test: a determinate -1 goes straight to SetValue.
        if (!determinate)
            combo->SetIndeterminate();
        else
            combo->SetValue(value);
    }
}

void TextStylesOptionsManagerPage::GetUnitValue(QWidget* control, double& value, bool& determinate)
{
    // Cleared first, so a control that is neither an edit nor a combo, a spin included, reads as
    // indeterminate.
    determinate = false;
    if (auto* edit = qobject_cast<VUIUnitEdit*>(control))
        determinate = edit->GetValue(value);
    else if (auto* combo = qobject_cast<VUIUnitCombo*>(control))
        determinate = combo->GetValue(value);
}

// Leaves the caller's value untouched when the control is indeterminate, so test the flag before
// using it. The display unit decides the rounding: 12.7 becomes 13 for a whole-number type and 12
// for others, and -12.7 becomes -13 or -12.
void TextStylesOptionsManagerPage::GetUnitValue(QWidget* control, int& value, bool& determinate)
{
    double exact = 0;
    GetUnitValue(control, exact, determinate);
    if (!determinate)
        return;
    int displayType = VCUnit::DocumentUnits;
    if (auto* edit = qobject_cast<VUIUnitEdit*>(control))
        displayType = edit->GetDisplayUnit().GetUnitType();
    else if (auto* combo = qobject_cast<VUIUnitCombo*>(control))
        displayType = combo->GetDisplayUnit().GetUnitType();
    value = int(VUIUnitEdit::IsWholeNumberType(displayType) ? std::lround(exact) : std::trunc(exact));
}

void TextStylesOptionsManagerPage::ExchangeExactString(QComboBox* combo, CString& name, bool save)
{
    if (!combo)
        return;
    if (save) {
        // A name no entry holds stays what was loaded.
        name = CString(combo->currentIndex() < 0 && !combo->isEditable() ? combo->placeholderText()
                                                                         : combo->currentText());
        return;
    }
    // Case counts, so "arial" does not select an entry "Arial" and falls through to the branches
    // below.
    const int index = combo->findText(name.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setEditText(name.ToQString());
    else {
        // A list that can't be edited has no text of its own for an unlisted name, so the name is
        // parked in the placeholder with nothing selected. Saving reads it back from there, and an
        // untouched control returns the name it was given.
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(name.ToQString());
    }
}

QLabel* TextStylesOptionsManagerPage::MakeLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    return label;
}

// The row has no parent yet, so the caller must add it to a layout, which then owns it.
QHBoxLayout* TextStylesOptionsManagerPage::MakePairRow(QWidget* edit, QWidget* spin)
{
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(spin);
    return row;
}

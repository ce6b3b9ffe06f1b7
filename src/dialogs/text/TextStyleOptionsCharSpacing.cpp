/*
 * Edits letter spacing through a working delta, m_pWorking, that stands between the text's
 * attributes and the controls. ReadGlyphAtts fills the delta, UpdateControls shows it, the
 * handlers write each change back into it, and WriteGlyphAtts copies the result out. The
 * SpacingIsFraction flag decides which of two values counts, a fraction or a length, and until it
 * is present the page has no form to show. The sign of the spacing lives in the choice list, while
 * the edit holds only the magnitude.
 */
#include "dialogs/text/TextStyleOptionsCharSpacing.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "document/DornelDoc.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/previews/StoryPreviewChar.h"

using namespace Story;

namespace {

enum : UINT
{
    IDD_SPACING = 20146,
    IDC_CHOICE = 26758,
    IDC_AMOUNT = 26755,
    IDC_SPIN = 26756,
    IDC_PREVIEW = 24558,
    IDS_NORMAL = 2556,
    IDS_EXPANDED = 2555,
    IDS_CONDENSED = 2554,
};

// In document units, 1,000 to the point, so 749.25 points.
constexpr int kMaximumLength = 749250;
constexpr int kMaximumPercent = 300;

VCUnit DocumentUnits(double value)
{
    return VCUnit(value, VCUnit::DocumentUnits);
}

} // namespace

TextStyleOptionsCharSpacing::TextStyleOptionsCharSpacing(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_SPACING, dialog), m_pWorking(new CGlyphAttsDelta)
{
}

TextStyleOptionsCharSpacing::~TextStyleOptionsCharSpacing() = default;

BOOL TextStyleOptionsCharSpacing::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pList = new QComboBox(this);
    m_pList->setObjectName(QString::number(IDC_CHOICE));
    // The order must match the Choice enum, because the list index is compared with its values
    // directly.
    m_pList->addItem(DialogText(IDS_NORMAL));
    m_pList->addItem(DialogText(IDS_EXPANDED));
    m_pList->addItem(DialogText(IDS_CONDENSED));
    form->addRow(QStringLiteral("&Spacing:"), m_pList);
    auto* amount = new QHBoxLayout;
    m_pEdit = new VUIUnitEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_AMOUNT));
    m_pSpin = new VUIUnitSpin(this);
    m_pSpin->setObjectName(QString::number(IDC_SPIN));
    m_pSpin->SetBuddy(m_pEdit);
    amount->addWidget(m_pEdit, 1);
    amount->addWidget(m_pSpin);
    // A label beside a layout has no buddy of its own: without one its
    // mnemonic would show as a plain "&".
    auto* byLabel = new QLabel(QStringLiteral("&By:"), this);
    byLabel->setBuddy(m_pEdit);
    form->addRow(byLabel, amount);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("Preview"), this));
    m_pPreview = MakeCharPreview(IDC_PREVIEW);
    layout->addWidget(m_pPreview);

    const VCUnit display(1.0, VUIUnitEdit::WholeNumber);
    InitUnitControl(m_pSpin, DocumentUnits(0), DocumentUnits(kMaximumLength), DocumentUnits(0), display);
    InitUnitControl(m_pEdit, -1, display);
    UpdateControls();

    connect(m_pList, &QComboBox::activated, this, [this](int index) { OnChoiceChanged(index); });
    // Only an amount typed is applied: the shown one is rounded to the
    // display unit, and leaving it untouched must not store the rounding.
    connect(m_pEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_pEdit->isModified()) {
            // Editing finishes on Enter and again when the focus leaves; clearing the mark first
            // keeps the second signal from applying the same amount twice.
            m_pEdit->setModified(false);
            ApplyAmount();
        }
    });
    connect(m_pSpin, &VUIUnitSpin::stepped, this, [this] { ApplyAmount(); });
    // After every change above, in connection order.
    auto refresh = [this] { UpdateCharPreview(m_pPreview); };
    connect(m_pList, &QComboBox::activated, this, refresh);
    connect(m_pEdit, &QLineEdit::editingFinished, this, refresh);
    connect(m_pSpin, &VUIUnitSpin::stepped, this, refresh);
    return TRUE;
}

bool TextStyleOptionsCharSpacing::HasForm() const
{
    return m_pWorking->Contains(CAttKey(GlyphBool::SpacingIsFraction));
}

// False for the length form and also when no form is known, so a caller that must tell these apart
// asks HasForm first.
bool TextStyleOptionsCharSpacing::IsFractionForm() const
{
    CAttValue value;
    return m_pWorking->Get(CAttKey(GlyphBool::SpacingIsFraction), value) && value.GetBool();
}

void TextStyleOptionsCharSpacing::SetFraction(double value)
{
    m_pWorking->Add(GlyphBool::SpacingIsFraction, true);
    m_pWorking->Add(GlyphFloat::LetterSpacingFraction, value);
}

// The flag and its value are set together. A fraction stored earlier stays in the delta, but it no
// longer counts, because readers look at the flag before choosing a value.
void TextStyleOptionsCharSpacing::SetLength(int value)
{
    m_pWorking->Add(GlyphBool::SpacingIsFraction, false);
    m_pWorking->Add(GlyphInt::LetterSpacing, value);
}

void TextStyleOptionsCharSpacing::ReadGlyphAtts(const CGlyphAttsFlat& atts)
{
    m_nSize = atts.Get(GlyphInt::Size);
    m_pWorking->Add(GlyphString::FontName, atts.Get(GlyphString::FontName));
    if (atts.Get(GlyphBool::SpacingIsFraction))
        SetFraction(atts.Get(GlyphFloat::LetterSpacingFraction));
    else
        SetLength(atts.Get(GlyphInt::LetterSpacing));
}

// Writes the form and the one value that belongs to it. With no form known the attributes are left
// as they were, and the font name taken in by ReadGlyphAtts is not written back.
void TextStyleOptionsCharSpacing::WriteGlyphAtts(CGlyphAttsFlat& atts)
{
    CAttValue form;
    if (!m_pWorking->Get(CAttKey(GlyphBool::SpacingIsFraction), form))
        return;
    atts.Set(GlyphBool::SpacingIsFraction, form.GetBool());
    CAttValue value;
    if (form.GetBool()) {
        if (m_pWorking->Get(CAttKey(GlyphFloat::LetterSpacingFraction), value))
            atts.Set(GlyphFloat::LetterSpacingFraction, value.GetFloat());
    } else if (m_pWorking->Get(CAttKey(GlyphInt::LetterSpacing), value)) {
        atts.Set(GlyphInt::LetterSpacing, value.GetInt());
    }
}

BOOL TextStyleOptionsCharSpacing::OnSetActive()
{
    // The controls exist only after OnInitDialog, while ReadGlyphAtts can fill the delta before
    // that.
    if (m_pList) {
        UpdateControls();
        UpdateCharPreview(m_pPreview);
    }
    return TRUE;
}

void TextStyleOptionsCharSpacing::UpdateControls()
{
    if (HasForm()) {
        const QSignalBlocker quiet(m_pList);
        CAttValue value;
        bool present = false;
        double amount = 0;
        if (IsFractionForm()) {
            const VCUnit display(1.0, VUIUnitEdit::Percent);
            InitUnitControl(m_pSpin, DocumentUnits(0), DocumentUnits(kMaximumPercent), DocumentUnits(0), display);
            InitUnitControl(m_pEdit, DocumentUnits(0), DocumentUnits(kMaximumPercent), DocumentUnits(0), display);
            present = m_pWorking->Get(CAttKey(GlyphFloat::LetterSpacingFraction), value);
            // The fraction is shown as a percentage: -0.05 becomes -5, which appears as Condensed
            // with 5 in the edit.
            amount = present ? value.GetFloat() * 100 : 0;
        } else {
            const int lineUnits = GetDocument() ? GetDocument()->GetLineUnits() : int(VCUnit::Points);
            const VCUnit display(1.0, lineUnits);
            InitUnitControl(m_pSpin, DocumentUnits(0), DocumentUnits(kMaximumLength), DocumentUnits(0), display);
            InitUnitControl(m_pEdit, DocumentUnits(0), DocumentUnits(kMaximumLength), DocumentUnits(0), display);
            present = m_pWorking->Get(CAttKey(GlyphInt::LetterSpacing), value);
            amount = present ? value.GetInt() : 0;
        }
        SetUnitValue(m_pEdit, std::abs(amount), present);
        // A zero amount has no sign to choose by, so the last choice made by the user stands;
        // otherwise picking Expanded with 0 in the edit would jump back to Normal at the next
        // update.
        if (present)
            m_pList->setCurrentIndex(amount < 0 ? Condensed : amount > 0 ? Expanded : m_nLastChoice);
    }
    // Read after the list has been set above, since the new index decides whether the amount can
    // be edited.
    const bool amountShown = HasForm() && m_pList->currentIndex() != Normal;
    m_pEdit->setEnabled(amountShown);
    m_pSpin->setEnabled(amountShown);
}

void TextStyleOptionsCharSpacing::OnChoiceChanged(int index)
{
    m_nLastChoice = index;
    // The amount in the edit is applied again under the new sign. Normal stores 0 but leaves the
    // edit's text alone, so going straight back to Expanded restores the former amount.
    if (HasForm()) {
        m_pEdit->setEnabled(index != Normal);
        m_pSpin->setEnabled(index != Normal);
        ApplyAmount();
        return;
    }
    // Without a form the choice starts one as a length, 100 document units or 0.1 point either
    // way, and UpdateControls then shows it.
    SetLength(index == Normal ? 0 : index == Condensed ? -100 : 100);
    UpdateControls();
}

// Joins the sign from the list with the magnitude from the edit. Condensed with 5 stores -0.05 as
// a fraction; as a length, 250.7 units condensed are cut towards zero to -250. An edit without a
// definite value counts as 0.
void TextStyleOptionsCharSpacing::ApplyAmount()
{
    double amount = 0;
    bool determinate = false;
    GetUnitValue(m_pEdit, amount, determinate);
    if (!determinate)
        amount = 0;
    const int choice = m_pList->currentIndex();
    const double sign = choice == Condensed ? -1 : choice == Expanded ? 1 : 0;
    if (IsFractionForm())
        SetFraction(sign * amount / 100);
    else
        SetLength(int(std::trunc(sign * amount)));
}

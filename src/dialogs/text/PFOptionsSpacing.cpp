/*
 * Edits a paragraph's alignment, indents, line spacing and space before and after, with a live
 * preview. Attributes read from the paragraph go into one delta, m_pDelta, which is the page's
 * only record of them: activating the page fills the controls from it, each user action writes
 * back into it, and WriteParaAtts applies it. Line spacing also needs the point size and natural
 * line height that ReadGlyphAtts measures, since these turn factors and percentages into heights.
 * An attribute absent from the delta counts as unknown, which differs from zero, so its control is
 * shown without a value or choice.
 */
#include "dialogs/text/PFOptionsSpacing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>
#include <limits>

#include "document/DornelDoc.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/layout/FontTypes.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

// The control numbers become Qt object names, so a control can be found by its number; the dialog
// number goes to the base class.
enum : UINT
{
    IDD_ALIGNMENT = 20340,
    IDC_ALIGNMENT = 25260,
    IDC_LEFT = 25383,
    IDC_LEFT_SPIN = 25384,
    IDC_RIGHT = 26411,
    IDC_RIGHT_SPIN = 26412,
    IDC_SPECIAL = 26140,
    IDC_BY = 26759,
    IDC_BY_SPIN = 26760,
    IDC_SPACING = 25376,
    IDC_AT = 25370,
    IDC_AT_SPIN = 25371,
    IDC_PERCENT = 25372,
    IDC_PERCENT_SPIN = 25373,
    IDC_MULTIPLE = 25374,
    IDC_MULTIPLE_SPIN = 25375,
    IDC_LINE_HEIGHT = 26566,
    IDC_BEFORE = 24140,
    IDC_BEFORE_SPIN = 24142,
    IDC_AFTER = 24045,
    IDC_AFTER_SPIN = 24047,
    IDC_PREVIEW = 26147,
};

// In these text tables the position is what counts, not the text number: it becomes the combo
// index. For alignment that index is stored as the attribute value, and for the other two it is
// compared with the choice constants, so reordering a table changes what a choice does.
constexpr UINT kAlignmentTexts[] = {3613, 1460, 5106, 3552};
constexpr UINT kSpecialTexts[] = {3973, 3419, 3420};
constexpr UINT kSpacingTexts[] = {3608, 3606, 3603, 3609, 3605, 3607, 3602, 3604};
// Indexed by the spacing choice up to Multiple. The last entry is the starting factor for
// Multiple; it must differ from the four before it, or ShowLineSpacing would switch the combo to
// the named choice straight away.
constexpr double kFactors[] = {1.0, 1.5, 2.0, 3.0, 3.5};

VCUnit Units(double value)
{
    return VCUnit(value, VCUnit::DocumentUnits);
}

// Reads a field: false when it is empty.
bool Read(VUIUnitEdit* edit, double& value)
{
    return edit->GetValue(value);
}

} // namespace

PFOptionsSpacing::PFOptionsSpacing(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_ALIGNMENT, dialog), m_pDelta(new CParaAttsDelta)
{
}

PFOptionsSpacing::~PFOptionsSpacing() = default;

// Returns the edit and hands the spin back through the reference. Both are children of the page,
// so Qt deletes them with it; the caller still has to place them in a layout and set up their
// ranges.
VUIUnitEdit* PFOptionsSpacing::AddUnitPair(UINT editId, UINT spinId, VUIUnitSpin*& spin)
{
    auto* edit = new VUIUnitEdit(this);
    edit->setObjectName(QString::number(editId));
    spin = new VUIUnitSpin(this);
    spin->setObjectName(QString::number(spinId));
    spin->SetBuddy(edit);
    return edit;
}

BOOL PFOptionsSpacing::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_pAlignment = new QComboBox(this);
    m_pAlignment->setObjectName(QString::number(IDC_ALIGNMENT));
    for (UINT id : kAlignmentTexts)
        m_pAlignment->addItem(DialogText(id));
    grid->addWidget(MakeLabel(QStringLiteral("&Alignment:"), m_pAlignment), 0, 0);
    grid->addWidget(m_pAlignment, 0, 1);

    m_pLeft = AddUnitPair(IDC_LEFT, IDC_LEFT_SPIN, m_pLeftSpin);
    m_pRight = AddUnitPair(IDC_RIGHT, IDC_RIGHT_SPIN, m_pRightSpin);
    grid->addWidget(MakeLabel(QStringLiteral("&Left indent:"), m_pLeft), 1, 0);
    grid->addLayout(MakePairRow(m_pLeft, m_pLeftSpin), 1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("&Right:"), m_pRight), 1, 2);
    grid->addLayout(MakePairRow(m_pRight, m_pRightSpin), 1, 3);

    m_pSpecial = new QComboBox(this);
    m_pSpecial->setObjectName(QString::number(IDC_SPECIAL));
    for (UINT id : kSpecialTexts)
        m_pSpecial->addItem(DialogText(id));
    m_pBy = AddUnitPair(IDC_BY, IDC_BY_SPIN, m_pBySpin);
    grid->addWidget(MakeLabel(QStringLiteral("S&pecial:"), m_pSpecial), 2, 0);
    grid->addWidget(m_pSpecial, 2, 1);
    grid->addWidget(MakeLabel(QStringLiteral("B&y:"), m_pBy), 2, 2);
    grid->addLayout(MakePairRow(m_pBy, m_pBySpin), 2, 3);

    m_pSpacing = new QComboBox(this);
    m_pSpacing->setObjectName(QString::number(IDC_SPACING));
    for (UINT id : kSpacingTexts)
        m_pSpacing->addItem(DialogText(id));
    m_pAt = AddUnitPair(IDC_AT, IDC_AT_SPIN, m_pAtSpin);
    m_pPercent = AddUnitPair(IDC_PERCENT, IDC_PERCENT_SPIN, m_pPercentSpin);
    m_pMultiple = AddUnitPair(IDC_MULTIPLE, IDC_MULTIPLE_SPIN, m_pMultipleSpin);
    grid->addWidget(MakeLabel(QStringLiteral("Line &spacing:"), m_pSpacing), 3, 0);
    grid->addWidget(m_pSpacing, 3, 1);
    grid->addWidget(MakeLabel(QStringLiteral("A&t:"), m_pAt), 3, 2);
    // The three value pairs share one place; one shows at a time.
    auto* values = new QHBoxLayout;
    values->addLayout(MakePairRow(m_pAt, m_pAtSpin));
    values->addLayout(MakePairRow(m_pPercent, m_pPercentSpin));
    values->addLayout(MakePairRow(m_pMultiple, m_pMultipleSpin));
    grid->addLayout(values, 3, 3);
    m_pLineHeight = new QLabel(this);
    m_pLineHeight->setObjectName(QString::number(IDC_LINE_HEIGHT));
    grid->addWidget(m_pLineHeight, 4, 3);

    m_pBefore = AddUnitPair(IDC_BEFORE, IDC_BEFORE_SPIN, m_pBeforeSpin);
    m_pAfter = AddUnitPair(IDC_AFTER, IDC_AFTER_SPIN, m_pAfterSpin);
    grid->addWidget(MakeLabel(QStringLiteral("Space &before:"), m_pBefore), 5, 0);
    grid->addLayout(MakePairRow(m_pBefore, m_pBeforeSpin), 5, 1);
    grid->addWidget(MakeLabel(QStringLiteral("&After:"), m_pAfter), 5, 2);
    grid->addLayout(MakePairRow(m_pAfter, m_pAfterSpin), 5, 3);
    grid->setRowStretch(6, 1);
    m_pPreview = MakeParaPreview(IDC_PREVIEW, false);
    grid->addWidget(m_pPreview, 7, 0, 1, 4);

    // Indents are shown in the document's default unit, or in points when there is no document.
    // Spacing lengths are shown in points whatever the document uses.
    const int defaultUnits = GetDocument() ? GetDocument()->GetDefaultUnits() : int(VCUnit::Points);
    const VCUnit indentUnit(1.0, defaultUnits);
    const VCUnit textUnit(1.0, VCUnit::Points);
    // The largest int is the upper limit because the handlers round these lengths into int
    // attributes.
    const double most = std::numeric_limits<int>::max();
    auto unitPair = [&](VUIUnitEdit* edit, VUIUnitSpin* spin, const VCUnit& display) {
        InitUnitControl(edit, Units(0), Units(most), Units(0), display);
        InitUnitControl(spin, Units(0), Units(most), Units(0), display);
    };
    unitPair(m_pLeft, m_pLeftSpin, indentUnit);
    unitPair(m_pRight, m_pRightSpin, indentUnit);
    unitPair(m_pBy, m_pBySpin, indentUnit);
    unitPair(m_pAt, m_pAtSpin, textUnit);
    unitPair(m_pBefore, m_pBeforeSpin, textUnit);
    unitPair(m_pAfter, m_pAfterSpin, textUnit);
    // The field holds the percentage, not the factor: ShowLineSpacing multiplies by 100 on the way
    // in and EnterPercent divides by 100 on the way out.
    const VCUnit percent(1.0, VUIUnitEdit::Percent);
    InitUnitControl(m_pPercent, Units(0), Units(10000), Units(0), percent);
    InitUnitControl(m_pPercentSpin, Units(0), Units(10000), Units(0), percent);
    const VCUnit number(1.0, VCUnit::DocumentUnits);
    InitUnitControl(m_pMultiple, Units(0.5), Units(999.5), Units(0.5), number);
    InitUnitControl(m_pMultipleSpin, Units(0.5), Units(999.5), Units(0.5), number);

    // QComboBox sends activated only when the user chooses, so the index changes made by the Show
    // methods never come back here as edits.
    connect(m_pAlignment, &QComboBox::activated, this, [this](int index) { ChooseAlignment(index); });
    connect(m_pSpecial, &QComboBox::activated, this, [this](int index) { ChooseSpecial(index); });
    connect(m_pSpacing, &QComboBox::activated, this, [this](int index) { ChooseSpacing(index); });
    // Fields act when left after an edit, and when their arrows step them.
    auto act = [this](VUIUnitEdit* edit, VUIUnitSpin* spin, void (PFOptionsSpacing::*handler)()) {
        // editingFinished also arrives when focus leaves a field nobody changed. Without the
        // modified test, merely tabbing through would write the field's displayed value over the
        // stored one.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, handler] {
            if (edit->isModified()) {
                // Cleared before the handler runs, so another editingFinished without a new edit
                // does nothing.
                edit->setModified(false);
                (this->*handler)();
            }
        });
        connect(spin, &VUIUnitSpin::stepped, this, handler);
    };
    act(m_pLeft, m_pLeftSpin, &PFOptionsSpacing::EnterLeftIndent);
    act(m_pRight, m_pRightSpin, &PFOptionsSpacing::EnterRightIndent);
    act(m_pBy, m_pBySpin, &PFOptionsSpacing::EnterFirstLine);
    act(m_pAt, m_pAtSpin, &PFOptionsSpacing::EnterSpacingValue);
    act(m_pPercent, m_pPercentSpin, &PFOptionsSpacing::EnterPercent);
    act(m_pMultiple, m_pMultipleSpin, &PFOptionsSpacing::EnterMultiple);
    act(m_pBefore, m_pBeforeSpin, &PFOptionsSpacing::EnterSpaceBefore);
    act(m_pAfter, m_pAfterSpin, &PFOptionsSpacing::EnterSpaceAfter);
    // After every change above, in connection order.
    auto refresh = [this] { UpdateParaPreview(m_pPreview); };
    // The refresh connections have to stay below the handler connections: Qt calls slots in the
    // order they were connected, and the preview should be updated after the delta has taken the
    // change.
    connect(m_pPreview, &StoryPreviewPara::sampleRebuilt, this, refresh);
    for (QComboBox* combo : {m_pAlignment, m_pSpecial, m_pSpacing})
        connect(combo, &QComboBox::activated, this, refresh);
    for (VUIUnitEdit* edit : {m_pLeft, m_pRight, m_pBy, m_pAt, m_pPercent, m_pMultiple, m_pBefore, m_pAfter})
        connect(edit, &QLineEdit::editingFinished, this, refresh);
    for (VUIUnitSpin* spin :
         {m_pLeftSpin, m_pRightSpin, m_pBySpin, m_pAtSpin, m_pPercentSpin, m_pMultipleSpin, m_pBeforeSpin, m_pAfterSpin})
        connect(spin, &VUIUnitSpin::stepped, this, refresh);

    // Gives the indent controls a consistent state before the page is first activated. With no
    // first-line indent in the delta, nothing is selected under Special and both By controls are
    // disabled.
    ShowIndents();
    return TRUE;
}

bool PFOptionsSpacing::Has(ParaInt::Type type) const
{
    return m_pDelta->Contains(CAttKey(type));
}

// Gives 0 for a missing attribute as well as for a stored 0; callers that must tell them apart ask
// Has first.
int PFOptionsSpacing::GetInt(ParaInt::Type type) const
{
    CAttValue value;
    return m_pDelta->Get(CAttKey(type), value) ? value.GetInt() : 0;
}

double PFOptionsSpacing::GetFloat(ParaFloat::Type type) const
{
    CAttValue value;
    return m_pDelta->Get(CAttKey(type), value) ? value.GetFloat() : 0;
}

// Copies the page's attributes into the delta. The leading kind decides which spacing value is
// taken: kinds 0 and 3 use the LineSpacing factor, kinds 1 and 2 the LeadingValue length.
void PFOptionsSpacing::ReadParaAtts(const CParaAttsFlat& atts)
{
    for (ParaInt::Type type : {ParaInt::LeftIndent, ParaInt::RightIndent, ParaInt::FirstIndent, ParaInt::Alignment,
                               ParaInt::LeadingKind})
        m_pDelta->Add(type, atts.Get(type));
    m_pDelta->Add(ParaBool::Leading9, atts.Get(ParaBool::Leading9));
    m_pDelta->Add(ParaBool::Leading10, atts.Get(ParaBool::Leading10));
    const int kind = atts.Get(ParaInt::LeadingKind);
    if (kind == 0 || kind == 3)
        m_pDelta->Add(ParaFloat::LineSpacing, atts.Get(ParaFloat::LineSpacing));
    if (kind == 1 || kind == 2)
        m_pDelta->Add(ParaInt::LeadingValue, atts.Get(ParaInt::LeadingValue));
    m_pDelta->Add(ParaInt::SpaceBefore, atts.Get(ParaInt::SpaceBefore));
    m_pDelta->Add(ParaInt::SpaceAfter, atts.Get(ParaInt::SpaceAfter));
}

// Applies everything in the delta, including values that were read and not edited since.
void PFOptionsSpacing::WriteParaAtts(CParaAttsFlat& atts)
{
    atts.Apply(*m_pDelta);
}

// Takes the two sizes that line spacing is relative to. The point size comes from the attributes
// as given, while the metrics come from a copy, because one attribute is replaced before the font
// is resolved. The natural height is ascent plus descent: 900 and 250 give 1150.
void PFOptionsSpacing::ReadGlyphAtts(const CGlyphAttsFlat& atts)
{
    m_nPointSize = atts.Get(GlyphInt::Size);
    CGlyphAttsFlat measured(atts);
    measured.Set(static_cast<GlyphInt::Type>(4), 750);
    QtHarfBuzzFontProvider& fonts = QtHarfBuzzFontProvider::GetShared();
    const FontMetrics metrics = fonts.GetMetrics(fonts.ResolveRequest(FontRequest::FromAtts(measured)));
    m_nNaturalHeight = metrics.ascent + metrics.descent;
}

BOOL PFOptionsSpacing::OnSetActive()
{
    // The page can be activated before OnInitDialog has made the controls; the values then just
    // wait in the delta.
    if (!m_pAlignment)
        return TRUE;
    m_bShownOnce = true;
    {
        const QSignalBlocker quiet(m_pAlignment);
        const int alignment = GetInt(ParaInt::Alignment);
        m_pAlignment->setCurrentIndex(Has(ParaInt::Alignment) && alignment < m_pAlignment->count() ? alignment : -1);
    }
    // ShowLineSpacing must run before ShowValuePair, which picks the visible field from the combo
    // index that the former sets.
    ShowIndents();
    ShowLineSpacing();
    ShowValuePair();
    SetUnitValue(m_pBefore, GetInt(ParaInt::SpaceBefore), Has(ParaInt::SpaceBefore));
    SetUnitValue(m_pAfter, GetInt(ParaInt::SpaceAfter), Has(ParaInt::SpaceAfter));
    UpdateParaPreview(m_pPreview);
    return TRUE;
}

// Turns the stored indents into what the user sees. A hanging indent is stored as a negative first
// indent on a larger left indent: left 720 with first -360 appears as left 360, Hanging, by 360.
// EnterLeftIndent and EnterFirstLine do the reverse, so the three must change together.
void PFOptionsSpacing::ShowIndents()
{
    const bool hasFirst = Has(ParaInt::FirstIndent);
    const int first = GetInt(ParaInt::FirstIndent);
    // The left indent shown is where a hanging first line starts.
    const int left = GetInt(ParaInt::LeftIndent) + (first < 0 ? first : 0);
    SetUnitValue(m_pLeft, left, Has(ParaInt::LeftIndent));
    SetUnitValue(m_pRight, GetInt(ParaInt::RightIndent), Has(ParaInt::RightIndent));
    const QSignalBlocker quiet(m_pSpecial);
    if (hasFirst) {
        m_pSpecial->setCurrentIndex(first < 0 ? Hanging : first > 0 ? FirstLine : NoSpecial);
        SetUnitValue(m_pBy, std::abs(first), true);
    } else {
        m_pSpecial->setCurrentIndex(-1);
        SetUnitValue(m_pBy, 0, false);
    }
    m_pBy->setEnabled(hasFirst && first != 0);
    m_pBySpin->setEnabled(hasFirst && first != 0);
}

// Works out the line height from the delta, or -1 when the kind is absent or unknown. For kind 1
// the flag matters: with a minimum of 1000 and a natural height of 1200, the resulting height is
// 1200, but without the flag the stored 1000 is returned. A missing factor or length counts as 0,
// so callers test for a height above zero.
double PFOptionsSpacing::GetLineHeight(bool resulting) const
{
    if (!Has(ParaInt::LeadingKind))
        return -1;
    switch (GetInt(ParaInt::LeadingKind)) {
    case 0:
        return GetFloat(ParaFloat::LineSpacing) * m_nNaturalHeight;
    case 1:
        return resulting ? std::max(m_nNaturalHeight, GetInt(ParaInt::LeadingValue)) : GetInt(ParaInt::LeadingValue);
    case 2:
        return GetInt(ParaInt::LeadingValue);
    case 3:
        return GetFloat(ParaFloat::LineSpacing) * m_nPointSize;
    default:
        return -1;
    }
}

void PFOptionsSpacing::ShowLineSpacing()
{
    const QSignalBlocker quiet(m_pSpacing);
    // Emptied first, so that a factor remains here only for kind 0; the same attribute under kind
    // 3 belongs in the percent field.
    m_pMultiple->clear();
    const int kind = Has(ParaInt::LeadingKind) ? GetInt(ParaInt::LeadingKind) : -1;
    const bool hasFactor = m_pDelta->Contains(CAttKey(ParaFloat::LineSpacing));
    const double factor = GetFloat(ParaFloat::LineSpacing);
    switch (kind) {
    case 0:
        if (!hasFactor) {
            m_pSpacing->setCurrentIndex(-1);
            break;
        }
        SetUnitValue(m_pMultiple, factor, true);
        // Exact comparison works because 1, 1.5, 2 and 3 have exact binary forms.
        m_pSpacing->setCurrentIndex(factor == 1.0 ? Single : factor == 1.5 ? OneAndHalf : factor == 2.0 ? Double
                                                                          : factor == 3.0 ? Triple : Multiple);
        break;
    case 1:
    case 2:
        SetUnitValue(m_pAt, GetInt(ParaInt::LeadingValue), Has(ParaInt::LeadingValue));
        m_pSpacing->setCurrentIndex(kind == 1 ? AtLeast : Exactly);
        break;
    case 3:
        SetUnitValue(m_pPercent, factor * 100, hasFactor);
        m_pSpacing->setCurrentIndex(PointsizePercent);
        break;
    default:
        m_pAt->clear();
        m_pSpacing->setCurrentIndex(-1);
    }
    // Shows the height a line really gets, so under At least it can be larger than the number in
    // the field. A height of zero or less leaves the label empty.
    const double height = GetLineHeight(true);
    m_pLineHeight->setText(height > 0 ? VUIUnitEdit::FormatValue(height, VCUnit(1.0, VCUnit::Points)) : QString());
}

// Shows the value pair that fits the combo's choice. The multiple pair also stands in for the
// named factors and for no selection, but it accepts input only when the choice is Multiple.
void PFOptionsSpacing::ShowValuePair()
{
    const int choice = m_pSpacing->currentIndex();
    const bool percent = choice == PointsizePercent;
    const bool units = choice == AtLeast || choice == Exactly;
    const bool number = !percent && !units;
    for (QWidget* widget : {static_cast<QWidget*>(m_pMultiple), static_cast<QWidget*>(m_pMultipleSpin)}) {
        widget->setVisible(number);
        widget->setEnabled(choice == Multiple);
    }
    m_pPercent->setVisible(percent);
    m_pPercentSpin->setVisible(percent);
    m_pAt->setVisible(units);
    m_pAtSpin->setVisible(units);
}

void PFOptionsSpacing::ChooseAlignment(int index)
{
    if (index >= 0 && index <= 4)
        m_pDelta->Add(ParaInt::Alignment, index);
}

// Stores the left indent, adding the hanging amount back because the field shows where the first
// line starts. With a hanging indent of 360, typing 500 stores 860. An empty field changes
// nothing.
void PFOptionsSpacing::EnterLeftIndent()
{
    double value = 0;
    if (!Read(m_pLeft, value))
        return;
    // The field shows what is taken: a negative value becomes 0.
    value = std::max(value, 0.0);
    m_pLeft->SetValue(value);
    if (m_pSpecial->currentIndex() == Hanging && Has(ParaInt::FirstIndent))
        value += std::abs(GetInt(ParaInt::FirstIndent));
    m_pDelta->Add(ParaInt::LeftIndent, int(std::lround(value)));
}

void PFOptionsSpacing::EnterRightIndent()
{
    double value = 0;
    if (!Read(m_pRight, value))
        return;
    value = std::max(value, 0.0);
    m_pRight->SetValue(value);
    m_pDelta->Add(ParaInt::RightIndent, int(std::lround(value)));
}

// The By field is enabled first, then its present number is applied under the new choice.
void PFOptionsSpacing::ChooseSpecial(int index)
{
    m_pBy->setEnabled(index != NoSpecial);
    m_pBySpin->setEnabled(index != NoSpecial);
    EnterFirstLine();
}

// Stores the first and left indents together, since a hanging amount is part of both. With left
// 360 and by 360, First line stores 360 and 360, Hanging stores -360 and 720, and any other choice
// stores 0 and 360. The sign comes from the choice alone, so a negative entry counts as its
// absolute value.
void PFOptionsSpacing::EnterFirstLine()
{
    double by = 0;
    if (!Read(m_pBy, by))
        return;
    double left = 0;
    // An empty left field is taken as 0 and filled in to match, because a left indent is stored
    // below in every case.
    if (!Read(m_pLeft, left))
        m_pLeft->SetValue(0);
    const int b = int(std::lround(std::abs(by)));
    switch (m_pSpecial->currentIndex()) {
    case FirstLine:
        m_pDelta->Add(ParaInt::FirstIndent, b);
        break;
    case Hanging:
        m_pDelta->Add(ParaInt::FirstIndent, -b);
        left += b;
        break;
    default:
        m_pDelta->Add(ParaInt::FirstIndent, 0);
    }
    m_pDelta->Add(ParaInt::LeftIndent, int(std::lround(left)));
}

// Switches the kind of spacing while carrying the current height over where possible. The named
// choices and Multiple start from their factor in kFactors instead.
void PFOptionsSpacing::ChooseSpacing(int index)
{
    if (index < 0)
        return;
    if (index <= Multiple) {
        m_pDelta->Add(ParaInt::LeadingKind, 0);
        m_pDelta->Add(ParaFloat::LineSpacing, kFactors[index]);
    } else if (index == PointsizePercent) {
        // The height has to be read before the kind is changed, because GetLineHeight works from
        // the delta. A height of 1400 at point size 1200 gives 1.16667, rounded to 1.1667, so the
        // field gets 116.67. Without a usable height or size the factor is 1.1.
        const double height = GetLineHeight(true);
        double factor = height > 0 && m_nPointSize > 0 ? height / m_nPointSize : 1.1;
        factor = std::round(factor * 10000) / 10000;
        m_pDelta->Add(ParaInt::LeadingKind, 3);
        m_pDelta->Add(ParaFloat::LineSpacing, factor);
    } else {
        // Asks for the stored length, not the resulting one, so going from At least 1000 to
        // Exactly keeps 1000 even if the natural height is 1200. An unknown or zero height falls
        // back to the natural height.
        double height = GetLineHeight(false);
        if (height <= 0)
            height = m_nNaturalHeight;
        m_pDelta->Add(ParaInt::LeadingKind, index == AtLeast ? 1 : 2);
        m_pDelta->Add(ParaInt::LeadingValue, int(std::lround(height)));
    }
    ShowLineSpacing();
    ShowValuePair();
}

// This field serves both At least and Exactly, so the combo tells which kind to store; under
// another choice the entry is ignored.
void PFOptionsSpacing::EnterSpacingValue()
{
    double value = 0;
    if (!Read(m_pAt, value))
        return;
    const int choice = m_pSpacing->currentIndex();
    if (choice != AtLeast && choice != Exactly)
        return;
    m_pDelta->Add(ParaInt::LeadingKind, choice == AtLeast ? 1 : 2);
    m_pDelta->Add(ParaInt::LeadingValue, int(std::lround(value)));
    ShowLineSpacing();
}

// Typing 120 stores the factor 1.2 under kind 3, and ShowLineSpacing then updates the field and
// the height label.
void PFOptionsSpacing::EnterPercent()
{
    double value = 0;
    if (!Read(m_pPercent, value))
        return;
    m_pDelta->Add(ParaInt::LeadingKind, 3);
    m_pDelta->Add(ParaFloat::LineSpacing, value / 100);
    ShowLineSpacing();
}

// The value is read before ShowLineSpacing, which clears this field and refills it from the delta.
void PFOptionsSpacing::EnterMultiple()
{
    double value = 0;
    if (!Read(m_pMultiple, value))
        return;
    m_pDelta->Add(ParaInt::LeadingKind, 0);
    m_pDelta->Add(ParaFloat::LineSpacing, value);
    ShowLineSpacing();
}

// As with the space after, an empty field leaves the stored distance alone; otherwise it is
// rounded to the nearest whole document unit.
void PFOptionsSpacing::EnterSpaceBefore()
{
    double value = 0;
    if (Read(m_pBefore, value))
        m_pDelta->Add(ParaInt::SpaceBefore, int(std::lround(value)));
}

void PFOptionsSpacing::EnterSpaceAfter()
{
    double value = 0;
    if (Read(m_pAfter, value))
        m_pDelta->Add(ParaInt::SpaceAfter, int(std::lround(value)));
}

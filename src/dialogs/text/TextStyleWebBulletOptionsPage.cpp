/*
 * Edits the web list settings of a paragraph: marker type, indent, colour with tint, and restart
 * of numbering. ReadParaAtts loads the fields from the first list of the attributes, and
 * WriteParaAtts builds a new list from them. In between, Exchange carries the fields to and from
 * the controls and then refreshes the colour display and the enabled states. The colour has no
 * control that stores it: PickColour changes m_pColour directly. m_pRadios also serves as the sign
 * that the controls exist, so reading and writing attributes work without them.
 */
#include "dialogs/text/TextStyleWebBulletOptionsPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/CRect.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "model/text/attributes/ListAttBuilders.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/export/text/ListStyleTypes.h"

using namespace Story;

namespace {

struct WebListButton
{
    UINT placeholder;
    const char* label;
    UINT bitmap;
};

// In radio order, which is the web list type.
constexpr WebListButton kButtons[TextStyleWebBulletOptionsPage::kTypes] = {
    {27358, "&None", 15112},
    {27355, "&Disc Bullet", 15109},
    {27359, "&Square Bullet", 15113},
    {27353, "&Circle Bullet", 15107},
    {27354, "&Decimal Numbering", 15108},
    {27360, "&Upper Case Alphabet", 15114},
    {27356, "&Lower Case Alphabet", 15110},
    {27361, "&Upper Case Roman", 15115},
    {27357, "&Lower Case Roman", 15111},
};

// Must match the table above: entries 1 to 3 are bullets and 4 to 8 are numberings. UpdateEnabling
// uses it to decide when numbering can restart.
constexpr int kFirstNumbered = 4;
constexpr int kButtonWidth = 120;  // pixels
constexpr int kButtonHeight = 84;  // pixels: the picture and two lines of label
constexpr int kFlyoutSide = 136;  // pixels

// A label too wide for its button goes on two lines, broken at its last space.
QString FittedLabel(const QString& label, const QFontMetrics& metrics, int width)
{
    const int space = int(label.lastIndexOf(QLatin1Char(' ')));
    // The ampersand marks the shortcut key and is not drawn as a character, so it is taken out
    // before measuring. A label with no space cannot be broken and is returned as it is.
    if (space < 0 || metrics.horizontalAdvance(QString(label).remove(QLatin1Char('&'))) <= width)
        return label;
    // The space itself is dropped: "&Upper Case Alphabet" becomes "&Upper Case" above "Alphabet".
    return label.left(space) + QLatin1Char('\n') + label.mid(space + 1);
}

// Null when the attribute is missing or is not a list collection, because dynamic_cast gives null
// for both. Callers must check the result.
const CListAtt* FirstListOf(const CParaAttsFlat& atts)
{
    const auto* lists = dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
    return lists ? lists->GetAt(0) : nullptr;
}

} // namespace

TextStyleWebBulletOptionsPage::TextStyleWebBulletOptionsPage(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD, dialog)
{
}

TextStyleWebBulletOptionsPage::~TextStyleWebBulletOptionsPage() = default;

BOOL TextStyleWebBulletOptionsPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* pictures = new QWidget(this);
    pictures->setMinimumSize(3 * kButtonWidth, 3 * kButtonHeight);
    m_pRadios = std::make_unique<VUIBitmapRadioManager>();
    for (int i = 0; i < kTypes; ++i) {
        // Three to a row: index 5 is column 2 of row 1, so it starts at x 240 and y 84. The 4
        // pixels taken from each side length leave a gap between neighbours.
        const QRect place((i % 3) * kButtonWidth, (i / 3) * kButtonHeight, kButtonWidth - 4, kButtonHeight - 4);
        m_pRadios->CreateButton(pictures, place, kButtons[i].placeholder, kButtons[i].bitmap,
                                FittedLabel(QString::fromLatin1(kButtons[i].label), fontMetrics(), place.width() - 8));
    }
    layout->addWidget(pictures);
    auto* grid = new QGridLayout;
    m_pIndentText = new QCheckBox(QStringLiteral("Indent text"), this);
    m_pIndentText->setObjectName(QString::number(IDC_INDENT_TEXT));
    m_pByLabel = new QLabel(QStringLiteral("By:"), this);
    m_pByLabel->setObjectName(QString::number(IDC_BY_LABEL));
    m_pBy = new VUIUnitEdit(this);
    m_pBy->setObjectName(QString::number(IDC_BY));
    m_pBySpin = new VUIUnitSpin(this);
    m_pBySpin->setObjectName(QString::number(IDC_BY_SPIN));
    m_pBySpin->SetBuddy(m_pBy);
    auto* by = new QHBoxLayout;
    by->addWidget(m_pBy, 1);
    by->addWidget(m_pBySpin);
    grid->addWidget(m_pIndentText, 0, 0);
    grid->addWidget(m_pByLabel, 0, 1);
    grid->addLayout(by, 0, 2);
    m_pColourLabel = new QLabel(QStringLiteral("Color:"), this);
    m_pColourLabel->setObjectName(QString::number(IDC_COLOUR_LABEL));
    m_pColourButton = new VUIColourButton(this);
    m_pColourButton->setObjectName(QString::number(IDC_COLOUR));
    m_pTintLabel = new QLabel(QStringLiteral("Shade(-) Tint(+)"), this);
    m_pTintLabel->setObjectName(QString::number(IDC_TINT_LABEL));
    m_pTintCombo = new CTintComboCtrl(this);
    m_pTintCombo->setObjectName(QString::number(IDC_TINT));
    m_pPreview = new QFrame(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setFrameShape(QFrame::Box);
    m_pPreview->setAutoFillBackground(true);
    m_pPreview->setFixedSize(24, 24);
    grid->addWidget(m_pColourLabel, 1, 0);
    grid->addWidget(m_pColourButton, 1, 1);
    grid->addWidget(m_pPreview, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_pTintLabel, 2, 0);
    grid->addWidget(m_pTintCombo, 2, 1);
    m_pRestart = new QCheckBox(QStringLiteral("Restart numbering"), this);
    m_pRestart->setObjectName(QString::number(IDC_RESTART));
    grid->addWidget(m_pRestart, 3, 0);
    layout->addLayout(grid);
    layout->addStretch(1);

    // The indent reads in pixels whatever the site's unit.
    const VCUnit display(1.0, VCUnit::Pixels);
    InitUnitControl(m_pBySpin, VCUnit(kMinimumIndent, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                    VCUnit(0, VCUnit::DocumentUnits), display);
    InitUnitControl(m_pBy, -1, display);
    m_pTintCombo->SetTint(0);
    Exchange(true);

    // The handlers are attached once the controls have been set up, so the setting up does not run
    // them.
    m_pRadios->SetOnSelect([this](int) { Exchange(true); });
    for (int i = 0; i < kTypes; ++i)
        m_pRadios->GetButton(i)->installEventFilter(this);
    connect(m_pIndentText, &QCheckBox::clicked, this, [this] { Exchange(true); });
    connect(m_pRestart, &QCheckBox::clicked, this, [this] { Exchange(true); });
    connect(m_pColourButton, &QAbstractButton::clicked, this, [this] { PickColour(); });
    connect(m_pTintCombo, &CTintComboCtrl::tintChanged, this, [this] { Exchange(true); });
    connect(m_pBy, &QLineEdit::editingFinished, this, [this] { Exchange(true); });
    connect(m_pBySpin, &VUIUnitSpin::stepped, this, [this] { Exchange(true); });
    return TRUE;
}

// A double click on a type picks it and accepts the whole dialog. The fields are updated before
// OnOK so that the new type is what gets accepted. The event is then consumed, while other events
// go on to the base class.
bool TextStyleWebBulletOptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && m_pRadios)
        for (int i = 0; i < m_pRadios->GetCount(); ++i)
            if (watched == m_pRadios->GetButton(i)) {
                m_pRadios->SetCurrentIndex(i);
                Exchange(true);
                GetDialog()->OnOK();
                return true;
            }
    return TextStylesOptionsManagerPage::eventFilter(watched, event);
}

// Loads the fields, and the controls too if they exist. A paragraph without a list gets hanging
// text at the default indent and no restart, as the starting point for a new list.
void TextStyleWebBulletOptionsPage::ReadParaAtts(const CParaAttsFlat& atts)
{
    const CListAtt* list = FirstListOf(atts);
    m_nType = list ? ListStyleTypeOf(*list) : 0;
    // Remembered for WriteParaAtts, which resets the indents if the user takes an existing list
    // away.
    m_bHadList = list && list->GetType() != ParaList::None;
    if (m_bHadList) {
        // A negative first indent means the marker hangs to the left of the text, and then the
        // paragraph's left indent is the distance to show. Otherwise the default stands in for it.
        m_bIndentText = list->GetFirstIndent() < 0;
        m_nIndentBy = m_bIndentText ? atts.Get(ParaInt::LeftIndent) : kDefaultIndent;
        m_bRestart = atts.Get(ParaBool::RestartNumbering);
    } else {
        m_bIndentText = true;
        m_nIndentBy = kDefaultIndent;
        m_bRestart = false;
    }
    // Colour and tint are cleared first, so a list without a marker colour does not inherit them
    // from the attributes read before.
    m_pColour.reset();
    m_nTint = 0;
    if (list && list->GetGlyphAttsDelta()) {
        CAttValue value;
        if (list->GetGlyphAttsDelta()->Get(CAttKey(GlyphAtt::Colour), value))
            m_pColour.reset(GetAttRGBColour(value.GetAtt()));
    }
    // The tint is kept apart from the colour, as it has its own control. With the colour's tint at
    // zero, WriteParaAtts can set m_nTint on a copy without applying it twice.
    if (m_pColour) {
        m_nTint = m_pColour->GetTint();
        m_pColour->SetTint(0);
    }
    if (m_pRadios)
        Exchange(false);
}

void TextStyleWebBulletOptionsPage::WriteParaAtts(CParaAttsFlat& atts)
{
    // Takes in whatever the controls show now, including an indent whose editing has not finished
    // yet.
    if (m_pRadios)
        Exchange(true);
    CListAtt list;
    // Type 0 and a type for which no list can be made end the same way: an empty list collection
    // and level 0.
    if (m_nType == 0 || !MakeWebListAtt(m_nType, m_bIndentText ? ListLayout::Hanging : ListLayout::Tab, list)) {
        atts.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts));
        atts.Set(ParaInt::ListLevel, 0);
        // Indents go back to zero when there was a list before. A paragraph that had none keeps
        // the indents it has.
        if (m_bHadList) {
            atts.Set(ParaInt::LeftIndent, 0);
            atts.Set(ParaInt::FirstIndent, 0);
        }
        return;
    }
    // Without indented text the left indent stays as MakeWebListAtt set it.
    if (m_bIndentText)
        list.SetLeftIndent(m_nIndentBy);
    if (m_pColour) {
        // The marker keeps its face and takes the colour.
        CGlyphAttsDelta marker;
        if (const CGlyphAttsDelta* own = list.GetGlyphAttsDelta())
            marker.Merge(*own);
        // The tint goes on a clone, so m_pColour stays untinted for further editing and for the
        // preview.
        std::unique_ptr<VorelGDI::CColour> tinted(m_pColour->Clone());
        tinted->SetTint(short(m_nTint));
        marker.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(*tinted)));
        list.SetGlyphAttsDelta(&marker);
    }
    auto* lists = new CListAtts;
    lists->SetAt(0, &list);
    atts.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(lists));
    // The paragraph's own indents are set from the list, so the two agree.
    atts.Set(ParaInt::LeftIndent, list.GetLeftIndent());
    atts.Set(ParaInt::FirstIndent, list.GetFirstIndent());
    atts.Set(ParaInt::ListLevel, 0);
    atts.Set(ParaBool::RestartNumbering, m_bRestart);
}

BOOL TextStyleWebBulletOptionsPage::OnSetActive()
{
    if (m_pRadios)
        Exchange(false);
    return TRUE;
}

// With save true the controls go to the fields, otherwise the fields go to the controls. Either
// way the indent is shown again and the colour and enabled states are refreshed. The controls must
// exist.
void TextStyleWebBulletOptionsPage::Exchange(bool save)
{
    if (save) {
        // A negative index, meaning no button is selected, counts as type 0.
        m_nType = std::max(m_pRadios->GetCurrentIndex(), 0);
        m_bIndentText = m_pIndentText->isChecked();
        m_bRestart = m_pRestart->isChecked();
        m_nTint = m_pTintCombo->GetTint();
        int by = m_nIndentBy;
        bool determinate = false;
        GetUnitValue(m_pBy, by, determinate);
        // An indent that cannot be read as a definite value leaves the previous one in place.
        if (determinate)
            m_nIndentBy = by;
        // An indent below the minimum is raised to it, and the edit box then shows the raised
        // value.
        m_nIndentBy = std::max(m_nIndentBy, int(kMinimumIndent));
    } else {
        m_pRadios->SetCurrentIndex(m_nType);
        m_pIndentText->setChecked(m_bIndentText);
        m_pRestart->setChecked(m_bRestart);
        // Setting the tint could emit tintChanged, which runs Exchange(true) and would read the
        // controls in the middle of filling them.
        const QSignalBlocker quiet(m_pTintCombo);
        m_pTintCombo->SetTint(m_nTint);
    }
    // The shown indent is the clamped one either way.
    SetUnitValue(m_pBy, m_nIndentBy, true);
    RefreshColour();
    UpdateEnabling();
}

// The button shows the plain colour and the frame beside it the colour with its tint. With no
// colour, or with type 0, the button shows none and the frame is hidden.
void TextStyleWebBulletOptionsPage::RefreshColour()
{
    if (m_pColour && m_nType > 0) {
        m_pColourButton->SetColour(m_pColour->GetRGB());
        const DWORD shown = VorelGDI::CColour::GetTintedRGB(m_pColour->GetRGB(), m_nTint);
        QPalette palette = m_pPreview->palette();
        // Red is in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
        palette.setColor(QPalette::Window, QColor(int(shown & 0xFF), int((shown >> 8) & 0xFF), int((shown >> 16) & 0xFF)));
        m_pPreview->setPalette(palette);
        m_pPreview->show();
    } else {
        m_pColourButton->SetColourNone();
        m_pPreview->hide();
    }
}

// Type 0 disables the list settings. The tint needs a colour to act on, and the indent needs
// "Indent text" to be ticked.
void TextStyleWebBulletOptionsPage::UpdateEnabling()
{
    const bool list = m_nType > 0;
    m_pColourLabel->setEnabled(list);
    m_pColourButton->setEnabled(list);
    m_pIndentText->setEnabled(list);
    m_pByLabel->setEnabled(list);
    m_pTintLabel->setEnabled(list && m_pColour);
    m_pTintCombo->setEnabled(list && m_pColour);
    m_pBy->setEnabled(list && m_bIndentText);
    m_pBySpin->setEnabled(list && m_bIndentText);
    // True for types 4 to 8, as bullets have no count to restart.
    m_pRestart->setEnabled(m_nType >= kFirstNumbered);
}

// Opens the flyout at the lower left corner of the colour button, with the present colour passed
// in.
void TextStyleWebBulletOptionsPage::PickColour()
{
    FillSwatchFlyout flyout(GetDocument(), 1, 1, 1, 1);
    flyout.Init(UINT(IDC_COLOUR), CRect(0, 0, kFlyoutSide, kFlyoutSide), this, m_pColour.get());
    const QPoint at = m_pColourButton->mapToGlobal(QPoint(0, m_pColourButton->height()));
    // Dismissing the flyout keeps the old colour.
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    // A clone is stored because the flyout is local and ends with this method. A null choice
    // clears the colour, which also disables the tint controls. m_nTint is left alone, so the tint
    // already set applies to the new colour.
    m_pColour.reset(chosen ? chosen->Clone() : nullptr);
    RefreshColour();
    UpdateEnabling();
}

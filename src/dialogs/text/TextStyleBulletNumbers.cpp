/*
 * Edits one single-level numbered list through a set of controls and turns it into paragraph
 * attributes. ReadParaAtts loads the members from a paragraph, Exchange moves them between members
 * and controls in either direction, and WriteParaAtts builds the list from the members alone. The
 * combos stay empty until the first OnSetActive, and until then Exchange does nothing, so an
 * earlier read fills only the members. The start number and the number's glyph delta are not saved
 * by Exchange: their own handlers update them as the user types or picks.
 */
#include "dialogs/text/TextStyleBulletNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

// Format index 1 to 7 in list order.
constexpr int kFormatTable[] = {NumberFormat::Decimal,     NumberFormat::UpperRoman,  NumberFormat::LowerRoman,
                            NumberFormat::UpperLetter, NumberFormat::LowerLetter, NumberFormat::Format7,
                            NumberFormat::Format8};
// Separators() lists these in this order. The first has the same id as IDS_NONE, so that entry
// equals the text IsNoSeparator compares with.
constexpr UINT kSeparatorTexts[] = {3973, 3998, 3999, 4000, 4001, 4002, 4003, 4004};
// The position in this table is the alignment value itself, which is why ReadParaAtts clamps a
// list's alignment to 0 to 2.
constexpr UINT kAlignTexts[] = {3613, 1460, 5106};
// Least text indent given to a paragraph without a list, so that a number at 0 has room before the
// text.
constexpr int kMinimumText = 36000;
constexpr int kNumberGap = 750;
constexpr int kStartLength = 20;
// The format combo shows this number in each format, so upper Roman appears as IV.
constexpr int kSampleNumber = 4;

// An empty string and the text of the "None" entry both mean a bare number, whatever the case of
// the letters.
bool IsNoSeparator(const QString& separator)
{
    return separator.isEmpty() || separator.compare(DialogText(TextStyleBulletNumbers::IDS_NONE), Qt::CaseInsensitive) == 0;
}

} // namespace

TextStyleBulletNumbers::TextStyleBulletNumbers(TextStylesOptionsManagerPage* host)
    : BulletOptionsPage(host, IDD), m_strSeparator(DialogText(IDS_NONE)), m_numberDelta(new CGlyphAttsDelta)
{
}

TextStyleBulletNumbers::~TextStyleBulletNumbers() = default;

// The table starts at index 1, so index 2 reads kFormatTable[1], upper Roman. Anything outside 1
// to 7 gives -1, which the code for the start number replaces by Decimal before it formats or
// parses.
int TextStyleBulletNumbers::FormatOf(int index)
{
    return index >= 1 && index < kFormats ? kFormatTable[index - 1] : -1;
}

// Searches the table linearly. Since 0 is also the index of "None", a numbered list in a format
// the table lacks is shown as "None".
int TextStyleBulletNumbers::IndexOf(int format)
{
    for (int index = 1; index < kFormats; ++index)
        if (kFormatTable[index - 1] == format)
            return index;
    return 0;
}

QStringList TextStyleBulletNumbers::Separators()
{
    QStringList entries;
    for (UINT id : kSeparatorTexts)
        entries << DialogText(id);
    return entries;
}

// Only builds and wires the controls; the combo entries come with the first OnSetActive. Qt emits
// activated and clicked for user actions, not for setCurrentIndex or setChecked, so
// Exchange(false) can fill the controls without triggering a save.
BOOL TextStyleBulletNumbers::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    m_pFormat = new QComboBox(this);
    m_pFormat->setObjectName(QString::number(IDC_FORMAT));
    m_pSeparator = new QComboBox(this);
    m_pSeparator->setObjectName(QString::number(IDC_SEPARATOR));
    m_pStart = new QLineEdit(this);
    m_pStart->setObjectName(QString::number(IDC_START));
    // Arrows only: the start number is shown in its format by the page.
    m_pStartSpin = new VUIUnitSpin(this);
    m_pStartSpin->setObjectName(QString::number(IDC_START_SPIN));
    m_pNumberAt = MakeLengthPair(IDC_NUMBER_AT, IDC_NUMBER_AT_SPIN, m_pNumberAtSpin);
    m_pTabStop = MakeLengthPair(IDC_TAB_STOP, IDC_TAB_STOP_SPIN, m_pTabStopSpin);
    m_pTextIndent = MakeLengthPair(IDC_TEXT_INDENT, IDC_TEXT_INDENT_SPIN, m_pTextIndentSpin);
    grid->addWidget(MakeLabel(QStringLiteral("F&ormat:"), m_pFormat), 0, 0);
    grid->addWidget(m_pFormat, 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("&Separator:"), m_pSeparator), 1, 0);
    grid->addWidget(m_pSeparator, 1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("Start &at:"), m_pStart), 2, 0);
    grid->addLayout(MakePairRow(m_pStart, m_pStartSpin), 2, 1);
    grid->addWidget(MakeLabel(QStringLiteral("&Number at:"), m_pNumberAt), 0, 2);
    grid->addLayout(MakePairRow(m_pNumberAt, m_pNumberAtSpin), 0, 3);
    grid->addWidget(MakeLabel(QStringLiteral("Ta&bstop at:"), m_pTabStop), 1, 2);
    grid->addLayout(MakePairRow(m_pTabStop, m_pTabStopSpin), 1, 3);
    grid->addWidget(MakeLabel(QStringLiteral("&Text indent:"), m_pTextIndent), 2, 2);
    grid->addLayout(MakePairRow(m_pTextIndent, m_pTextIndentSpin), 2, 3);
    m_pFont = new CFontPreviewCombo(this);
    m_pFont->setObjectName(QString::number(IDC_FONT));
    grid->addWidget(m_pFont, 3, 0, 1, 2);
    m_pSize = MakeSizeCombo(IDC_SIZE);
    grid->addWidget(MakeLabel(QStringLiteral("Size:"), m_pSize), 3, 2);
    grid->addWidget(m_pSize, 3, 3);
    m_pColour = new VUIColourButton(this);
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    grid->addWidget(MakeLabel(QStringLiteral("Color:"), m_pColour), 4, 2);
    grid->addWidget(m_pColour, 4, 3);
    m_pRestart = new QCheckBox(QStringLiteral("&Restart numbering:"), this);
    m_pRestart->setObjectName(QString::number(IDC_RESTART));
    grid->addWidget(m_pRestart, 4, 0, 1, 2);
    m_pAlign = new QComboBox(this);
    m_pAlign->setObjectName(QString::number(IDC_ALIGN));
    grid->addWidget(MakeLabel(QStringLiteral("&Align number:"), m_pAlign), 5, 0);
    grid->addWidget(m_pAlign, 5, 1);
    layout->addLayout(grid);
    layout->addWidget(MakePreviewArea());
    layout->addStretch(1);

    connect(m_pFormat, &QComboBox::activated, this, [this] { OnFormatChanged(); });
    for (QComboBox* combo : {m_pSeparator, m_pAlign})
        connect(combo, &QComboBox::activated, this, [this] { Exchange(true); });
    connect(m_pRestart, &QCheckBox::clicked, this, [this] { Exchange(true); });
    // Lengths are taken over when Enter is pressed or the focus leaves the field, not on each key.
    for (VUIUnitEdit* edit : {m_pNumberAt, m_pTabStop, m_pTextIndent})
        connect(edit, &QLineEdit::editingFinished, this, [this] { Exchange(true); });
    for (VUIUnitSpin* spin : {m_pNumberAtSpin, m_pTabStopSpin, m_pTextIndentSpin})
        connect(spin, &VUIUnitSpin::stepped, this, [this] { Exchange(true); });
    // The start is a plain number and not a length, so its arrow buttons call StepStart directly
    // instead of using the stepped signal.
    connect(m_pStartSpin->GetUpButton(), &QToolButton::clicked, this, [this] { StepStart(1); });
    connect(m_pStartSpin->GetDownButton(), &QToolButton::clicked, this, [this] { StepStart(-1); });
    connect(m_pStart, &QLineEdit::textChanged, this, [this](const QString& text) { OnStartTyped(text); });
    connect(m_pFont, &CFontPreviewCombo::fontChosen, this, [this] { OnFontChosen(); });
    // The size goes straight into the number's delta, for a picked entry here and for a typed one
    // below, because Exchange(true) does not read it.
    connect(m_pSize, &QComboBox::activated, this, [this] {
        ReadMarkerSize(m_pSize, *m_numberDelta);
        UpdatePreview();
    });
    if (QLineEdit* edit = m_pSize->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            ReadMarkerSize(m_pSize, *m_numberDelta);
            UpdatePreview();
        });
    connect(m_pColour, &QAbstractButton::clicked, this, [this] {
        if (PickMarkerColour(m_pColour, *m_numberDelta))
            UpdatePreview();
    });
    return TRUE;
}

// Accepts a single-level numbered list whose marker text is empty or equals one of the separator
// entries, ignoring case. With any other text around the number it answers false, and the options
// page does not choose this kind for the list.
bool TextStyleBulletNumbers::HandlesList(const CParaAttsFlat& atts) const
{
    const CListAtts* lists = ListsOf(atts);
    if (!lists || lists->IsMultiLevel())
        return false;
    const CListAtt* first = lists->GetAt(0);
    if (!first || first->GetType() != ParaList::Number)
        return false;
    const QString around = first->GetMarkerText().ToQString();
    if (around.isEmpty())
        return true;
    const QStringList entries = Separators();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const QString& entry) { return entry.compare(around, Qt::CaseInsensitive) == 0; });
}

void TextStyleBulletNumbers::ReadParaAtts(const CParaAttsFlat& atts)
{
    m_bRestart = atts.Get(ParaBool::RestartNumbering);
    m_nTextIndent = atts.Get(ParaInt::LeftIndent);
    // The first indent is relative to the left indent, while the page shows absolute positions:
    // left 36000 with first -36000 puts the number at 0. WriteParaAtts subtracts again.
    m_nNumberAt = atts.Get(ParaInt::LeftIndent) + atts.Get(ParaInt::FirstIndent);
    const CListAtt* list = FirstLevelOf(atts);
    // Without a list the indents may well be 0, so they are raised to usable positions; a left
    // indent of 50000 stays. A paragraph with a list of another type keeps its indents as they
    // are.
    if (!list || list->GetType() == ParaList::None) {
        m_nTextIndent = std::max(m_nTextIndent, kMinimumText);
        m_nNumberAt = std::max(m_nNumberAt, 0);
    }
    if (list && list->GetType() == ParaList::Number) {
        const CString around = list->GetMarkerText();
        m_strSeparator = around.IsEmpty() ? CString(DialogText(IDS_NONE)) : around;
        m_nFormat = IndexOf(list->GetNumberFormat());
        // A start below 1 becomes 1, which is also the lowest value the arrows reach.
        m_nStart = std::max(list->GetStartNumber(), 1);
        m_nAlignment = std::clamp(list->GetAlignment(), 0, 2);
        // The page works on its own copy, so later font, size and colour choices do not change the
        // delta held by the paragraph's list.
        m_numberDelta = Kernel::CPtr<CGlyphAttsDelta>(list->GetGlyphAttsDelta() ? new CGlyphAttsDelta(*list->GetGlyphAttsDelta()) : new CGlyphAttsDelta);
        // The list's tab position counts from the text indent: indent 36000 with tab position 0 is
        // shown as a tab stop at 36000.
        m_nTabStop = m_nTextIndent + list->GetTabPosition();
    } else {
        m_nFormat = 0;
        m_numberDelta = Kernel::CPtr<CGlyphAttsDelta>(new CGlyphAttsDelta);
        m_strSeparator = CString(DialogText(IDS_NONE));
        m_nAlignment = 0;
        m_nTabStop = m_nTextIndent;
    }
    if (m_bListsFilled)
        Exchange(false);
}

void TextStyleBulletNumbers::WriteParaAtts(CParaAttsFlat& atts)
{
    if (m_nFormat == 0) {
        WriteNoList(atts);
        atts.Set(ParaInt::ListLevel, 0);
        return;
    }
    const QString separator = m_strSeparator.ToQString();
    // The part with empty text and 0 stands for the number, while literal text carries -1. A
    // separator of two characters goes around the number, so "()" gives "(", number, ")"; a single
    // ")" follows it. Characters after the second are not used.
    const CListAtt::MarkerPart number{CString(), 0};
    std::vector<CListAtt::MarkerPart> marker;
    if (IsNoSeparator(separator))
        marker = {number};
    else if (separator.size() >= 2)
        marker = {{CString(separator.left(1)), -1}, number, {CString(separator.mid(1, 1)), -1}};
    else
        marker = {number, {CString(separator), -1}};
    CListAtt list(ParaList::Number);
    list.SetMarker(std::move(marker));
    list.SetNumberFormat(FormatOf(m_nFormat));
    list.SetAlignment(m_nAlignment);
    // Back from absolute to relative positions: number at 0, tab stop at 36000 and text at 36000
    // give a first indent of -36000 and a tab position of 0.
    list.SetFirstIndent(m_nNumberAt - m_nTextIndent);
    list.SetTabPosition(m_nTabStop - m_nTextIndent);
    list.SetLeftIndent(m_nTextIndent);
    list.SetNumberGap(kNumberGap);
    if (!m_numberDelta->IsEmpty())
        list.SetGlyphAttsDelta(m_numberDelta.get());
    list.SetStartNumber(m_nStart);
    auto* lists = new CListAtts;
    lists->SetAt(0, &list);
    atts.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(lists));
    atts.Set(ParaBool::RestartNumbering, m_bRestart);
    // The paragraph repeats the list's indents because ReadParaAtts takes the number and text
    // positions from the paragraph, and only the tab from the list.
    atts.Set(ParaInt::FirstIndent, list.GetFirstIndent());
    atts.Set(ParaInt::LeftIndent, list.GetLeftIndent());
    atts.Set(ParaInt::ListLevel, 0);
}

BOOL TextStyleBulletNumbers::OnSetActive()
{
    // The entries are added once. The flag has to be set before the Exchange calls below, which
    // return at once without it.
    if (!m_bListsFilled) {
        for (UINT id : kAlignTexts)
            m_pAlign->addItem(DialogText(id));
        m_pStart->setMaxLength(kStartLength);
        m_pSeparator->addItems(Separators());
        m_pFormat->addItem(DialogText(IDS_NONE));
        for (int format : kFormatTable)
            m_pFormat->addItem(CNumberFormatter::Get(format, kSampleNumber).ToQString());
        m_bListsFilled = true;
    }
    m_pColour->SetFlat(true);
    // The first call shows the members; the second reads the controls back, so that both agree,
    // and refreshes the preview.
    Exchange(false);
    Exchange(true);
    return TRUE;
}

void TextStyleBulletNumbers::Exchange(bool save)
{
    if (!m_bListsFilled)
        return;
    if (save) {
        m_nFormat = std::max(m_pFormat->currentIndex(), 0);
        m_nAlignment = std::max(m_pAlign->currentIndex(), 0);
        // A separator that is not among the entries leaves the combo at -1. The member then keeps
        // its text, so saving does not lose it.
        if (m_pSeparator->currentIndex() >= 0)
            m_strSeparator = CString(m_pSeparator->currentText());
        m_bRestart = m_pRestart->isChecked();
        ReadLength(m_pNumberAt, m_nNumberAt);
        ReadLength(m_pTabStop, m_nTabStop);
        ReadLength(m_pTextIndent, m_nTextIndent);
        UpdatePreview();
        return;
    }
    m_pFormat->setCurrentIndex(m_nFormat);
    m_pAlign->setCurrentIndex(m_nAlignment);
    m_pSeparator->setCurrentIndex(m_pSeparator->findText(m_strSeparator.ToQString(), Qt::MatchExactly));
    m_pRestart->setChecked(m_bRestart);
    SetUnitValue(m_pNumberAt, m_nNumberAt, true);
    SetUnitValue(m_pTabStop, m_nTabStop, true);
    SetUnitValue(m_pTextIndent, m_nTextIndent, true);
    CAttValue face;
    {
        // Signals are blocked so that showing the list's font does not count as a choice and run
        // OnFontChosen. The index is -1 when the delta names no font or the combo does not have
        // it.
        const QSignalBlocker quiet(m_pFont);
        m_pFont->setCurrentIndex(m_numberDelta->Get(CAttKey(GlyphString::FontName), face)
                                     ? m_pFont->findText(face.GetString().ToQString(), Qt::MatchFixedString)
                                     : -1);
    }
    ShowMarkerSize(m_pSize, *m_numberDelta);
    ShowMarkerColour(m_pColour, *m_numberDelta);
    ShowStart();
    EnableByFormat();
}

void TextStyleBulletNumbers::ShowStart()
{
    // Showing the start is no typing of the user's.
    m_bShowingStart = true;
    // Format "None" has no number format of its own, so the start is shown as a decimal.
    const int format = FormatOf(m_nFormat);
    m_pStart->setText(CNumberFormatter::Get(format < 0 ? int(NumberFormat::Decimal) : format, m_nStart).ToQString());
    m_bShowingStart = false;
}

// Text that does not parse in the chosen format, or that gives more than 32767, leaves the last
// accepted number in m_nStart; the field keeps what was typed.
void TextStyleBulletNumbers::OnStartTyped(const QString& text)
{
    if (m_bShowingStart)
        return;
    const int format = FormatOf(m_nFormat);
    int number = 0;
    if (CNumberFormatter::Parse(format < 0 ? int(NumberFormat::Decimal) : format, CString(text), number) &&
        number <= kMaximumStart)
        m_nStart = number;
}

void TextStyleBulletNumbers::StepStart(int direction)
{
    // Stepping stops at the ends: down from 1 stays at 1, up from 32767 stays at 32767.
    m_nStart = std::clamp(m_nStart + direction, 1, int(kMaximumStart));
    ShowStart();
    Exchange(true);
}

void TextStyleBulletNumbers::OnFormatChanged()
{
    // The new format has to reach m_nFormat before ShowStart, which rewrites the same number in
    // it: 4 turns into IV when decimal gives way to upper Roman.
    Exchange(true);
    ShowStart();
    EnableByFormat();
    Exchange(true);
}

void TextStyleBulletNumbers::OnFontChosen()
{
    const CString face(m_pFont->currentIndex() >= 0 ? m_pFont->currentText() : QString());
    VCFont font;
    // Name, character set and pitch are taken together from the installed font, so the delta does
    // not mix values of two fonts. An empty or unknown name leaves it unchanged.
    if (!face.IsEmpty() && VCInstalledFonts::Find(face, font)) {
        const LOGFONT& log = font.GetLogFont();
        m_numberDelta->Add(GlyphString::FontName, font.GetFaceName());
        m_numberDelta->Add(GlyphInt::CharSet, int(log.lfCharSet));
        m_numberDelta->Add(GlyphInt::PitchAndFamily, int(log.lfPitchAndFamily));
    }
    Exchange(true);
}

// With "None" chosen these controls have no number to act on. The format combo is left out of the
// list, as it is the way back to a numbered list.
void TextStyleBulletNumbers::EnableByFormat()
{
    const bool numbered = m_nFormat != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{m_pSeparator, m_pStart, m_pStartSpin, m_pNumberAt,
                                                            m_pNumberAtSpin, m_pTabStop, m_pTabStopSpin,
                                                            m_pTextIndent, m_pTextIndentSpin, m_pFont, m_pRestart,
                                                            m_pAlign})
        control->setEnabled(numbered);
}

/*
 * Shows the numbering and placement settings of one note kind and copies them between the controls
 * and the sheet's attribute set. OnInitDialog builds the controls, OnSetActive fills them and
 * OnKillActive stores them, so edits reach the set when the page is left through OnKillActive. The
 * mark text is kept by the sheet, and the custom format, symbol face and symbol code in
 * process-wide state, so both kinds of page share them. The buttons open further dialogs, and the
 * style ones change the document directly.
 */
#include "dialogs/objects/FootnotesPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

#include "commands/CmdTransaction.h"
#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/objects/FootnoteSeparatorsDlg.h"
#include "dialogs/objects/FootnotesSheet.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/cmds/CCmdModifyStyle.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogText.h"

using namespace Story;

namespace {

const char16_t kCustomFormatValue[] = u"Custom Number Format";

// The formats listed, in order; the custom format's text comes last.
constexpr int kListedFormats[] = {NumberFormat::Decimal,     NumberFormat::UpperRoman,  NumberFormat::LowerRoman,
                                  NumberFormat::UpperLetter, NumberFormat::LowerLetter, NumberFormat::Format5,
                                  NumberFormat::Format7,     NumberFormat::Format8};

// Shared by the pages of both kinds and kept from one sheet to the next. Until loaded is set,
// customFormat holds nothing worth writing back to the registry.
struct SharedState
{
    bool loaded = false;
    CString customFormat;
    CString symbolFace;
    char32_t symbolCode = 0;
};

SharedState& Shared()
{
    static SharedState state;
    return state;
}

void LoadCustomFormat()
{
    SharedState& state = Shared();
    if (state.loaded)
        return;
    // Set before the read, so the registry is read once until ResetSharedState clears the flag.
    // Without a user registry the format is the resource string.
    state.loaded = true;
    const CString fallback = LoadResString(FootnotesPage::IDS_CUSTOM_FORMAT);
    const VCRegistry* user = VCAppRegistry::User();
    state.customFormat = user ? user->GetString(CString(), CString(kCustomFormatValue), fallback) : fallback;
}

} // namespace

FootnotesPage::FootnotesPage(FootnotesSheet* sheet, int type)
    : CPropertyPage(IDD, type == Note::Endnote ? IDS_ENDNOTES : IDS_FOOTNOTES), m_pSheet(sheet), m_nType(type)
{
    setObjectName(QString::number(IDD));
}

FootnotesPage::~FootnotesPage()
{
    SharedState& state = Shared();
    // If nothing was loaded, nothing is written, which keeps an empty format from replacing the
    // stored one.
    if (state.loaded)
        if (VCRegistry* user = VCAppRegistry::User())
            user->Set(CString(), CString(kCustomFormatValue), state.customFormat);
}

CNoteAtts& FootnotesPage::GetNoteAtts() const
{
    return m_pSheet->GetEditedNoteAtts(m_nType);
}

// The indexes follow the order in which OnInitDialog fills the restart box: story, page, frame,
// column. An index of -1, which a box without a selection gives, falls back to story.
int FootnotesPage::RestartOfIndex(int index)
{
    switch (index) {
    case 0:
        return NoteRestart::Story;
    case 1:
        return ToRestart(Break::Page);
    case 2:
        return ToRestart(Break::Frame);
    case 3:
        return ToRestart(Break::Column);
    default:
        return NoteRestart::Story;
    }
}

// Searches RestartOfIndex rather than holding a second table, so the two directions can't drift
// apart. The 4 is the number of entries in the restart box.
int FootnotesPage::IndexOfRestart(int restart)
{
    for (int index = 0; index < 4; ++index)
        if (RestartOfIndex(index) == restart)
            return index;
    return 0;
}

CString FootnotesPage::GetRememberedCustomFormat()
{
    LoadCustomFormat();
    return Shared().customFormat;
}

void FootnotesPage::ResetSharedState()
{
    // Clearing loaded as well makes the next LoadCustomFormat read the registry again.
    Shared() = SharedState();
}

BOOL FootnotesPage::OnInitDialog()
{
    LoadCustomFormat();
    const CNoteAtts& atts = GetNoteAtts();
    // The set's own custom format takes the place of the remembered one before FillFormats puts it
    // into the list.
    if (atts.GetNumberFormat() == NumberFormat::Custom)
        Shared().customFormat = atts.GetCustomFormat();

    auto* grid = new QGridLayout(this);
    auto named = [](QWidget* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    int row = 0;
    m_pMarkLabel = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Custom &mark:"), this), IDC_MARK_LABEL));
    m_pMark = static_cast<QLineEdit*>(named(new QLineEdit(this), IDC_MARK));
    m_pMarkLabel->setBuddy(m_pMark);
    m_pSymbol = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("S&ymbol..."), this), IDC_SYMBOL));
    grid->addWidget(m_pMarkLabel, row, 0);
    grid->addWidget(m_pMark, row, 1);
    grid->addWidget(m_pSymbol, row++, 2);

    m_pFormat = static_cast<QComboBox*>(named(new QComboBox(this), IDC_FORMAT));
    m_pFormat->setEditable(true);
    // Typed text must not become a new entry on Enter, since the last entry is reserved for the
    // custom format.
    m_pFormat->setInsertPolicy(QComboBox::NoInsert);
    auto* formatLabel = new QLabel(QStringLiteral("Number &format:"), this);
    formatLabel->setBuddy(m_pFormat);
    grid->addWidget(formatLabel, row, 0);
    grid->addWidget(m_pFormat, row++, 1, 1, 2);

    m_pStart = static_cast<QSpinBox*>(named(new QSpinBox(this), IDC_START));
    // A QSpinBox stops at 99 by default, which would clamp a larger start number.
    m_pStart->setRange(0, std::numeric_limits<int>::max());
    auto* startLabel = new QLabel(QStringLiteral("S&tart at:"), this);
    startLabel->setBuddy(m_pStart);
    grid->addWidget(startLabel, row, 0);
    grid->addWidget(m_pStart, row++, 1, 1, 2);

    m_pRestart = static_cast<QComboBox*>(named(new QComboBox(this), IDC_RESTART));
    // The string ids run down from 3987 to 3984, giving index 0 for story and index 3 for column,
    // as RestartOfIndex expects.
    for (UINT id = IDS_RESTART_STORY; id >= IDS_RESTART_COLUMN; --id)
        m_pRestart->addItem(DialogText(id));
    auto* restartLabel = new QLabel(QStringLiteral("&Restart each:"), this);
    restartLabel->setBuddy(m_pRestart);
    grid->addWidget(restartLabel, row, 0);
    grid->addWidget(m_pRestart, row++, 1, 1, 2);

    m_pPosition = static_cast<QComboBox*>(named(new QComboBox(this), IDC_POSITION));
    // The entry order matters: DoDataExchange stores index + 1 as the position, so bottom of
    // column is 1 and end of story is 2.
    m_pPosition->addItem(DialogText(IDS_BOTTOM_OF_COLUMN));
    m_pPosition->addItem(DialogText(IDS_END_OF_STORY));
    auto* positionLabel = new QLabel(QStringLiteral("&Position:"), this);
    positionLabel->setBuddy(m_pPosition);
    grid->addWidget(positionLabel, row, 0);
    grid->addWidget(m_pPosition, row++, 1, 1, 2);

    auto* separators =
        static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Se&parators..."), this), IDC_SEPARATORS));
    auto* firstStyle =
        static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("M&ark Style..."), this), IDC_FIRST_STYLE));
    auto* secondStyle =
        static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("&Note Style..."), this), IDC_SECOND_STYLE));
    grid->addWidget(separators, row, 0);
    grid->addWidget(firstStyle, row, 1);
    grid->addWidget(secondStyle, row++, 2);
    grid->setRowStretch(row, 1);

    connect(separators, &QPushButton::clicked, this, [this] { OnSeparators(); });
    connect(firstStyle, &QPushButton::clicked, this, [this] { OnNoteStyle(0); });
    connect(secondStyle, &QPushButton::clicked, this, [this] { OnNoteStyle(1); });
    connect(m_pSymbol, &QPushButton::clicked, this, [this] { OnSymbol(); });

    FillFormats();
    if (!m_pSheet->CanEditCustomMark()) {
        m_pMarkLabel->setEnabled(false);
        m_pMark->setEnabled(false);
        m_pSymbol->setEnabled(false);
    }
    const bool canStyle = m_pSheet->GetDocument() && m_pSheet->GetRoot();
    firstStyle->setEnabled(canStyle);
    secondStyle->setEnabled(canStyle);
    return TRUE;
}

void FootnotesPage::FillFormats()
{
    m_pFormat->clear();
    for (int format : kListedFormats)
        m_pFormat->addItem(CNumberFormatter::ToString(format, kFormatNameCount).ToQString());
    // Kept last, because DoDataExchange rewrites the entry at count() - 1 when a custom format is
    // typed.
    m_pFormat->addItem(Shared().customFormat.ToQString());
}

BOOL FootnotesPage::OnSetActive()
{
    // Refilling on activation makes a mark typed on the other page show up here.
    DoDataExchange(false);
    return CPropertyPage::OnSetActive();
}

BOOL FootnotesPage::OnKillActive()
{
    DoDataExchange(true);
    return CPropertyPage::OnKillActive();
}

void FootnotesPage::DoDataExchange(bool save)
{
    // Before OnInitDialog there are no controls to read or fill.
    if (!m_pFormat)
        return;
    CNoteAtts& atts = GetNoteAtts();
    if (save) {
        m_pSheet->GetMarkText() = CString(m_pMark->text());
        const CString text(m_pFormat->currentText());
        const int format = CNumberFormatter::FromString(text, kFormatNameCount);
        atts.SetNumberFormat(format);
        // Text that FromString reports as Custom is kept as typed in three places: the shared
        // state, the set and the last list entry.
        if (format == NumberFormat::Custom) {
            Shared().customFormat = text;
            atts.SetCustomFormat(text);
            m_pFormat->setItemText(m_pFormat->count() - 1, text.ToQString());
        }
        atts.SetStartNumber(m_pStart->value());
        atts.SetRestart(RestartOfIndex(m_pRestart->currentIndex()));
        atts.SetPosition(m_pPosition->currentIndex() + 1);
        return;
    }
    m_pMark->setText(m_pSheet->GetMarkText().ToQString());
    const QString value = atts.GetNumberFormat() == NumberFormat::Custom
                              ? atts.GetCustomFormat().ToQString()
                              : CNumberFormatter::ToString(atts.GetNumberFormat(), kFormatNameCount).ToQString();
    const int found = m_pFormat->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A format outside the list, such as a custom one that differs from this page's last entry, is
    // shown as edit text.
    if (found >= 0)
        m_pFormat->setCurrentIndex(found);
    else
        m_pFormat->setEditText(value);
    m_pStart->setValue(atts.GetStartNumber());
    m_pRestart->setCurrentIndex(IndexOfRestart(atts.GetRestart()));
    m_pPosition->setCurrentIndex(atts.GetPosition() - 1);
}

void FootnotesPage::OnSeparators()
{
    FootnoteSeparatorsDlg dialog(m_pSheet, m_nType, this);
    dialog.DoModal();
}

// Edits one of the two text styles of this note kind: 0 is the mark's, 1 the note's. Unlike the
// settings on this page, an accepted change runs on the document at once, in a transaction of its
// own.
void FootnotesPage::OnNoteStyle(int index)
{
    DornelDoc* document = m_pSheet->GetDocument();
    CRoot* root = m_pSheet->GetRoot();
    CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (!document || !sheet)
        return;
    // Comes before the lookup, so that a note style not yet in the sheet can be found; a null
    // result still ends the method quietly.
    sheet->EnsureNoteStyleExists(m_nType);
    const CString name = GetNoteAtts().GetStyleName(index);
    const CStyle* style = sheet->Get(name);
    if (!style)
        return;
    // The dialog works from a clone, so the style in the sheet stays as it is until the command
    // runs.
    const Kernel::CPtr<const CStyle> old(style->Clone().get());
    TextStyleOptionsManager dialog(document, 0, TextStyleOptionsManager::NoteStyle, old->IsPara(), this);
    dialog.SetStyle(old.get());
    if (dialog.DoModal() != IDOK)
        return;
    const Kernel::CPtr<CStyle> made = dialog.MakeStyle();
    const std::unique_ptr<CSelection> target = root->NewRootSelection();
    CmdTransaction transaction(document, LoadResString(IDS_MODIFY_TEXT_STYLES));
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdModifyStyle(name, *made, root)), target.get());
    transaction.FastUpdate();
}

void FootnotesPage::OnSymbol()
{
    SharedState& state = Shared();
    // The first use takes the font that the style sheet resolves from the note and mark styles.
    // Later uses keep the stored face, for either kind of note.
    if (state.symbolFace.IsEmpty())
        if (CRoot* root = m_pSheet->GetRoot(); root && root->GetStyleSheet()) {
            const CNoteAtts& atts = GetNoteAtts();
            state.symbolFace = root->GetStyleSheet()
                                   ->ResolveGlyphAtts(atts.GetStyleName(1), atts.GetStyleName(0))
                                   ->Get(GlyphString::FontName);
        }
    InsertSymbolDlg chooser(this);
    chooser.SetPresetFace(state.symbolFace);
    if (state.symbolCode)
        chooser.SetPresetChar(char16_t(state.symbolCode));
    if (chooser.DoModal() != IDOK)
        return;
    const InsertSymbol& chosen = chooser.GetChosenSymbol();
    state.symbolFace = chosen.m_strFaceName;
    state.symbolCode = chosen.m_character;
    if (chosen.m_character) {
        const char32_t code = chosen.m_character;
        // Inserts at the cursor and replaces selected text. The sheet sees the new mark when
        // DoDataExchange next saves.
        m_pMark->insert(QString::fromUcs4(&code, 1));
    }
    m_pMark->setFocus();
}

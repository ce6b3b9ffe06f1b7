/*
 * Edits the character formatting of a cell style as a delta, in which an absent attribute means
 * "not specified". OnInitDialog builds and connects the controls, and OnSetActive fills them from
 * the delta. From then on each handler writes its own attributes into m_glyphAtts and redraws the
 * preview, so the delta and not the controls is the page's state. The face also decides which
 * styles are listed, so a change of face goes through RefreshSizesAndStyles. The font filter is a
 * file-wide value shared by the pages.
 */
#include "tables/ui/TableFontPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "dialogs/text/GlyphColourControls.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "ui/previews/StoryPreviewChar.h"

using namespace Story;

namespace {

enum : UINT
{
    IDS_ARIAL = 1237,
    IDS_FAVOURITE_LIST = 3989,
    IDS_NONE = 2547,
    IDS_SUBSCRIPT = 2571,
    IDS_SUPERSCRIPT = 2572,
    IDS_SMALL_CAPS = 2553,
    IDS_ALL_CAPS = 2541,
    IDS_SINGLE = 2558,
    IDS_REGULAR = 65049,
    IDS_BOLD = 65050,
    IDS_ITALIC = 65051,
    IDS_BOLD_ITALIC = 65052,
};

// In the order of TableFontPage::Filter, because the list's row is used directly as the filter
// value.
constexpr UINT kFilterTexts[] = {2582, 2397, 6842, 2589, 2585, 2587};

// On the same scale as the stored Size attribute, since both are handed to the size combo
// unconverted.
constexpr int kStandardSizes[] = {1000,  2000,  4000,   6000,   7000,   8000,  9000,  10000,
                                  10500, 11000, 12000,  13000,  14000,  18000, 24000, 30000,
                                  36000, 72000, 120000, 160000, 200000, 250000};
constexpr int kMaximumSize = 2000000;

// The style list's positions: weight and italic.
struct StyleEntry
{
    UINT text;
    int weight;
    bool italic;
};
// The position is 1 for bold plus 2 for italic, so bold italic is 1 + 2 = 3. RefreshSizesAndStyles
// computes this index, and the style list keeps it as item data, so the order must not change.
constexpr StyleEntry kStyles[] = {
    {IDS_REGULAR, 400, false}, {IDS_BOLD, 700, false}, {IDS_ITALIC, 400, true}, {IDS_BOLD_ITALIC, 700, true}};

// Outlives the single page, so a page opened later starts with the filter chosen last.
int g_nFilter = TableFontPage::AllFonts;

bool GetValue(const CGlyphAttsDelta& delta, CAttKey key, CAttValue& value)
{
    return delta.Get(key, value);
}

// Returns false and leaves value untouched when the delta lacks the attribute, so callers preset
// the default they want.
bool GetInt(const CGlyphAttsDelta& delta, GlyphInt::Type type, int& value)
{
    CAttValue v;
    if (!GetValue(delta, CAttKey(type), v))
        return false;
    value = v.GetInt();
    return true;
}

bool GetBool(const CGlyphAttsDelta& delta, GlyphBool::Type type, bool& value)
{
    CAttValue v;
    if (!GetValue(delta, CAttKey(type), v))
        return false;
    value = v.GetBool();
    return true;
}

QComboBox* MakeList(QWidget* parent, UINT id, std::initializer_list<UINT> texts)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    for (UINT text : texts)
        list->addItem(DialogText(text));
    return list;
}

// Which of the four styles the face has faces for; an unknown face offers all.
void OfferedStyles(const CString& face, bool offered[4])
{
    VCFont font;
    if (!VCInstalledFonts::FindWithWeights(face, font) || font.GetNumNativeWeights() == 0) {
        std::fill(offered, offered + 4, true);
        return;
    }
    bool regular = false, bold = false, italic = false;
    // Sorts the native faces into upright and slanted, light and heavy, with 600 as the first
    // heavy weight. A slanted heavy face sets no flag.
    for (int i = 0; i < font.GetNumNativeWeights(); ++i) {
        int weight = 0;
        bool slanted = false;
        font.GetNativeWeight(i, weight, slanted);
        if (!slanted && weight < 600)
            regular = true;
        else if (!slanted)
            bold = true;
        else if (weight < 600)
            italic = true;
    }
    // A style is also offered when a lighter or upright face can stand in for it. A face with just
    // an upright 400 offers all four; one with just an upright 700 offers bold and bold italic.
    offered[0] = regular;
    offered[1] = regular || bold;
    offered[2] = regular || italic;
    offered[3] = regular || bold || italic;
}

} // namespace

// Both deltas start out empty rather than null, so the handlers can dereference them even if no
// setter was called. The controls stay null until OnInitDialog.
TableFontPage::TableFontPage(DornelDoc* document)
    : CPropertyPage(IDD, IDD), m_pDocument(document), m_glyphAtts(new CGlyphAttsDelta),
      m_paraAtts(new CParaAttsDelta)
{
    setObjectName(QString::number(IDD));
}

TableFontPage::~TableFontPage() = default;

int TableFontPage::GetFontFilter()
{
    return g_nFilter;
}

// Just stores the value; a page picks it up when OnInitDialog calls ApplyFilter.
void TableFontPage::SetFontFilter(int filter)
{
    g_nFilter = filter;
}

// Copies the caller's delta, so edits on the page don't reach it; null becomes an empty delta with
// nothing specified.
void TableFontPage::SetGlyphAtts(const CGlyphAttsDelta* atts)
{
    m_glyphAtts = Kernel::CPtr<CGlyphAttsDelta>(atts ? new CGlyphAttsDelta(*atts) : new CGlyphAttsDelta);
}

void TableFontPage::SetParaAtts(const CParaAttsDelta* atts)
{
    m_paraAtts = Kernel::CPtr<CParaAttsDelta>(atts ? new CParaAttsDelta(*atts) : new CParaAttsDelta);
}

void TableFontPage::SetVAlign(int align)
{
    m_nVAlign = align;
    m_bHasVAlign = true;
}

// Leaves align untouched and returns false if SetVAlign was never called, so "not specified"
// survives the round trip.
bool TableFontPage::GetVAlign(int& align) const
{
    if (m_bHasVAlign)
        align = m_nVAlign;
    return m_bHasVAlign;
}

// Builds the controls, gives them their neutral values and connects the signals last, so that this
// first filling doesn't run the handlers and write into the delta.
BOOL TableFontPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_pFace = new CFontPreviewCombo(this);
    m_pFace->setObjectName(QString::number(IDC_FACE));
    m_pFace->setEditable(true);
    m_pFace->setInsertPolicy(QComboBox::NoInsert);
    m_pFilter = new QComboBox(this);
    m_pFilter->setObjectName(QString::number(IDC_FILTER));
    for (UINT text : kFilterTexts)
        m_pFilter->addItem(DialogText(text));
    m_pSize = new VUIUnitCombo(this);
    m_pSize->setObjectName(QString::number(IDC_SIZE));
    m_pSize->setEditable(true);
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(QString::number(IDC_STYLE));
    m_pPosition = MakeList(this, IDC_POSITION, {IDS_NONE, IDS_SUBSCRIPT, IDS_SUPERSCRIPT});
    m_pUppercase = MakeList(this, IDC_UPPERCASE, {IDS_NONE, IDS_SMALL_CAPS, IDS_ALL_CAPS});
    m_pStrike = MakeList(this, IDC_STRIKE, {IDS_NONE, IDS_SINGLE});
    m_pUnderline = new QCheckBox(DialogText(IDC_UNDERLINE), this);
    m_pUnderline->setObjectName(QString::number(IDC_UNDERLINE));
    // The third state stands for an underline attribute missing from the delta.
    m_pUnderline->setTristate(true);
    m_pText = new VUIColourButton(this);
    m_pText->setObjectName(QString::number(IDC_TEXT_COLOUR));
    m_pTextTint = new CTintComboCtrl(this);
    m_pTextTint->setObjectName(QString::number(IDC_TEXT_TINT));
    m_pHighlight = new VUIColourButton(this);
    m_pHighlight->setObjectName(QString::number(IDC_HIGHLIGHT));
    m_pHighlightTint = new CTintComboCtrl(this);
    m_pHighlightTint->setObjectName(QString::number(IDC_HIGHLIGHT_TINT));

    // Takes two grid rows, the label on row and the control on row + 1. Position, placed at 3,
    // thus fills rows 3 and 4, which is why the underline box goes on row 5.
    auto labelled = [&](const QString& text, QWidget* control, int row, int column) {
        auto* label = new QLabel(text, this);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row + 1, column);
    };
    labelled(QStringLiteral("&Font:"), m_pFace, 0, 0);
    grid->addWidget(m_pFilter, 2, 0);
    labelled(QStringLiteral("Si&ze:"), m_pSize, 0, 1);
    labelled(QStringLiteral("St&yle:"), m_pStyle, 0, 2);
    labelled(QStringLiteral("&Position:"), m_pPosition, 3, 0);
    labelled(QStringLiteral("&Uppercase:"), m_pUppercase, 3, 1);
    labelled(QStringLiteral("Stri&kethrough:"), m_pStrike, 3, 2);
    grid->addWidget(m_pUnderline, 5, 0);
    grid->addWidget(new QLabel(DialogText(IDC_TEXT_COLOUR), this), 6, 0);
    grid->addWidget(m_pText, 6, 1);
    grid->addWidget(m_pTextTint, 6, 2);
    grid->addWidget(new QLabel(DialogText(IDC_HIGHLIGHT), this), 7, 0);
    grid->addWidget(m_pHighlight, 7, 1);
    grid->addWidget(m_pHighlightTint, 7, 2);
    layout->addLayout(grid);
    m_pPreview = new StoryPreviewChar(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(120, 40);
    layout->addWidget(m_pPreview);
    layout->addStretch(1);

    m_pSize->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(kMaximumSize, VCUnit::DocumentUnits),
                        VCUnit(1000, VCUnit::DocumentUnits), VCUnit(1.0, VCUnit::Points));
    m_pSize->EnableUnits();
    m_pTextTint->SetTint(0);
    m_pHighlightTint->SetTint(0);
    ApplyFilter(g_nFilter);

    connect(m_pFace, &CFontPreviewCombo::fontChosen, this, [this] { OnFaceChosen(); });
    connect(m_pFace, &QComboBox::editTextChanged, this, [this](const QString& text) { OnFaceTyped(text); });
    // The lists use activated, which Qt sends for a user's choice and not for setCurrentIndex, so
    // showing the delta's values can't write them back.
    connect(m_pFilter, &QComboBox::activated, this, [this](int index) { OnFilterChosen(index); });
    connect(m_pSize, &QComboBox::activated, this, [this] { OnSizeChanged(); });
    // A typed size takes effect when editing ends, not at each keystroke; a pick from the list
    // arrives through activated.
    if (QLineEdit* edit = m_pSize->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, [this] { OnSizeChanged(); });
    connect(m_pStyle, &QComboBox::activated, this, [this] { OnStyleChanged(); });
    connect(m_pPosition, &QComboBox::activated, this, [this] { OnPositionChanged(); });
    connect(m_pUppercase, &QComboBox::activated, this, [this] { OnUppercaseChanged(); });
    connect(m_pStrike, &QComboBox::activated, this, [this] { OnStrikeChanged(); });
    // Uses clicked because setCheckState doesn't send it, so the handler can set the box without
    // calling itself.
    connect(m_pUnderline, &QCheckBox::clicked, this, [this] { OnUnderlineClicked(); });
    connect(m_pText, &QAbstractButton::clicked, this, [this] { PickColour(false); });
    connect(m_pHighlight, &QAbstractButton::clicked, this, [this] { PickColour(true); });
    connect(m_pTextTint, &CTintComboCtrl::tintChanged, this, [this] {
        StoreColour(false);
        DrawPreview();
    });
    connect(m_pHighlightTint, &CTintComboCtrl::tintChanged, this, [this] {
        StoreColour(true);
        DrawPreview();
    });
    return TRUE;
}

BOOL TableFontPage::OnSetActive()
{
    // The face list is null until OnInitDialog has run, and then there is nothing to fill yet.
    if (!m_pFace)
        return TRUE;
    // Initialised once, and only when the document has a story root. DrawPreview relies on this
    // flag to reach the document and its root without further checks.
    if (!m_bPreviewReady && m_pDocument && m_pDocument->GetStoryRoot()) {
        m_pPreview->Init(m_pDocument->GetStoryRoot());
        m_bPreviewReady = true;
    }
    // Brings all controls in line with the delta. The face comes first, as it may have to switch
    // the filter.
    SelectFace();
    RefreshSizesAndStyles();
    ShowLists();
    ShowColour(false);
    ShowColour(true);
    DrawPreview();
    return TRUE;
}

// Drops the previous restriction, sets the new one and refills the face list. The filter becomes
// the shared one, and the selected face is left for the caller to restore through SelectFace.
void TableFontPage::ApplyFilter(int filter)
{
    g_nFilter = filter;
    m_pFace->ClearRestrictions();
    switch (filter) {
    case Favourites:
        if (const VCFontCollection* favourites =
                VCFontCollections::Instance().GetFontCollection(LoadResString(IDS_FAVOURITE_LIST))) {
            std::vector<CString> names;
            for (const VCFont& font : favourites->GetFonts())
                names.push_back(font.GetFaceName());
            m_pFace->SetCollection(std::move(names), true);
        }
        m_pFace->SetRestriction(CFontPreviewCombo::Collection, true);
        break;
    case WebSafe:
        m_pFace->SetRestriction(CFontPreviewCombo::WebSafe, true);
        break;
    case Type1:
        m_pFace->SetRestriction(CFontPreviewCombo::Type1, true);
        break;
    case Monospaced:
        m_pFace->SetRestriction(CFontPreviewCombo::Monospaced, true);
        break;
    case Symbol:
        m_pFace->SetRestriction(CFontPreviewCombo::Symbol, true);
        break;
    default:
        break;
    }
    // Refilling can change the edit text, which would otherwise reach OnFaceTyped and be stored as
    // if the user had typed it.
    const QSignalBlocker quiet(m_pFace);
    m_pFace->Refill();
    m_pFilter->setCurrentIndex(filter);
}

void TableFontPage::OnFilterChosen(int filter)
{
    // Ignores rows outside the enum, such as -1, and a repeated choice, which would refill the
    // list for nothing.
    if (filter < AllFonts || filter > Symbol || filter == g_nFilter)
        return;
    ApplyFilter(filter);
    SelectFace();
}

// Shows the delta's face without storing anything. No face gives an empty box. A face hidden by
// the current filter switches the shared filter back to AllFonts, and one that still isn't found
// is shown as plain text.
void TableFontPage::SelectFace()
{
    // ApplyFilter sets a blocker of its own on the same list; when that ends it restores the
    // blocked state found here, so signals stay off to the end of this method.
    const QSignalBlocker quiet(m_pFace);
    CAttValue value;
    if (!GetValue(*m_glyphAtts, CAttKey(GlyphString::FontName), value)) {
        m_pFace->setCurrentIndex(-1);
        m_pFace->setEditText(QString());
        return;
    }
    const QString face = value.GetString().ToQString();
    int index = m_pFace->findText(face, Qt::MatchFixedString);
    if (index < 0 && g_nFilter != AllFonts) {
        ApplyFilter(AllFonts);
        index = m_pFace->findText(face, Qt::MatchFixedString);
    }
    m_pFace->setCurrentIndex(index);
    if (index < 0)
        m_pFace->setEditText(face);
}

// Rebuilds the two lists from the delta. It must run after each change of face, because the
// offered styles depend on the face; without a face the name from IDS_ARIAL decides.
void TableFontPage::RefreshSizesAndStyles()
{
    CAttValue value;
    const CString face = GetValue(*m_glyphAtts, CAttKey(GlyphString::FontName), value)
                             ? value.GetString()
                             : LoadResString(IDS_ARIAL);
    {
        const QSignalBlocker quiet(m_pSize);
        m_pSize->clear();
        for (int size : kStandardSizes)
            m_pSize->AddValue(size);
        int size = 0;
        if (GetInt(*m_glyphAtts, GlyphInt::Size, size))
            m_pSize->SetValue(size);
        else
            m_pSize->SetIndeterminate();
    }
    const QSignalBlocker quiet(m_pStyle);
    m_pStyle->clear();
    bool offered[4];
    OfferedStyles(face, offered);
    // Styles that aren't offered are skipped, so a row isn't an index into kStyles. With just bold
    // and bold italic on offer, rows 0 and 1 carry the data 1 and 3.
    for (int i = 0; i < 4; ++i)
        if (offered[i])
            m_pStyle->addItem(DialogText(kStyles[i].text), i);
    int weight = 0;
    int shown = -1;
    // Other weights, such as 300, have no entry and leave shown at -1. findData then finds nothing
    // and the list shows no selection, as it also does for a style the face doesn't offer. A
    // missing italic counts as upright.
    if (GetInt(*m_glyphAtts, GlyphInt::Weight, weight) && (weight == 400 || weight == 700)) {
        bool italic = false;
        GetBool(*m_glyphAtts, GlyphBool::Italic, italic);
        shown = (weight == 700 ? 1 : 0) + (italic ? 2 : 0);
    }
    m_pStyle->setCurrentIndex(m_pStyle->findData(shown));
    DrawPreview();
}

void TableFontPage::ShowLists()
{
    bool strike = false, doubled = false;
    const bool hasStrike = GetBool(*m_glyphAtts, GlyphBool::Strikeout, strike);
    const bool hasDouble = GetBool(*m_glyphAtts, GlyphBool::DoubleStrikeout, doubled);
    // There is no entry for a double line: it shows no selection.
    m_pStrike->setCurrentIndex(!(hasStrike || hasDouble) ? -1 : strike ? 1 : doubled ? 2 : 0);
    bool small = false, all = false;
    const bool hasSmall = GetBool(*m_glyphAtts, GlyphBool::SmallCaps, small);
    const bool hasAll = GetBool(*m_glyphAtts, GlyphBool::AllCaps, all);
    // One of the two attributes is enough to show a state: no selection if both are absent, None
    // if those present are false. Small caps win if both are set.
    m_pUppercase->setCurrentIndex(!(hasSmall || hasAll) ? -1 : small ? 1 : all ? 2 : 0);
    int script = 0;
    // The stored value is the row itself, so it is checked against the three rows; an absent or
    // other value shows no selection.
    m_pPosition->setCurrentIndex(
        GetInt(*m_glyphAtts, GlyphInt::Script, script) && script >= 0 && script <= 2 ? script : -1);
    int underline = 0;
    const bool hasUnderline = GetInt(*m_glyphAtts, GlyphInt::Underline, underline);
    // A present value other than 1 shows as unchecked; just an absent one gives the third state.
    m_pUnderline->setCheckState(!hasUnderline    ? Qt::PartiallyChecked
                                : underline == 1 ? Qt::Checked
                                                 : Qt::Unchecked);
}

// Bundles the controls and attribute key of one colour, so text and highlight share the same code.
// It is built anew for each call and holds the address of the page's colour member, not a copy.
GlyphColourControls TableFontPage::ColourControls(bool highlight)
{
    return {GetColourButton(highlight), GetTintList(highlight),
            highlight ? &m_highlightColour : &m_textColour,
            highlight ? GlyphAtt::Highlight : GlyphAtt::Colour};
}

void TableFontPage::ShowColour(bool highlight)
{
    ColourControls(highlight).Show(*m_glyphAtts);
}

// An empty choice keeps the stored face, but the lists are still brought up to date.
void TableFontPage::OnFaceChosen()
{
    const CString face = m_pFace->GetChosenFace();
    if (!face.IsEmpty())
        m_glyphAtts->Add(GlyphString::FontName, face);
    RefreshSizesAndStyles();
}

// Runs at each keystroke and stores a face once the text matches a listed name, ignoring case.
// Half-typed names leave the delta as it was.
void TableFontPage::OnFaceTyped(const QString& text)
{
    const int index = m_pFace->findText(text, Qt::MatchFixedString);
    if (index < 0)
        return;
    m_glyphAtts->Add(GlyphString::FontName, CString(text));
    {
        // Selecting the row replaces the edit text, which would call this handler again; the typed
        // text is then put back.
        const QSignalBlocker quiet(m_pFace);
        m_pFace->setCurrentIndex(index);
        m_pFace->setEditText(text);
    }
    RefreshSizesAndStyles();
}

// Rounds to the integer the attribute holds, so 10499.6 is stored as 10500. Without a usable value
// the attribute is removed and the cells inherit their size again.
void TableFontPage::OnSizeChanged()
{
    double size = 0;
    if (m_pSize->GetValue(size))
        m_glyphAtts->Add(GlyphInt::Size, int(std::lround(size)));
    else
        m_glyphAtts->Remove(CAttKey(GlyphInt::Size));
    DrawPreview();
}

void TableFontPage::OnStyleChanged()
{
    const int index = m_pStyle->currentIndex();
    if (index < 0)
        return;
    // Goes through the item data because rows shift when styles are left out.
    const StyleEntry& entry = kStyles[m_pStyle->itemData(index).toInt()];
    // Weight and italic are written together, so choosing Regular stores 400 and false instead of
    // leaving either one absent.
    m_glyphAtts->Add(GlyphInt::Weight, entry.weight);
    m_glyphAtts->Add(GlyphBool::Italic, entry.italic);
    DrawPreview();
}

void TableFontPage::OnPositionChanged()
{
    const int index = m_pPosition->currentIndex();
    if (index < 0)
        return;
    // The row is the stored value: 0 for none, 1 for subscript, 2 for superscript.
    m_glyphAtts->Add(GlyphInt::Script, index);
    DrawPreview();
}

void TableFontPage::OnUppercaseChanged()
{
    const int index = m_pUppercase->currentIndex();
    if (index < 0)
        return;
    // Both flags are written each time, so choosing one clears the other and None clears both.
    m_glyphAtts->Add(GlyphBool::SmallCaps, index == 1);
    m_glyphAtts->Add(GlyphBool::AllCaps, index == 2);
    DrawPreview();
}

void TableFontPage::OnStrikeChanged()
{
    const int index = m_pStrike->currentIndex();
    if (index < 0)
        return;
    m_glyphAtts->Add(GlyphBool::Strikeout, index == 1);
    // Cleared even for Single, so that a choice here replaces a double line the delta may hold.
    m_glyphAtts->Add(GlyphBool::DoubleStrikeout, false);
    DrawPreview();
}

// Decides from the delta and not from the box, because Qt has already moved the tristate box on,
// for example from unchecked to partially checked. A stored 1 becomes 0, and anything else,
// including an absent value, becomes 1. A click therefore never ends in the third state.
void TableFontPage::OnUnderlineClicked()
{
    int underline = 0;
    GetInt(*m_glyphAtts, GlyphInt::Underline, underline);
    m_glyphAtts->Add(GlyphInt::Underline, underline == 1 ? 0 : 1);
    m_pUnderline->setCheckState(underline == 1 ? Qt::Unchecked : Qt::Checked);
    DrawPreview();
}

void TableFontPage::PickColour(bool highlight)
{
    if (!ColourControls(highlight).Pick(m_pDocument, this, UINT(highlight ? IDC_HIGHLIGHT : IDC_TEXT_COLOUR)))
        return;
    StoreColour(highlight);
    DrawPreview();
}

// Stores a given colour and redraws, as PickColour does once its flyout returns a choice.
void TableFontPage::OnColourChosen(bool highlight, const VorelGDI::CColour* colour)
{
    ColourControls(highlight).Choose(colour);
    StoreColour(highlight);
    DrawPreview();
}

void TableFontPage::StoreColour(bool highlight)
{
    ColourControls(highlight).Store(*m_glyphAtts);
}

// Lays the delta over the document's default paragraph and character styles, so attributes left
// unspecified still show a real value. Without a style sheet or resolved defaults it starts from a
// plain CGlyphAttsFlat. The sample text is the name of the resulting font.
void TableFontPage::DrawPreview()
{
    if (!m_bPreviewReady)
        return;
    CGlyphAttsFlat atts;
    if (const CStyleSheet* sheet = m_pDocument->GetStoryRoot()->GetStyleSheet())
        if (const Kernel::CPtr<const CGlyphAtts> defaults =
                sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName()))
            atts = CGlyphAttsFlat(*defaults);
    atts.Apply(*m_glyphAtts);
    m_pPreview->SetText(atts.Get(GlyphString::FontName));
    m_pPreview->SetCharAtts(atts);
}

/*
 * Edits the font, size, style, effects and colours of text through a working delta, m_pWorking.
 * ReadGlyphAtts fills the delta, OnSetActive shows it in the controls, each handler changes it at
 * once, and WriteGlyphAtts applies it to the attributes. An attribute absent from the delta is
 * shown as undecided: a half-ticked box, an empty size or no selected style. The font list is
 * narrowed by a filter shared across the process, and the site's missing and embedded fonts are
 * gathered by a walk over its text the first time they are needed.
 */
#include "dialogs/text/TextStyleOptionsFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "dialogs/text/GlyphColourControls.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "document/TypefaceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "ui/DNFontSizeToolbarCombo.h"
#include "ui/previews/StoryPreviewChar.h"

using namespace Story;

namespace {

enum : UINT
{
    IDD_FONT = 20147,
    IDC_FONT = 25013,
    IDC_FILTER = 24998,
    IDC_SIZE = 25015,
    IDC_STYLE = 26952,
    IDC_ALL_CAPS = 24076,
    IDC_SMALL_CAPS = 26712,
    IDC_SUPERSCRIPT = 26975,
    IDC_SUBSCRIPT = 26970,
    IDC_UNDERLINE = 26688,
    IDC_STRIKEOUT = 26913,
    IDC_TEXT_COLOUR = 25003,
    IDC_TEXT_TINT_LABEL = 27072,
    IDC_TEXT_TINT = 27068,
    IDC_HIGHLIGHT = 24997,
    IDC_HIGHLIGHT_TINT_LABEL = 27073,
    IDC_PREVIEW = 24558,
    IDC_HIGHLIGHT_TINT = 27066,
    IDS_ARIAL = 1237,
    IDS_ITALIC = 2563,
    IDS_SYNTH = 2568,
    IDS_FAVOURITE_LIST = 3989,
};

// The filter list in index order.
constexpr UINT kFilterTexts[] = {2582, 2397, 6842, 2589, 2585, 2587, 2583, 2584};

constexpr int kMinimumSize = 1000;      // 1 point
constexpr int kMaximumSize = 2000000;   // 2,000 points

// Shared by every Font page of the process.
int g_nFilter = TextStyleOptionsFont::WebSafe;

// Knows just the nine round weights. Any other, such as 450, gives 0, and StyleText then leaves
// the weight out of the name.
UINT WeightNameId(int weight)
{
    switch (weight) {
    case 100: return 2569;
    case 200: return 2561;
    case 300: return 2564;
    case 400: return 2566;
    case 500: return 2565;
    case 600: return 2567;
    case 700: return 2559;
    case 800: return 2560;
    case 900: return 2562;
    default: return 0;
    }
}

// Leaves value untouched when the attribute is absent, so callers set their default beforehand:
// BuildStyleList starts from 400, ToggleScript from 0. GetBool keeps to the same rule.
bool GetInt(const CGlyphAttsDelta& delta, GlyphInt::Type type, int& value)
{
    CAttValue v;
    if (!delta.Get(CAttKey(type), v))
        return false;
    value = v.GetInt();
    return true;
}

bool GetBool(const CGlyphAttsDelta& delta, GlyphBool::Type type, bool& value)
{
    CAttValue v;
    if (!delta.Get(CAttKey(type), v))
        return false;
    value = v.GetBool();
    return true;
}

void ShowTristate(QCheckBox* box, bool present, bool on)
{
    box->setCheckState(!present ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
}

// A three-state box whose state the page sets from the attributes.
QCheckBox* MakeCheck(QWidget* parent, UINT id, const char* text)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QString::number(id));
    // The third state is needed to show an absent attribute. A click would also step the box
    // through all three by itself, so each toggle handler ends with UpdateChecks, which sets the
    // boxes from the delta again.
    box->setTristate(true);
    return box;
}

} // namespace

TextStyleOptionsFont::TextStyleOptionsFont(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_FONT, dialog), m_pWorking(new CGlyphAttsDelta)
{
}

TextStyleOptionsFont::~TextStyleOptionsFont() = default;

// ApplyFilter stores the filter here, so a page opened later starts with the one last used.
int TextStyleOptionsFont::GetFilter()
{
    return g_nFilter;
}

BOOL TextStyleOptionsFont::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    m_pFont = new CFontPreviewCombo(this);
    m_pFont->setObjectName(QString::number(IDC_FONT));
    m_pFont->setEditable(true);
    m_pFont->setInsertPolicy(QComboBox::NoInsert);
    auto* fontLabel = new QLabel(QStringLiteral("&Font:"), this);
    fontLabel->setBuddy(m_pFont);
    m_pFilter = new QComboBox(this);
    m_pFilter->setObjectName(QString::number(IDC_FILTER));
    // The list index is handed to ApplyFilter as the filter itself, so this order has to agree
    // with the filter enumerators.
    for (UINT id : kFilterTexts)
        m_pFilter->addItem(DialogText(id));
    m_pSize = new VUIUnitCombo(this);
    m_pSize->setObjectName(QString::number(IDC_SIZE));
    auto* sizeLabel = new QLabel(QStringLiteral("Si&ze:"), this);
    sizeLabel->setBuddy(m_pSize);
    m_pStyle = new QListWidget(this);
    m_pStyle->setObjectName(QString::number(IDC_STYLE));
    auto* styleLabel = new QLabel(QStringLiteral("&Style:"), this);
    styleLabel->setBuddy(m_pStyle);
    top->addWidget(fontLabel, 0, 0);
    top->addWidget(m_pFont, 1, 0);
    top->addWidget(m_pFilter, 2, 0);
    top->addWidget(sizeLabel, 0, 1);
    top->addWidget(m_pSize, 1, 1);
    top->addWidget(styleLabel, 0, 2);
    top->addWidget(m_pStyle, 1, 2, 3, 1);
    layout->addLayout(top);

    auto* checks = new QGridLayout;
    m_pAllCaps = MakeCheck(this, IDC_ALL_CAPS, "&All CAPS");
    m_pSmallCaps = MakeCheck(this, IDC_SMALL_CAPS, "S&mall CAPS");
    m_pSuperscript = MakeCheck(this, IDC_SUPERSCRIPT, "Su&perscript");
    m_pSubscript = MakeCheck(this, IDC_SUBSCRIPT, "Su&bscript");
    m_pUnderline = MakeCheck(this, IDC_UNDERLINE, "&Underline");
    m_pStrikeout = MakeCheck(this, IDC_STRIKEOUT, "Stri&kethru");
    checks->addWidget(m_pAllCaps, 0, 0);
    checks->addWidget(m_pSmallCaps, 1, 0);
    checks->addWidget(m_pSuperscript, 0, 1);
    checks->addWidget(m_pSubscript, 1, 1);
    checks->addWidget(m_pUnderline, 0, 2);
    checks->addWidget(m_pStrikeout, 1, 2);
    layout->addLayout(checks);

    auto* colours = new QGridLayout;
    m_pTextButton = new VUIColourButton(this);
    m_pTextButton->setObjectName(QString::number(IDC_TEXT_COLOUR));
    m_pTextTint = new CTintComboCtrl(this);
    m_pTextTint->setObjectName(QString::number(IDC_TEXT_TINT));
    m_pHighlightButton = new VUIColourButton(this);
    m_pHighlightButton->setObjectName(QString::number(IDC_HIGHLIGHT));
    m_pHighlightTint = new CTintComboCtrl(this);
    m_pHighlightTint->setObjectName(QString::number(IDC_HIGHLIGHT_TINT));
    auto* textTintLabel = new QLabel(QStringLiteral("Shade/Tint (+/-):"), this);
    textTintLabel->setObjectName(QString::number(IDC_TEXT_TINT_LABEL));
    auto* highlightTintLabel = new QLabel(QStringLiteral("Shade/Tint (+/-):"), this);
    highlightTintLabel->setObjectName(QString::number(IDC_HIGHLIGHT_TINT_LABEL));
    auto* textLabel = new QLabel(QStringLiteral("&Text color:"), this);
    textLabel->setBuddy(m_pTextButton);
    auto* highlightLabel = new QLabel(QStringLiteral("&Highlight:"), this);
    highlightLabel->setBuddy(m_pHighlightButton);
    colours->addWidget(textLabel, 0, 0);
    colours->addWidget(m_pTextButton, 0, 1);
    colours->addWidget(textTintLabel, 0, 2);
    colours->addWidget(m_pTextTint, 0, 3);
    colours->addWidget(highlightLabel, 1, 0);
    colours->addWidget(m_pHighlightButton, 1, 1);
    colours->addWidget(highlightTintLabel, 1, 2);
    colours->addWidget(m_pHighlightTint, 1, 3);
    layout->addLayout(colours);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("Preview"), this));
    m_pPreview = MakeCharPreview(IDC_PREVIEW);
    layout->addWidget(m_pPreview);

    const VCUnit display(1.0, VCUnit::Points);
    InitUnitControl(m_pSize, VCUnit(kMinimumSize, VCUnit::DocumentUnits), VCUnit(kMaximumSize, VCUnit::DocumentUnits),
                    VCUnit(1000, VCUnit::DocumentUnits), display);
    m_pTextTint->SetTint(0);
    m_pHighlightTint->SetTint(0);
    // The font list is filled before any signal is connected, so filling it cannot run OnFontTyped
    // and change the delta.
    ApplyFilter(g_nFilter);

    connect(m_pFont, &CFontPreviewCombo::fontChosen, this, [this] { OnFontChosen(); });
    connect(m_pFont, &QComboBox::editTextChanged, this, [this](const QString& text) { OnFontTyped(text); });
    connect(m_pFilter, &QComboBox::activated, this, [this](int index) {
        // Picking the current entry again also sends the signal; there is nothing to refill then.
        if (index != g_nFilter)
            ApplyFilter(index);
    });
    connect(m_pSize, &QComboBox::activated, this, [this] { OnSizeChanged(); });
    // A typed size arrives through the line edit, a picked one through the signal above.
    if (QLineEdit* edit = m_pSize->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, [this] { OnSizeChanged(); });
    connect(m_pStyle, &QListWidget::currentRowChanged, this, [this] { OnStyleChanged(); });
    // Script holds 2 for superscript, 1 for subscript and 0 for neither.
    connect(m_pSuperscript, &QCheckBox::clicked, this, [this] { ToggleScript(2); });
    connect(m_pSubscript, &QCheckBox::clicked, this, [this] { ToggleScript(1); });
    connect(m_pAllCaps, &QCheckBox::clicked, this, [this] { ToggleCaps(true); });
    connect(m_pSmallCaps, &QCheckBox::clicked, this, [this] { ToggleCaps(false); });
    connect(m_pUnderline, &QCheckBox::clicked, this, [this] { ToggleUnderline(); });
    connect(m_pStrikeout, &QCheckBox::clicked, this, [this] { ToggleStrikeout(); });
    connect(m_pTextButton, &QAbstractButton::clicked, this, [this] { PickColour(false); });
    connect(m_pHighlightButton, &QAbstractButton::clicked, this, [this] { PickColour(true); });
    connect(m_pTextTint, &CTintComboCtrl::tintChanged, this, [this] { ApplyColour(false); });
    connect(m_pHighlightTint, &CTintComboCtrl::tintChanged, this, [this] { ApplyColour(true); });
    // After every change above, in connection order.
    auto refresh = [this] { UpdateCharPreview(m_pPreview); };
    connect(m_pFont, &CFontPreviewCombo::fontChosen, this, refresh);
    connect(m_pFont, &QComboBox::editTextChanged, this, refresh);
    connect(m_pSize, &QComboBox::activated, this, refresh);
    if (QLineEdit* edit = m_pSize->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, refresh);
    connect(m_pStyle, &QListWidget::currentRowChanged, this, refresh);
    for (QCheckBox* check : {m_pSuperscript, m_pSubscript, m_pAllCaps, m_pSmallCaps, m_pUnderline, m_pStrikeout})
        connect(check, &QCheckBox::clicked, this, refresh);
    for (VUIColourButton* button : {m_pTextButton, m_pHighlightButton})
        connect(button, &QAbstractButton::clicked, this, refresh);
    for (CTintComboCtrl* tint : {m_pTextTint, m_pHighlightTint})
        connect(tint, &CTintComboCtrl::tintChanged, this, refresh);
    return TRUE;
}

// Takes in just the attributes this page edits and touches no control, so it can run before
// OnInitDialog; OnSetActive shows them later.
void TextStyleOptionsFont::ReadGlyphAtts(const CGlyphAttsFlat& atts)
{
    for (GlyphInt::Type type : {GlyphInt::CharSet, GlyphInt::PitchAndFamily, GlyphInt::Size, GlyphInt::Weight,
                                GlyphInt::Underline, GlyphInt::Script})
        m_pWorking->Add(type, atts.Get(type));
    m_pWorking->Add(GlyphString::FontName, atts.Get(GlyphString::FontName));
    for (GlyphBool::Type type : {GlyphBool::Italic, GlyphBool::Strikeout, GlyphBool::AllCaps, GlyphBool::SmallCaps})
        m_pWorking->Add(type, atts.Get(type));
    for (GlyphAtt::Type type : {GlyphAtt::Colour, GlyphAtt::Highlight})
        m_pWorking->Set(CAttKey(type), atts.Get(CAttKey(type)));
}

void TextStyleOptionsFont::WriteGlyphAtts(CGlyphAttsFlat& atts)
{
    // A size that OnSizeChanged removed from the delta is not part of what is applied here.
    atts.Apply(*m_pWorking);
}

BOOL TextStyleOptionsFont::OnSetActive()
{
    // Without controls there is nothing to show yet; the delta keeps its values until the page is
    // next activated.
    if (!m_pFont)
        return TRUE;
    SelectFont();
    FillSizes();
    BuildStyleList();
    m_pTextButton->SetFlat(true);
    m_pHighlightButton->SetFlat(true);
    UpdateChecks();
    ShowColour(false);
    ShowColour(true);
    UpdateCharPreview(m_pPreview);
    GetDialog()->UpdateOkButton();
    return TRUE;
}

// Walks the site's text once and sorts the faces it uses into embedded ones and ones this machine
// cannot supply. m_pMissing doubles as the mark that the walk is done, so fonts that enter the
// text later are not picked up by this page. Without a document or story root both collections
// exist but stay empty, which lets the getters dereference them.
void TextStyleOptionsFont::BuildFontCollections()
{
    if (m_pMissing)
        return;
    m_pMissing = std::make_unique<VCMissingFontCollection>();
    m_pEmbedded = std::make_unique<VCMissingFontCollection>();
    DornelDoc* document = GetDocument();
    CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (!root)
        return;
    TypefaceVisitor visitor(0);
    visitor.VisitRoot(*root);
    const VCFontMap* map = root->GetFontMap();
    for (const TypefaceVisitor::UsedTypeface& used : visitor.GetUsedTypefaces()) {
        LOGFONT log;
        // The name used in the text identifies the face; an embedded font replaces the whole
        // record below and gets this name only if its own is empty.
        log.lfFaceName = used.name;
        if (used.embedded) {
            const VCEmbeddedFont* embedded = map ? map->GetEmbeddedFont(used.name) : nullptr;
            if (!embedded)
                continue;
            log = embedded->GetLogFont();
            if (log.lfFaceName.IsEmpty())
                log.lfFaceName = used.name;
        } else if (VCFontMap::IsAvailable(used.name)) {
            // A face that is installed or has a substitute is not missing, so it belongs in
            // neither collection.
            continue;
        }
        VCFont font(log, false, VCFont::WebUnknown);
        // The styles found in the text stand as the face's native weights, and StyleEntries builds
        // the style list from them.
        for (const auto& [weight, italic] : used.styles)
            font.AddNativeWeight(weight, italic);
        (used.embedded ? *m_pEmbedded : *m_pMissing).Add(font);
    }
    m_pMissing->Sort();
    m_pEmbedded->Sort();
}

const VCMissingFontCollection& TextStyleOptionsFont::GetMissingFonts()
{
    BuildFontCollections();
    return *m_pMissing;
}

const VCMissingFontCollection& TextStyleOptionsFont::GetEmbeddedFonts()
{
    BuildFontCollections();
    return *m_pEmbedded;
}

// Restricts the font list to one filter and remembers that filter for the process. A value without
// a case of its own, such as AllFonts, leaves the list unrestricted. Embedded and Missing start
// the walk over the text if it has not been done yet.
void TextStyleOptionsFont::ApplyFilter(int filter)
{
    g_nFilter = filter;
    // Filters replace one another; without this the restriction of the previous filter would still
    // hold beside the new one.
    m_pFont->ClearRestrictions();
    switch (filter) {
    case Favourites:
        // The font manager keeps no collections here, so none is named.
        (void)IDS_FAVOURITE_LIST;
        m_pFont->SetCollection({}, false);
        m_pFont->SetRestriction(CFontPreviewCombo::Collection, true);
        break;
    case WebSafe:
        m_pFont->SetRestriction(CFontPreviewCombo::WebSafe, true);
        break;
    case Type1:
        m_pFont->SetRestriction(CFontPreviewCombo::Type1, true);
        break;
    case Monospaced:
        m_pFont->SetRestriction(CFontPreviewCombo::Monospaced, true);
        break;
    case Symbol:
        m_pFont->SetRestriction(CFontPreviewCombo::Symbol, true);
        break;
    case Embedded:
        m_pFont->SetCollection(GetEmbeddedFonts().GetNames(), false);
        m_pFont->SetRestriction(CFontPreviewCombo::Collection, true);
        break;
    case Missing:
        m_pFont->SetCollection(GetMissingFonts().GetNames(), false);
        m_pFont->SetRestriction(CFontPreviewCombo::Collection, true);
        break;
    default:
        break;
    }
    m_pFont->Refill();
    // Setting the index from code does not send activated, so this does not call ApplyFilter
    // again. It matters when SelectFont has changed the filter.
    m_pFilter->setCurrentIndex(filter);
}

void TextStyleOptionsFont::SelectFont()
{
    CAttValue value;
    if (!m_pWorking->Get(CAttKey(GlyphString::FontName), value))
        return;
    const CString face = value.GetString();
    // Changing the entry or its text would otherwise reach OnFontTyped and write to the delta
    // while it is merely being shown.
    const QSignalBlocker quiet(m_pFont);
    int index = m_pFont->FindStartingWith(face);
    if (index < 0) {
        // The face is not under the current filter, so one that should list it is chosen. An
        // installed face that is not web safe moves the list from WebSafe to AllFonts.
        // Availability is tested first, so the collections are built only for a face that fails
        // it.
        const int filter = VCFontMap::IsAvailable(face) ? AllFonts
                           : GetEmbeddedFonts().Contains(face) ? Embedded
                                                               : Missing;
        ApplyFilter(filter);
        index = m_pFont->FindStartingWith(face);
    }
    m_pFont->setCurrentIndex(index);
    // A face still not found is shown as plain text. This comes after the index is set, because an
    // index of -1 clears the edit.
    if (index < 0)
        m_pFont->setEditText(face.ToQString());
}

// Tries the installed fonts, then a substitute, then the embedded and missing collections, going
// from the cheapest to the one that may walk the whole text.
bool TextStyleOptionsFont::LookUpFont(const CString& face, VCFont& font)
{
    if (VCInstalledFonts::FindWithWeights(face, font))
        return true;
    // A face drawn with an installed one and not embedded is in neither
    // collection: the walk over the site's text that builds them can wait.
    DornelDoc* document = GetDocument();
    const VCFontMap* map = document && document->GetStoryRoot() ? document->GetStoryRoot()->GetFontMap() : nullptr;
    if (VCFontMap::IsAvailable(face) && !(map && map->IsEmbedded(face))) {
        // It has the styles of the face that draws it, under its own name.
        LOGFONT asked;
        asked.lfFaceName = face;
        // The document's font map picks the closest installed face; without a map the default
        // substitute is used.
        const CString drawnWith = map ? map->GetClosestInstalled(asked) : VCFontMap::GetDefaultSubstitute(face);
        VCFont twin;
        if (!VCInstalledFonts::FindWithWeights(drawnWith, twin))
            return false;
        LOGFONT named = twin.GetLogFont();
        named.lfFaceName = face;
        font = VCFont(named, twin.IsRaster(), twin.GetWebExportStrategy(), twin.GetTraits());
        // The weights are copied one by one so that the style list offers what the substitute can
        // draw. If it has 400 and 700 upright, the named face gets the same two.
        for (int i = 0; i < twin.GetNumNativeWeights(); ++i) {
            int weight = 0;
            bool italic = false;
            twin.GetNativeWeight(i, weight, italic);
            font.AddNativeWeight(weight, italic);
        }
        return true;
    }
    return GetEmbeddedFonts().Find(face, font) || GetMissingFonts().Find(face, font);
}

void TextStyleOptionsFont::OnFontChosen()
{
    // With no current entry the face is empty and the delta keeps its font, but the styles and
    // boxes are still refreshed.
    const CString face(m_pFont->currentIndex() >= 0 ? m_pFont->currentText() : QString());
    VCFont font;
    if (!face.IsEmpty() && LookUpFont(face, font)) {
        const LOGFONT& log = font.GetLogFont();
        // Character set, pitch and family are stored along with the name so that all of them
        // describe the same font.
        m_pWorking->Add(GlyphInt::CharSet, int(log.lfCharSet));
        m_pWorking->Add(GlyphString::FontName, font.GetFaceName());
        m_pWorking->Add(GlyphInt::PitchAndFamily, int(log.lfPitchAndFamily));
    }
    BuildStyleList();
    UpdateChecks();
}

void TextStyleOptionsFont::OnFontTyped(const QString& text)
{
    // Matches a whole name without regard to case: "arial" finds Arial, while "ari" finds nothing
    // and leaves the delta as it was.
    const int index = m_pFont->findText(text, Qt::MatchFixedString);
    if (index < 0)
        return;
    m_pWorking->Add(GlyphString::FontName, CString(text));
    {
        // Both calls below change the edit text, which would bring control back into this method.
        const QSignalBlocker quiet(m_pFont);
        m_pFont->setCurrentIndex(index);
        // Setting the index puts the list's spelling into the edit; this restores what was typed,
        // and dropping the selection keeps the next key from replacing it.
        m_pFont->setEditText(text);
        if (QLineEdit* edit = m_pFont->lineEdit())
            edit->deselect();
    }
    BuildStyleList();
}

void TextStyleOptionsFont::OnSizeChanged()
{
    int size = 0;
    bool determinate = false;
    GetUnitValue(m_pSize, size, determinate);
    if (determinate)
        m_pWorking->Add(GlyphInt::Size, size);
    else
        m_pWorking->Remove(CAttKey(GlyphInt::Size));
}

void TextStyleOptionsFont::FillSizes()
{
    const QSignalBlocker quiet(m_pSize);
    m_pSize->clear();
    // The standard sizes are in tenths of a point: 105 stands for 10.5 points and becomes 10,500
    // document units.
    for (int tenths : DNFontSizeToolbarCombo::StandardSizes())
        m_pSize->AddValue(double(tenths) * 1000.0 / 10.0);
    int size = -1;
    const bool present = GetInt(*m_pWorking, GlyphInt::Size, size);
    // Set after the list is filled, since clearing the box also empties its text.
    SetUnitValue(m_pSize, present ? size : -1, present);
}

// Lists the native styles and adds an italic for each upright weight that lacks one. A face
// without a weight of 600 or more also gets a synthetic bold. From 400 upright alone come 400, 400
// italic, 700 synthetic and 700 italic synthetic; from 400 and 700 upright come those two weights
// and their italics, none marked synthetic.
std::vector<TextStyleOptionsFont::StyleEntry> TextStyleOptionsFont::StyleEntries(const VCFont& font)
{
    std::vector<StyleEntry> entries;
    bool hasBold = false;
    bool hasLightUpright = false;
    for (int i = 0; i < font.GetNumNativeWeights(); ++i) {
        int weight = 0;
        bool italic = false;
        font.GetNativeWeight(i, weight, italic);
        entries.push_back({weight, italic, false});
        if (weight >= 600)
            hasBold = true;
        if (!italic) {
            if (weight < 600)
                hasLightUpright = true;
            if (!font.IsNativeWeight(weight, true))
                entries.push_back({weight, true, false});
        }
    }
    if (!hasBold) {
        // A face with light italics only gets just the bold italic, as it has no upright to
        // embolden.
        if (hasLightUpright)
            entries.push_back({700, false, true});
        entries.push_back({700, true, true});
    }
    // Lighter weights come first, and upright comes before italic within a weight.
    std::stable_sort(entries.begin(), entries.end(), [](const StyleEntry& a, const StyleEntry& b) {
        return a.weight != b.weight ? a.weight < b.weight : (!a.italic && b.italic);
    });
    return entries;
}

QString TextStyleOptionsFont::StyleText(const StyleEntry& entry)
{
    QStringList words;
    const UINT name = WeightNameId(entry.weight);
    // Italic at weight 400 is named by the italic word alone.
    if (name != 0 && !(entry.italic && entry.weight == 400))
        words.append(DialogText(name));
    if (entry.italic)
        words.append(DialogText(IDS_ITALIC));
    if (entry.synthetic)
        words.append(DialogText(IDS_SYNTH));
    return words.join(QLatin1Char(' '));
}

// Rebuilds the styles for the face in the delta and selects the one matching its weight and
// italic. If the face does not offer that style, no row is selected and the delta keeps its values
// until the user picks one.
void TextStyleOptionsFont::BuildStyleList()
{
    CAttValue value;
    const CString face =
        m_pWorking->Get(CAttKey(GlyphString::FontName), value) ? value.GetString() : LoadResString(IDS_ARIAL);
    VCFont font;
    if (!LookUpFont(face, font))
        font = VCFont();
    // Clearing the list and setting its row would otherwise run OnStyleChanged and store a style
    // nobody picked.
    const QSignalBlocker quiet(m_pStyle);
    m_pStyle->clear();
    int weight = 400;
    bool italic = false;
    const bool hasWeight = GetInt(*m_pWorking, GlyphInt::Weight, weight);
    const bool hasItalic = GetBool(*m_pWorking, GlyphBool::Italic, italic);
    int selected = -1;
    for (const StyleEntry& entry : StyleEntries(font)) {
        auto* item = new QListWidgetItem(StyleText(entry), m_pStyle);
        // Weight and italic share one number, with the sign marking italic: 700 is upright and
        // -700 italic. OnStyleChanged takes it apart again.
        item->setData(Qt::UserRole, entry.italic ? -entry.weight : entry.weight);
        // One of the two attributes is enough, the other keeping its default: italic alone selects
        // 400 italic. With neither present nothing is selected.
        if ((hasWeight || hasItalic) && entry.weight == weight && entry.italic == italic)
            selected = m_pStyle->count() - 1;
    }
    m_pStyle->setCurrentRow(selected);
}

void TextStyleOptionsFont::OnStyleChanged()
{
    const QListWidgetItem* item = m_pStyle->currentItem();
    if (!item)
        return;
    const int data = item->data(Qt::UserRole).toInt();
    m_pWorking->Add(GlyphInt::Weight, std::abs(data));
    m_pWorking->Add(GlyphBool::Italic, data < 0);
}

// Sets the six boxes from the delta. Setting a state from code sends no clicked signal, so the
// toggle handlers do not run. An underline value other than 1 shows as unticked.
void TextStyleOptionsFont::UpdateChecks()
{
    int script = 0;
    const bool hasScript = GetInt(*m_pWorking, GlyphInt::Script, script);
    ShowTristate(m_pSuperscript, hasScript, script == 2);
    ShowTristate(m_pSubscript, hasScript, script == 1);
    int underline = 0;
    const bool hasUnderline = GetInt(*m_pWorking, GlyphInt::Underline, underline);
    ShowTristate(m_pUnderline, hasUnderline, underline == 1);
    const std::pair<QCheckBox*, GlyphBool::Type> flags[] = {
        {m_pAllCaps, GlyphBool::AllCaps}, {m_pSmallCaps, GlyphBool::SmallCaps}, {m_pStrikeout, GlyphBool::Strikeout}};
    for (const auto& [box, type] : flags) {
        bool on = false;
        const bool present = GetBool(*m_pWorking, type, on);
        ShowTristate(box, present, on);
    }
}

// Both boxes share one attribute, so they exclude each other. With subscript on, a click on
// superscript changes 1 to 2, and a second click gives 0. An absent script counts as 0, so the
// first click turns the clicked one on.
void TextStyleOptionsFont::ToggleScript(int script)
{
    int current = 0;
    GetInt(*m_pWorking, GlyphInt::Script, current);
    m_pWorking->Add(GlyphInt::Script, current == script ? 0 : script);
    UpdateChecks();
}

void TextStyleOptionsFont::ToggleCaps(bool allCaps)
{
    const GlyphBool::Type own = allCaps ? GlyphBool::AllCaps : GlyphBool::SmallCaps;
    const GlyphBool::Type other = allCaps ? GlyphBool::SmallCaps : GlyphBool::AllCaps;
    bool on = false;
    GetBool(*m_pWorking, own, on);
    m_pWorking->Add(own, !on);
    // The two kinds of capitals are separate attributes, so the other one has to be cleared here.
    // It becomes a definite false even if it was absent before.
    m_pWorking->Add(other, false);
    UpdateChecks();
}

void TextStyleOptionsFont::ToggleUnderline()
{
    int underline = 0;
    GetInt(*m_pWorking, GlyphInt::Underline, underline);
    // Only 1 is switched off; 0, an absent value or any other kind of underline becomes 1.
    m_pWorking->Add(GlyphInt::Underline, underline == 1 ? 0 : 1);
    UpdateChecks();
}

void TextStyleOptionsFont::ToggleStrikeout()
{
    bool on = false;
    GetBool(*m_pWorking, GlyphBool::Strikeout, on);
    m_pWorking->Add(GlyphBool::Strikeout, !on);
    UpdateChecks();
}

// Gathers the button, tint box, stored colour and attribute of one of the two colours, so that
// picking, storing and showing share the same code. It points into the page and is made anew for
// each call, so it must not outlive the page.
GlyphColourControls TextStyleOptionsFont::ColourControls(bool highlight)
{
    return {highlight ? m_pHighlightButton : m_pTextButton, highlight ? m_pHighlightTint : m_pTextTint,
            highlight ? &m_pHighlight : &m_pTextColour, highlight ? GlyphAtt::Highlight : GlyphAtt::Colour};
}

void TextStyleOptionsFont::PickColour(bool highlight)
{
    // The delta changes only when Pick reports success.
    if (ColourControls(highlight).Pick(GetDocument(), this, UINT(highlight ? IDC_HIGHLIGHT : IDC_TEXT_COLOUR)))
        ApplyColour(highlight);
}

// Writes the colour and tint to the delta; a change of tint comes here directly, without passing
// through PickColour.
void TextStyleOptionsFont::ApplyColour(bool highlight)
{
    ColourControls(highlight).Store(*m_pWorking);
}

void TextStyleOptionsFont::ShowColour(bool highlight)
{
    ColourControls(highlight).Show(*m_pWorking);
}

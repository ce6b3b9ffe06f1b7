/*
 * Edits the typeface, the label texts and the tooltip settings of the slide show. The constructor
 * binds template keys to pairs of functions, one that takes a stored value into the controls and
 * one that gives the value to store. User edits go through OnFontChanged, OnEditLabels or
 * OnEditTooltips, which change the shown state and then call StoreToParameters. Between loading
 * and storing, the values live in Controls, where AttributeText keeps the stored form next to the
 * readable one.
 */
#include "gallery/ui/slideshow/CGallerySlideTextTab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

#include "gallery/objects/FlashGalleryXml.h"
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/story/CFontPreviewCombo.h"

namespace Lists = SlideOptionLists;

namespace {

constexpr int kVisible = 0;

// The template holds attribute text: what the user sees is unescaped, what
// the page stores escaped, and a value shown and left alone is kept as it
// was, byte for byte.
struct AttributeText
{
    CString stored;
    CString shown;

    // An empty value shows the fallback resource text but leaves stored empty.
    void Load(const CString& value, UINT fallback)
    {
        stored = value;
        shown = value.IsEmpty() ? LoadResString(fallback) : FlashGalleryXml::Unescape(value);
    }
    // Compares in unescaped form, so an escape spelled differently from what Escape would write
    // survives as long as the text is the same. With stored empty the shown text is always escaped
    // and returned, which means a fallback text gets written out.
    CString Store() const
    {
        return !stored.IsEmpty() && FlashGalleryXml::Unescape(stored) == shown ? stored
                                                                                : FlashGalleryXml::Escape(shown);
    }
};

} // namespace

// Holds plain pointers to the widgets, plus the texts that no widget keeps. rememberedFont is the
// last face loaded or stored, and OnFontChanged uses it to tell a real change from a repeat.
struct CGallerySlideTextTab::Controls
{
    CFontPreviewCombo* font = nullptr;
    QString rememberedFont;
    CString storedTypeface;
    AttributeText labels;
    AttributeText tooltips;
    OptionField* tooltip = nullptr;
    QPushButton* editTooltips = nullptr;
    GalleryColourButton* colour = nullptr;
    GalleryColourButton* textColour = nullptr;
    NumberField* textSize = nullptr;
};

CGallerySlideTextTab::CGallerySlideTextTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                           CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideTextTab"));
    Controls& c = *m_pControls;
    // Gives the dialogs and getters a text even before a value has been loaded.
    c.labels.shown = LoadResString(IDS_DEFAULT_LABELS);
    c.tooltips.shown = LoadResString(IDS_DEFAULT_TOOLTIPS);
    c.font = new CFontPreviewCombo(this);
    c.font->setObjectName(QString::number(IDC_FONT));
    // Filled before the signal is connected, so filling it does not reach OnFontChanged.
    c.font->Refill();
    GetForm()->addRow(QStringLiteral("Font"), c.font);
    connect(c.font, &QComboBox::currentTextChanged, this, &CGallerySlideTextTab::OnFontChanged);
    Bind(
        CString(u"TYPEFACE"),
        [this](const CString& value) {
            Controls& c = *m_pControls;
            c.storedTypeface = value;
            const QString shown = FlashGalleryXml::Unescape(value).ToQString();
            // The face is the part before the first comma: "Verdana,Arial,_sans" gives "Verdana".
            // Without a comma indexOf returns -1, and left(-1) gives the whole string.
            const QString face = shown.left(shown.indexOf(u','));
            // Entry 0 is the fallback for a face the combo does not list, so the search can start
            // at 1.
            int index = 0;
            for (int i = 1; i < c.font->count(); ++i)
                if (c.font->itemText(i) == face) {
                    index = i;
                    break;
                }
            // Must be set before the index changes: OnFontChanged then finds the same text and
            // does not store a value that was only being loaded.
            c.rememberedFont = c.font->itemText(index);
            c.font->setCurrentIndex(index);
        },
        [this] {
            Controls& c = *m_pControls;
            const QString face = c.font->currentText();
            // Rebuilds the fallback list from the face: Verdana becomes "Verdana,Arial,_sans",
            // while Arial gets Times New Roman as its next choice so as not to name itself twice.
            const QString typeface =
                face + (face == u"Arial" ? QStringLiteral(",Times New Roman,_sans") : QStringLiteral(",Arial,_sans"));
            // Returns the loaded typeface unchanged if it unescapes to exactly this list.
            AttributeText text{c.storedTypeface, CString(typeface)};
            return text.Store();
        });
    auto* labels = AddButton(QStringLiteral("Edit Labels..."), IDC_EDIT_LABELS);
    connect(labels, &QPushButton::clicked, this, &CGallerySlideTextTab::OnEditLabels);
    Bind(
        CString(u"TEXTSTRINGS"), [this](const CString& value) { m_pControls->labels.Load(value, IDS_DEFAULT_LABELS); },
        [this] { return m_pControls->labels.Store(); });
    c.tooltip = &AddOption(QStringLiteral("Appearance"), 27086, u"TOOLTIP_APPRNCE", Lists::Visibility(), 0, 0, false,
                           true);
    c.editTooltips = AddButton(QStringLiteral("Edit Tooltip Labels..."), IDC_EDIT_TOOLTIPS);
    connect(c.editTooltips, &QPushButton::clicked, this, &CGallerySlideTextTab::OnEditTooltips);
    Bind(
        CString(u"TOOLTIP_LABELS"),
        [this](const CString& value) { m_pControls->tooltips.Load(value, IDS_DEFAULT_TOOLTIPS); },
        [this] { return m_pControls->tooltips.Store(); });
    c.colour = AddColour(QStringLiteral("Color"), 27088, u"TOOLTIP_COL");
    c.textColour = AddColour(QStringLiteral("Text Color"), 27095, u"TOOLTIPTEXT_COL");
    c.textSize = &AddNumber(QStringLiteral("Text Size"), 27097, u"TOOLTIP_TEXTSIZE", 6, 30, 10);
}

// Defined here, where Controls is complete, as the unique_ptr needs the full type to delete it.
CGallerySlideTextTab::~CGallerySlideTextTab() = default;

const CString& CGallerySlideTextTab::GetLabelText() const
{
    return m_pControls->labels.shown;
}

const CString& CGallerySlideTextTab::GetTooltipText() const
{
    return m_pControls->tooltips.shown;
}

CFontPreviewCombo* CGallerySlideTextTab::GetFontCombo() const
{
    return m_pControls->font;
}

void CGallerySlideTextTab::OnFontChanged()
{
    Controls& c = *m_pControls;
    // Drops signals raised before the page is ready, and those that leave the face as it was.
    if (!IsReady() || c.font->currentText() == c.rememberedFont)
        return;
    c.rememberedFont = c.font->currentText();
    StoreToParameters();
}

void CGallerySlideTextTab::OnEditLabels()
{
    CGalleryTextLabelDlg dialog(m_pControls->labels.shown, CGalleryTextLabelDlg::GalleryLabels, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Only the shown text is replaced. The stored one stays, so typing the original text back also
    // brings back its original escaping.
    m_pControls->labels.shown = dialog.GetText();
    StoreToParameters();
}

void CGallerySlideTextTab::OnEditTooltips()
{
    CGalleryTextLabelDlg dialog(m_pControls->tooltips.shown, CGalleryTextLabelDlg::TooltipLabels, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_pControls->tooltips.shown = dialog.GetText();
    StoreToParameters();
}

void CGallerySlideTextTab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    // Relies on "Visible" being entry 0 of the Visibility list. The font and the button labels do
    // not depend on the tooltips and stay as they are.
    const bool shown = c.tooltip->combo->currentIndex() == kVisible;
    c.editTooltips->setEnabled(shown);
    c.colour->setEnabled(shown);
    c.textColour->setEnabled(shown);
    Enable(*c.textSize, shown);
}

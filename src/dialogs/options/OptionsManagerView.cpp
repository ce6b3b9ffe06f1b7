/*
 * Edits how layouts are displayed, from guides and previews to pasteboard colours and play modes.
 * The check boxes are loaded and saved by the base page, but the pasteboard's custom and gradient
 * switches also pass through m_paper, whose values are shown and written last. The play modes
 * belong to the document; the other values are application settings and are written even without a
 * document. OnOK compares the preview switches with the state found by OnInitDialog, refreshes the
 * previews that changed, and then updates the views.
 */
#include "dialogs/options/OptionsManagerView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/options/ObjectPreviewRefreshVisitor.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr LONG kHintRedrawViews = 1;
// The play modes in the combos' order.
constexpr UINT kPlayModes[] = {3594, 3596, 3595, 3593};

// The constructor picks boxes by their index in this table and puts the first six in the guides
// group, so adding or moving an entry means changing those indices too.
const OptionsManagerPage::CheckSetting kChecks[] = {
    {OptionsManagerView::IDC_SHOW_GUIDES, u"&Display guide lines", u"Guides Visible"},
    {OptionsManagerView::IDC_LOCK_GUIDES, u"&Lock guide lines", u"Lock Guides"},
    {OptionsManagerView::IDC_GUIDES_TO_BACK, u"Guide lines to &back", u"Guides To Back"},
    {OptionsManagerView::IDC_STICKY_GUIDES, u"&Sticky Guide lines", u"Sticky Guides"},
    {OptionsManagerView::IDC_SHOW_FRAMES, u"Display fra&mes", u"Frames Visible"},
    {OptionsManagerView::IDC_PAGE_HINTS, u"Display P&ageHints", u"PageHints"},
    {OptionsManagerView::IDC_FLASH_PREVIEWS, u"Preview Flash objects", u"FlashPreviews"},
    {OptionsManagerView::IDC_HOSTED_PREVIEWS, u"Preview Hosted Objects", u"Hosted Object Previews"},
    {OptionsManagerView::IDC_NAVBAR_PREVIEWS, u"Preview Navigation Bars", u"Previews NavBars"},
    {OptionsManagerView::IDC_GRADIENT, u"Gradi&ent fill on pasteboard", u"Pasteboard Paper Gradient"},
    {OptionsManagerView::IDC_CUSTOM, u"Use &custom colors", u"Pasteboard Paper Custom"},
    {OptionsManagerView::IDC_SHADOW, u"Show s&hadow behind page", u"Pasteboard Show Shadow"},
};

// The colour a key holds, else the one it starts with for the program.
COLORREF ColourSetting(const char16_t* key)
{
    int value = 0;
    if (GetAppAttributes()->Get(CString(key), value))
        return COLORREF(value);
    // Reached when the key gives no value, as after Pasteboard::Write has removed it. A default
    // that isn't a number is passed over, and the last resort is a mid grey with 0x80 in each
    // channel.
    for (const auto& [name, fallback] : AppAttributesMgr::GetOptionDefaults()) {
        int colour = 0;
        if (name == CString(key) && fallback.ToInt(colour))
            return COLORREF(colour);
    }
    return 0x808080;
}

QComboBox* PlayModeCombo(QWidget* parent, UINT id)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    return combo;
}

} // namespace

// The stored gradient switch counts only while custom colours are off. With them on, the colours
// decide: 0x808080 twice means no gradient even if the key says true, and two different colours
// mean a gradient even if it says false.
void OptionsManagerView::Pasteboard::Read()
{
    custom = AppSettingBool(customKey, false);
    gradient = AppSettingBool(gradientKey, true);
    colour1 = ColourSetting(colour1Key);
    colour2 = ColourSetting(colour2Key);
    // Two equal custom colours make no gradient.
    if (custom)
        gradient = colour1 != colour2;
}

// Custom colours without a gradient store colour1 under both keys, since Read would take two
// different colours for a gradient. With 0x0000FF and 0x00FF00, both keys get 0x0000FF and the
// second colour is not kept. A gradient between two equal colours reads back as switched off.
void OptionsManagerView::Pasteboard::Write() const
{
    VCAttributesMgr* settings = GetAppAttributes();
    settings->Set(CString(customKey), custom);
    settings->Set(CString(gradientKey), gradient);
    if (custom) {
        settings->Set(CString(colour1Key), int(colour1));
        settings->Set(CString(colour2Key), int(gradient ? colour2 : colour1));
    } else {
        // The program's own colours apply again, and follow the desktop.
        settings->RemoveKey(CString(colour1Key));
        settings->RemoveKey(CString(colour2Key));
    }
}

OptionsManagerView::OptionsManagerView(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pGuideColour(NewColourButton(IDC_GUIDE_COLOUR)),
      m_pColour1(NewColourButton(IDC_COLOUR_1)), m_pColour2(NewColourButton(IDC_COLOUR_2)),
      m_pPlayMetafile(PlayModeCombo(this, IDC_PLAY_METAFILE)), m_pPlayOle(PlayModeCombo(this, IDC_PLAY_OLE))
{
    const std::vector<QCheckBox*> boxes = AddCheckSettings(kChecks);
    m_pShowGuides = boxes[0];
    m_pFlash = boxes[6];
    m_pHosted = boxes[7];
    m_pNavBars = boxes[8];
    m_pGradient = boxes[9];
    m_pCustom = boxes[10];
    m_pShadow = boxes[11];

    auto* layout = new QGridLayout(this);
    auto* guides = new QGroupBox(QStringLiteral("Guides and frames"), this);
    auto* guideGrid = new QGridLayout(guides);
    // Two boxes to a row: box 5 lands in row 2, column 1, which leaves row 3 for the guide colour.
    for (int i = 0; i < 6; ++i)
        guideGrid->addWidget(boxes[size_t(i)], i / 2, i % 2);
    auto* guideLabel = new QLabel(QStringLiteral("&Guide Color:"), guides);
    guideLabel->setBuddy(m_pGuideColour);
    guideGrid->addWidget(guideLabel, 3, 0);
    guideGrid->addWidget(m_pGuideColour, 3, 1);
    layout->addWidget(guides, 0, 0, 1, 2);

    auto* previews = new QGroupBox(QStringLiteral("Previews"), this);
    auto* previewLayout = new QVBoxLayout(previews);
    for (QCheckBox* box : {m_pFlash, m_pHosted, m_pNavBars})
        previewLayout->addWidget(box);
    layout->addWidget(previews, 1, 0);

    auto* pasteboard = new QGroupBox(QStringLiteral("Pasteboard"), this);
    auto* pasteGrid = new QGridLayout(pasteboard);
    pasteGrid->addWidget(m_pGradient, 0, 0, 1, 2);
    pasteGrid->addWidget(m_pCustom, 1, 0, 1, 2);
    auto* label1 = new QLabel(QStringLiteral("Color &1:"), pasteboard);
    label1->setBuddy(m_pColour1);
    auto* label2 = new QLabel(QStringLiteral("Color &2:"), pasteboard);
    label2->setBuddy(m_pColour2);
    pasteGrid->addWidget(label1, 2, 0);
    pasteGrid->addWidget(m_pColour1, 2, 1);
    pasteGrid->addWidget(label2, 3, 0);
    pasteGrid->addWidget(m_pColour2, 3, 1);
    pasteGrid->addWidget(m_pShadow, 4, 0, 1, 2);
    layout->addWidget(pasteboard, 1, 1);

    auto* play = new QGroupBox(QStringLiteral("Display"), this);
    auto* playGrid = new QGridLayout(play);
    auto* pictureLabel = new QLabel(QStringLiteral("&Picture:"), play);
    pictureLabel->setBuddy(m_pPlayMetafile);
    auto* objectLabel = new QLabel(QStringLiteral("&Object:"), play);
    objectLabel->setBuddy(m_pPlayOle);
    playGrid->addWidget(pictureLabel, 0, 0);
    playGrid->addWidget(m_pPlayMetafile, 0, 1);
    playGrid->addWidget(objectLabel, 1, 0);
    playGrid->addWidget(m_pPlayOle, 1, 1);
    layout->addWidget(play, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);

    for (QCheckBox* box : {m_pShowGuides, m_pGradient, m_pCustom})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // The three colours are kept in members between picking and OnOK, which stores them from there
    // and not from the buttons.
    connect(m_pGuideColour, &VUIColourButton::clicked, this,
            [this] { PickColour(m_pGuideColour, m_guideColour); });
    connect(m_pColour1, &VUIColourButton::clicked, this, [this] { PickColour(m_pColour1, m_paper.colour1); });
    connect(m_pColour2, &VUIColourButton::clicked, this, [this] { PickColour(m_pColour2, m_paper.colour2); });
}

BOOL OptionsManagerView::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    if (DornelDoc* document = GetDocument()) {
        document->GetAttributes().Get(CString(u"Play Metafile As"), m_nPlayMetafile);
        document->GetAttributes().Get(CString(u"Play OLE As"), m_nPlayOle);
    }
    // A COLORREF has red in its low byte, so the default of 255 is pure red.
    m_guideColour = COLORREF(AppSettingInt(u"Guide Colour", 255));
    // No control on the page shows this switch; OnOK writes it back as it was read.
    m_bLockFrames = AppSettingBool(u"Lock Frames", false);
    m_paper.Read();
    m_web.Read();
    LoadCheckSettings();
    // Taken from the boxes once they are loaded, because OnOK compares the same boxes with these
    // values. Taken earlier, they would hold the state before loading, and OnOK could refresh
    // previews that nobody had changed.
    m_bHostedWas = m_pHosted->isChecked();
    m_bFlashWas = m_pFlash->isChecked();
    m_bNavBarsWas = m_pNavBars->isChecked();
    for (QComboBox* combo : {m_pPlayMetafile, m_pPlayOle}) {
        for (UINT text : kPlayModes)
            combo->addItem(LoadResString(text).ToQString());
    }
    // Must follow LoadCheckSettings, so that the gradient box ends up with the value Read worked
    // out and not the plain stored one. It also needs the combos filled, or there would be no
    // entry to select.
    ShowValues();
    return TRUE;
}

void OptionsManagerView::ShowValues()
{
    m_pGradient->setChecked(m_paper.gradient);
    m_pCustom->setChecked(m_paper.custom);
    m_pGuideColour->SetColour(m_guideColour);
    m_pColour1->SetColour(m_paper.colour1);
    m_pColour2->SetColour(m_paper.colour2);
    // The stored mode is an index into kPlayModes, so reordering that table would change what the
    // stored numbers mean. Numbers out of range are held to the four entries: -1 shows as 0 and 9
    // as 3.
    m_pPlayMetafile->setCurrentIndex(std::clamp(m_nPlayMetafile, 0, 3));
    m_pPlayOle->setCurrentIndex(std::clamp(m_nPlayOle, 0, 3));
    // setChecked emits toggled only when a box changes, so this call covers the case where the
    // boxes already had the right state.
    UpdateEnabling();
}

BOOL OptionsManagerView::OnSetActive()
{
    UpdateEnabling();
    return TRUE;
}

void OptionsManagerView::UpdateEnabling()
{
    m_pGuideColour->setEnabled(m_pShowGuides->isChecked());
    m_pColour1->setEnabled(m_pCustom->isChecked());
    // The second colour needs both switches, because without a gradient Write stores the first
    // colour in its place.
    m_pColour2->setEnabled(m_pCustom->isChecked() && m_pGradient->isChecked());
}

void OptionsManagerView::OnOK()
{
    // This covers the custom and gradient boxes too; m_paper.Write below sets their keys from the
    // same boxes, so the two agree.
    SaveCheckSettings();
    SetAppSetting(u"Lock Frames", m_bLockFrames);
    SetAppSetting(u"Guide Colour", int(m_guideColour));
    m_paper.custom = m_pCustom->isChecked();
    m_paper.gradient = m_pGradient->isChecked();
    m_paper.Write();
    // The web pasteboard has no controls: it keeps its values by the same rules.
    m_web.Write();
    m_nPlayMetafile = m_pPlayMetafile->currentIndex();
    m_nPlayOle = m_pPlayOle->currentIndex();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    document->SetPlayMetafileAs(m_nPlayMetafile);
    document->SetPlayOleAs(m_nPlayOle);
    const bool hosted = m_pHosted->isChecked() != m_bHostedWas;
    const bool flash = m_pFlash->isChecked() != m_bFlashWas;
    const bool navBars = m_pNavBars->isChecked() != m_bNavBarsWas;
    // The visitor is told which kinds changed. A switch turned off and on again before OK counts
    // as unchanged and refreshes nothing.
    if (hosted || flash || navBars) {
        ObjectPreviewRefreshVisitor visitor(hosted, flash, navBars);
        visitor.VisitDocument(document);
    }
    // Runs whether or not a preview changed, since guides or colours may have, and after the
    // visitor, so that the views are updated with the previews already refreshed.
    document->UpdateAllViews(nullptr, kHintRedrawViews, nullptr);
}

/*
 * Edits the caption settings held in m_pStandard, which is the only store; the controls merely
 * mirror it. The constructor builds the controls and ties each to a setter, LoadControls copies
 * the stored values into them, and UpdateEnabling greys out what the two show switches make
 * irrelevant. The handlers for the font, opacity and text size store a value first and then call
 * NotifyChanged, and they do neither when there is nothing new to accept.
 */
#include "gallery/ui/dialogs/CGalleryPhotoCaptionTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "gallery/objects/PhotoGallery_Standard.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

CGalleryPhotoCaptionTab::CGalleryPhotoCaptionTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                                 CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                                 PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoCaptionTab"));
    // The setter has to run before UpdateEnabling, which reads the stored flag and not the check
    // box.
    m_pShow = AddCheck(QStringLiteral("Show caption"), "ShowCaption", [this](bool on) {
        m_pStandard->SetShowCaption(on);
        UpdateEnabling();
        NotifyChanged();
    });
    m_pShowColour = AddCheck(QStringLiteral("Show caption color"), "ShowCaptionCol", [this](bool on) {
        m_pStandard->SetShowCaptionCol(on);
        UpdateEnabling();
        NotifyChanged();
    });
    m_pColour = AddColour(QStringLiteral("Color..."), "CaptionCol",
                          [this](const CString& colour) { m_pStandard->SetCaptionCol(colour); });
    m_pOpacity = AddNumber(QStringLiteral("Opacity:"), "CaptionOpac", [this] { OnOpacity(); });
    m_pTextColour = AddColour(QStringLiteral("Text color:"), "CaptionTextCol",
                              [this](const CString& colour) { m_pStandard->SetCaptionTextCol(colour); });
    m_pFont = new CFontPreviewCombo(this);
    m_pFont->setObjectName(QStringLiteral("CaptionFont"));
    m_pFont->setEditable(true);
    // The list is filled before the signal is connected, so filling it cannot reach OnFontText.
    m_pFont->Refill();
    // The combo is editable, so this fires for typed text as well as for a picked entry; the
    // IsReady test drops changes that come while the tab is not ready.
    connect(m_pFont, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (IsReady())
            OnFontText(text);
    });
    GetForm()->addRow(QStringLiteral("Font:"), m_pFont);
    m_pBold = AddCheck(QStringLiteral("Bold Font"), "CaptionBold", [this](bool on) {
        m_pStandard->SetCaptionBold(on);
        NotifyChanged();
    });
    m_pTextSize = AddNumber(QStringLiteral("Text size:"), "CaptionFontSize", [this] { OnTextSize(); });
    // The entry's index is the stored value: 0 centre, 1 left, 2 right. Reordering the labels
    // would change the meaning of saved settings.
    m_pAlign = AddCombo(QStringLiteral("Alignment:"), "CaptionAlign",
                        {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")},
                        [this](int align) {
                            m_pStandard->SetCaptionAlign(align);
                            NotifyChanged();
                        });
    m_pCount = AddCheck(QStringLiteral("Show image count (e.g. 3 / 25)"), "ShowCaptionCount", [this](bool on) {
        m_pStandard->SetShowCaptionCount(on);
        NotifyChanged();
    });
}

void CGalleryPhotoCaptionTab::LoadControls()
{
    m_pShow->setChecked(m_pStandard->GetShowCaption());
    m_pShowColour->setChecked(m_pStandard->GetShowCaptionCol());
    ShowColour(m_pColour, m_pStandard->GetCaptionCol());
    ShowNumber(m_pOpacity, m_pStandard->GetCaptionOpac());
    ShowColour(m_pTextColour, m_pStandard->GetCaptionTextCol());
    // The stored text may list several faces: the first entry it names.
    const QString stored = m_pStandard->GetCaptionFont().ToQString();
    int chosen = 0;
    // The search runs in the combo's order, not the text's: for "Verdana, Arial" with Arial listed
    // first, Arial is shown. Blank entries are skipped because every string contains the empty
    // one. Without a match entry 0 stays chosen.
    for (int i = 0; i < m_pFont->count(); ++i)
        if (!m_pFont->itemText(i).isEmpty() && stored.contains(m_pFont->itemText(i))) {
            chosen = i;
            break;
        }
    // Showing the entry must not emit editTextChanged, or a stored list of several faces could be
    // replaced by the single face on display.
    const QSignalBlocker quiet(m_pFont);
    m_pFont->setCurrentIndex(m_pFont->count() > 0 ? chosen : -1);
    m_pBold->setChecked(m_pStandard->GetCaptionBold());
    ShowNumber(m_pTextSize, m_pStandard->GetCaptionFontSize());
    m_pAlign->setCurrentIndex(m_pStandard->GetCaptionAlign());
    m_pCount->setChecked(m_pStandard->GetShowCaptionCount());
}

// Works from the stored flags alone, so it can be called after any change to them. The colour and
// opacity need both switches on; the other controls need just the caption switch, which itself is
// never disabled here.
void CGalleryPhotoCaptionTab::UpdateEnabling()
{
    const bool show = m_pStandard->GetShowCaption();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pShowColour, m_pTextColour, m_pFont, m_pBold,
                                                             m_pTextSize, m_pAlign, m_pCount})
        control->setEnabled(show);
    m_pColour->setEnabled(show && m_pStandard->GetShowCaptionCol());
    m_pOpacity->setEnabled(show && m_pStandard->GetShowCaptionCol());
}

void CGalleryPhotoCaptionTab::OnFontText(const QString& text)
{
    const CString face(text);
    // Text equal to the stored face is no change, so it raises no notification.
    if (face == m_pStandard->GetCaptionFont())
        return;
    m_pStandard->SetCaptionFont(face);
    NotifyChanged();
}

void CGalleryPhotoCaptionTab::OnOpacity()
{
    int tenths = 0;
    // When no number is delivered, the stored opacity stays and nobody is notified.
    if (!ReadNumber(m_pOpacity, 0, 10, m_pStandard->GetCaptionOpac(), OutOfRange::Ignore, tenths))
        return;
    m_pStandard->SetCaptionOpac(tenths);
    NotifyChanged();
}

void CGalleryPhotoCaptionTab::OnTextSize()
{
    int size = 0;
    // Works like OnOpacity, with 6 and 30 as the limits.
    if (!ReadNumber(m_pTextSize, 6, 30, m_pStandard->GetCaptionFontSize(), OutOfRange::Ignore, size))
        return;
    m_pStandard->SetCaptionFontSize(size);
    NotifyChanged();
}

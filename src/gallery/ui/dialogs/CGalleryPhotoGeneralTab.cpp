/*
 * Edits how the slideshow plays, writing each change straight into m_pStandard. The constructor
 * wires the controls to setters, LoadControls shows the stored values and UpdateEnabling follows
 * the chosen transition. The preloader takes a longer path: a click opens a flyout on the button,
 * and the button's CurrentChanged signal is what leads to the new style being stored.
 */
#include "gallery/ui/dialogs/CGalleryPhotoGeneralTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/ui/dialogs/CGalleryFlyout.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

// Passed to the button in Setup and compared in the CurrentChanged slot, so both places must use
// this same constant.
const QString kPreloaderMessage = QStringLiteral("VorelTzGallery_ChangePhotoPreloaderMsg");

} // namespace

CGalleryPhotoGeneralTab::CGalleryPhotoGeneralTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                                 CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                                 PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoGeneralTab"));
    m_pAutoPlay = AddCheck(QStringLiteral("Play gallery on load"), "AutoPlay", [this](bool on) {
        m_pStandard->SetAutoPlay(on);
        NotifyChanged();
    });
    // The list index is stored as the style, so the order of the labels is part of the saved data.
    m_pTransition = AddCombo(QStringLiteral("Transition:"), "TransitionStyle",
                             {QStringLiteral("Standard"), QStringLiteral("Fade"), QStringLiteral("Left to right"),
                              QStringLiteral("Bottom to top"), QStringLiteral("Square fade"),
                              QStringLiteral("Horizontal flip"), QStringLiteral("Vertical flip")},
                             [this](int style) {
                                 m_pStandard->SetTransitionStyle(style);
                                 UpdateEnabling();
                                 NotifyChanged();
                             });
    m_pStaticTime = AddNumber(QStringLiteral("Image time (milliseconds):"), "StaticTime", [this] { OnStaticTime(); });
    m_pTransitTime =
        AddNumber(QStringLiteral("Transit time (milliseconds):"), "TransitTime", [this] { OnTransitTime(); });
    AddButton(QStringLiteral("Edit Tooltip Labels..."), "ToolTips", [this] { OnToolTips(); });
    m_pPreloader = new CGalleryFlyoutButton(this);
    m_pPreloader->setObjectName(QStringLiteral("PreloaderStyle"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then open
    // the flyout.
    m_pPreloader->setAutoDefault(false);
    m_pPreloader->Setup(PhotoGallery_Standard::PreloaderNames(), IDB_PRELOADERS, 80,
                        PhotoGallery_Standard::kStyleSetCount, kPreloaderMessage);
    connect(m_pPreloader, &CGalleryFlyoutButton::CurrentChanged, this, [this](const QString& message, int index) {
        if (message != kPreloaderMessage || !IsReady())
            return;
        m_pStandard->SetPreloaderStyle(index);
        NotifyChanged();
    });
    connect(m_pPreloader, &QPushButton::clicked, this, [this] {
        if (IsReady())
            OnPreloader();
    });
    GetForm()->addRow(QStringLiteral("Preloader..."), m_pPreloader);
}

void CGalleryPhotoGeneralTab::LoadControls()
{
    m_pAutoPlay->setChecked(m_pStandard->GetAutoPlay());
    m_pTransition->setCurrentIndex(m_pStandard->GetTransitionStyle());
    ShowNumber(m_pStaticTime, m_pStandard->GetStaticTime());
    ShowNumber(m_pTransitTime, m_pStandard->GetTransitTime());
    // Showing the stored style is not a user's choice, so CurrentChanged is held back until the
    // function returns.
    const QSignalBlocker quiet(m_pPreloader);
    m_pPreloader->SetCurrent(m_pStandard->GetPreloaderStyle());
}

void CGalleryPhotoGeneralTab::UpdateEnabling()
{
    // Style 0, "Standard", is the one transition for which the transit time cannot be edited.
    m_pTransitTime->setEnabled(m_pStandard->GetTransitionStyle() != 0);
}

void CGalleryPhotoGeneralTab::OnStaticTime()
{
    int ms = 0;
    // The limits are 1 and 60 seconds; a refused entry leaves the stored time alone.
    if (!ReadNumber(m_pStaticTime, 1000, 60000, m_pStandard->GetStaticTime(), OutOfRange::Ignore, ms))
        return;
    m_pStandard->SetStaticTime(ms);
    NotifyChanged();
}

void CGalleryPhotoGeneralTab::OnTransitTime()
{
    int ms = 0;
    if (!ReadNumber(m_pTransitTime, 200, 4000, m_pStandard->GetTransitTime(), OutOfRange::Ignore, ms))
        return;
    m_pStandard->SetTransitTime(ms);
    NotifyChanged();
}

void CGalleryPhotoGeneralTab::OnToolTips()
{
    // The dialog gets a pointer to the settings' own labels, so nothing is copied back here; only
    // OK reports a change.
    CGalleryTextLabelDlg dialog(&m_pStandard->GetToolTips(), this);
    if (dialog.DoModal() == IDOK)
        NotifyChanged();
}

void CGalleryPhotoGeneralTab::OnPreloader()
{
    // Brings the button in line with the stored style before the flyout opens on it.
    m_pPreloader->SetCurrent(m_pStandard->GetPreloaderStyle());
    CGalleryFlyout flyout(m_pPreloader);
    // The flyout's corner lies 120 pixels left of and 140 above the button's lower left corner:
    // (500, 400) on screen gives (380, 260).
    const QPoint corner = m_pPreloader->mapToGlobal(QPoint(0, m_pPreloader->height())) - QPoint(120, 140);
    flyout.TrackFlyout(corner.x(), corner.y(), this);
}

/*
 * Feeds the nav bar settings of a slideshow straight into the shared style object m_pStandard, one
 * control at a time, with no apply step. The constructor builds the controls and wires each to a
 * setter, LoadControls copies the style back into them, and UpdateEnabling greys out those that
 * have no effect at present. A user's change runs the other way: the setter first, then
 * UpdateEnabling where other controls depend on the value, then NotifyChanged to rebuild the
 * preview.
 */
#include "gallery/ui/dialogs/CGalleryPhotoNavBarTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/ui/dialogs/CGalleryFlyout.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

// Tags this button's announcements, so the CurrentChanged handler can tell them from those made
// under another message.
const QString kButtonsMessage = QStringLiteral("VorelTzGallery_ChangePhotoButtonsMsg");

} // namespace

CGalleryPhotoNavBarTab::CGalleryPhotoNavBarTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                               CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                               PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoNavBarTab"));
    // The item order is the stored value, as the chosen index goes unchanged to SetCtrlPanelPos.
    // Floating is item 4 and has to stay equal to kFloating.
    m_pPosition = AddCombo(QStringLiteral("Position:"), "CtrlPanelPos",
                           {QStringLiteral("Fixed to image top"), QStringLiteral("Sliding from image top"),
                            QStringLiteral("Fixed to image bottom"), QStringLiteral("Sliding from image bottom"),
                            QStringLiteral("Floating")},
                           [this](int position) { OnPosition(position); });
    m_pTop = AddNumber(QStringLiteral("Top:"), "CtrlPanelTop", [this] { OnTop(); });
    m_pAtTop = AddCheck(QStringLiteral("Place Nav Bar at top"), "NavBarAtTop", [this](bool on) {
        m_pStandard->SetNavBarAtTop(on);
        NotifyChanged();
    });
    m_pShow = AddCheck(QStringLiteral("Show Nav Bar"), "ShowNavBar", [this](bool on) {
        m_pStandard->SetShowNavBar(on);
        // Runs after the setter because UpdateEnabling reads the style, not the check box.
        UpdateEnabling();
        NotifyChanged();
    });
    m_pAlign = AddCombo(QStringLiteral("Alignment:"), "NavBarAlign",
                        {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")},
                        [this](int align) {
                            m_pStandard->SetNavBarAlign(align);
                            NotifyChanged();
                        });
    m_pShowColour = AddCheck(QStringLiteral("Show Nav Bar Color"), "ShowNavBarCol", [this](bool on) {
        m_pStandard->SetShowNavBarCol(on);
        UpdateEnabling();
        NotifyChanged();
    });
    // The callback only stores the text; PickColour calls NotifyChanged itself after it.
    m_pColour = AddColour(QStringLiteral("Color..."), "NavBarCol",
                          [this](const CString& colour) { m_pStandard->SetNavBarCol(colour); });
    m_pOpacity = AddNumber(QStringLiteral("Opacity:"), "NavBarOpac", [this] { OnOpacity(); });
    m_pButtons = new CGalleryFlyoutButton(this);
    m_pButtons->setObjectName(QStringLiteral("ButtonStyle"));
    // Auto-default would let Enter press the button.
    m_pButtons->setAutoDefault(false);
    m_pButtons->Setup(PhotoGallery_Standard::ButtonSetNames(), IDB_BUTTON_SETS, 80,
                      PhotoGallery_Standard::kStyleSetCount, kButtonsMessage);
    connect(m_pButtons, &CGalleryFlyoutButton::CurrentChanged, this, [this](const QString& message, int index) {
        if (message != kButtonsMessage || !IsReady())
            return;
        m_pStandard->SetButtonStyle(index);
        NotifyChanged();
    });
    connect(m_pButtons, &QPushButton::clicked, this, [this] {
        if (IsReady())
            OnButtons();
    });
    GetForm()->addRow(QStringLiteral("Buttons..."), m_pButtons);
}

// setCurrentIndex, setChecked and setText do not raise the user-only signals the base class
// listens to, so filling the controls writes nothing back to the style.
void CGalleryPhotoNavBarTab::LoadControls()
{
    m_pPosition->setCurrentIndex(m_pStandard->GetCtrlPanelPos());
    ShowNumber(m_pTop, m_pStandard->GetCtrlPanelTop());
    m_pAtTop->setChecked(m_pStandard->GetNavBarAtTop());
    m_pShow->setChecked(m_pStandard->GetShowNavBar());
    m_pAlign->setCurrentIndex(m_pStandard->GetNavBarAlign());
    m_pShowColour->setChecked(m_pStandard->GetShowNavBarCol());
    ShowColour(m_pColour, m_pStandard->GetNavBarCol());
    ShowNumber(m_pOpacity, m_pStandard->GetNavBarOpac());
    // Showing the present set is no choice: nothing is announced.
    const QSignalBlocker quiet(m_pButtons);
    m_pButtons->SetCurrent(m_pStandard->GetButtonStyle());
}

// Works from the style alone, so a caller must store its change first. With the bar off, the
// caption on and position 4, Position and Top are open, while Alignment, Buttons, the colour
// controls and the at-top box are grey.
void CGalleryPhotoNavBarTab::UpdateEnabling()
{
    const bool bar = m_pStandard->GetShowNavBar();
    const bool caption = m_pStandard->GetShowCaption();
    m_pAlign->setEnabled(bar);
    m_pButtons->setEnabled(bar);
    m_pShowColour->setEnabled(bar);
    m_pColour->setEnabled(bar && m_pStandard->GetShowNavBarCol());
    m_pOpacity->setEnabled(bar && m_pStandard->GetShowNavBarCol());
    // The bar and the caption share the panel's position, so either one keeps it editable; placing
    // the bar at the top needs both.
    m_pPosition->setEnabled(bar || caption);
    m_pAtTop->setEnabled(bar && caption);
    m_pTop->setEnabled((bar || caption) && m_pStandard->GetCtrlPanelPos() == kFloating);
}

void CGalleryPhotoNavBarTab::OnPosition(int position)
{
    m_pStandard->SetCtrlPanelPos(position);
    // Choosing or leaving Floating opens or closes the Top edit.
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoNavBarTab::OnTop()
{
    int top = 0;
    // Out-of-range text stays in the edit and the style keeps its old value. An emptied edit reads
    // as 0, which is within the range and is stored unless the top is 0 already.
    if (!ReadNumber(m_pTop, 0, m_pStandard->GetMaxCtrlPanelTop(), m_pStandard->GetCtrlPanelTop(), OutOfRange::Ignore,
                    top))
        return;
    m_pStandard->SetCtrlPanelTop(top);
    NotifyChanged();
}

void CGalleryPhotoNavBarTab::OnOpacity()
{
    int tenths = 0;
    // The scale is whole tenths from 0 to 10. With 1 stored, typing on to 12 changes nothing, and
    // the style stays at 1.
    if (!ReadNumber(m_pOpacity, 0, 10, m_pStandard->GetNavBarOpac(), OutOfRange::Ignore, tenths))
        return;
    m_pStandard->SetNavBarOpac(tenths);
    NotifyChanged();
}

void CGalleryPhotoNavBarTab::OnButtons()
{
    m_pButtons->SetCurrent(m_pStandard->GetButtonStyle());
    CGalleryFlyout flyout(m_pButtons);
    // The button's bottom left corner in screen coordinates, moved 120 left and 140 up: a corner
    // at (500, 400) opens the flyout at (380, 260).
    const QPoint corner = m_pButtons->mapToGlobal(QPoint(0, m_pButtons->height())) - QPoint(120, 140);
    flyout.TrackFlyout(corner.x(), corner.y(), this);
}

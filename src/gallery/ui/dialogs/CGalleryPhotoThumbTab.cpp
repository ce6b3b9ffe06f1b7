/*
 * Edits the thumbnail part of a PhotoGallery_Standard, which holds the state; the controls only
 * show it. A handler stores its value there, pulls dependent measures back into range and shows
 * them again where needed, and ends with NotifyChanged. Upper limits for place, count, size and
 * spacing are asked from m_pStandard at the moment of use, because storing one measure can move
 * the limit of another. UpdateEnabling also reads m_pStandard and not the controls, so a handler
 * has to store its value before calling it.
 */
#include "gallery/ui/dialogs/CGalleryPhotoThumbTab.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "gallery/objects/PhotoGallery_Standard.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

// The lower bound wins when the range is empty: Clamp(30, 20, 15) takes min(30, 15) = 15 and then
// max(20, 15) = 20. A clamped thumbnail size therefore stays at 20 or more even when the computed
// maximum is smaller.
int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

CGalleryPhotoThumbTab::CGalleryPhotoThumbTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                             CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                             PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : CGalleryPhotoTabBase(IDD, document, gallery, preview, standard, grid, parent)
{
    setObjectName(QStringLiteral("CGalleryPhotoThumbTab"));
    m_pShow = AddCheck(QStringLiteral("Show Thumbnails"), "ShowThumbs", [this](bool on) { OnShowThumbs(on); });
    // The index of an entry is the stored style number, so reordering the list would change the
    // meaning of stored values.
    m_pStyle = AddCombo(QStringLiteral("Style:"), "ThumbStyle",
                        {QStringLiteral("None"), QStringLiteral("Resize"), QStringLiteral("Resize on active"),
                         QStringLiteral("Resize on hover"), QStringLiteral("Opacity"),
                         QStringLiteral("Opacity on active"), QStringLiteral("Opacicty on hover")},
                        [this](int style) { OnStyle(style); });
    m_pPosition = AddCombo(QStringLiteral("Position:"), "ThumbPos",
                           {QStringLiteral("Horizontal"), QStringLiteral("Vertical")},
                           [this](int position) { OnPosition(position); });
    m_pLeft = AddNumber(QStringLiteral("Left:"), "ThumbLeft", [this] { OnLeft(); });
    m_pTop = AddNumber(QStringLiteral("Top:"), "ThumbTop", [this] { OnTop(); });
    m_pNumber = AddNumber(QStringLiteral("Number:"), "TotalThumbs", [this] { OnNumber(); });
    m_pSize = AddNumber(QStringLiteral("Size:"), "ThumbSize", [this] { OnSize(); });
    m_pSpacing = AddNumber(QStringLiteral("Spacing:"), "ThumbSpace", [this] { OnSpacing(); });
    m_pOpacity = AddNumber(QStringLiteral("Opacity:"), "ThumbOpac", [this] { OnOpacity(); });
    m_pShowButtons =
        AddCheck(QStringLiteral("Show buttons"), "ShowThumbButtons", [this](bool on) { OnShowButtons(on); });
    m_pIndent = AddNumber(QStringLiteral("Button indent:"), "ThumbButtonIndent", [this] { OnButtonIndent(); });
    m_pShowBorders =
        AddCheck(QStringLiteral("Show Borders"), "ShowThumbBorder", [this](bool on) { OnShowBorders(on); });
    // Colours are stored without a handler of their own: no other measure and no enabling on this
    // page depends on them.
    m_pBorderColour = AddColour(QStringLiteral("Border color:"), "ThumbBorderCol",
                                [this](const CString& colour) { m_pStandard->SetThumbBorderCol(colour); });
    m_pHoverColour = AddColour(QStringLiteral("Hover color:"), "ThumbHoverCol",
                               [this](const CString& colour) { m_pStandard->SetThumbHoverCol(colour); });
    m_pActiveColour = AddColour(QStringLiteral("Active color:"), "ThumbActiveCol",
                                [this](const CString& colour) { m_pStandard->SetThumbActiveCol(colour); });
    m_pBorderWidth = AddNumber(QStringLiteral("Width:"), "ThumbBorderWidth", [this] { OnBorderWidth(); });
}

void CGalleryPhotoThumbTab::ClampPlace()
{
    m_pStandard->SetThumbLeft(Clamp(m_pStandard->GetThumbLeft(), 0, m_pStandard->GetMaxThumbLeft()));
    m_pStandard->SetThumbTop(Clamp(m_pStandard->GetThumbTop(), 0, m_pStandard->GetMaxThumbTop()));
}

// Each limit is asked just before its own value is set, so a later limit already sees the values
// clamped above it.
void CGalleryPhotoThumbTab::ClampAll()
{
    ClampPlace();
    m_pStandard->SetTotalThumbs(Clamp(m_pStandard->GetTotalThumbs(), 1, m_pStandard->GetMaxThumbCount()));
    m_pStandard->SetThumbSize(Clamp(m_pStandard->GetThumbSize(), 20, m_pStandard->GetMaxThumbSize()));
    m_pStandard->SetThumbSpace(Clamp(m_pStandard->GetThumbSpace(), 0, m_pStandard->GetMaxThumbSpace()));
}

void CGalleryPhotoThumbTab::ShowMeasures()
{
    ShowNumber(m_pLeft, m_pStandard->GetThumbLeft());
    ShowNumber(m_pTop, m_pStandard->GetThumbTop());
    ShowNumber(m_pNumber, m_pStandard->GetTotalThumbs());
    ShowNumber(m_pSize, m_pStandard->GetThumbSize());
    ShowNumber(m_pSpacing, m_pStandard->GetThumbSpace());
}

void CGalleryPhotoThumbTab::LoadControls()
{
    // Loading can change the style itself: the strip is fitted and clamped first, so that the
    // controls show values within the limits their handlers check against.
    m_pStandard->FitThumbs(0);
    ClampAll();
    m_pShow->setChecked(m_pStandard->GetShowThumbs());
    m_pStyle->setCurrentIndex(m_pStandard->GetThumbStyle());
    m_pPosition->setCurrentIndex(m_pStandard->GetThumbPos());
    ShowMeasures();
    ShowNumber(m_pOpacity, m_pStandard->GetThumbOpac());
    m_pShowButtons->setChecked(m_pStandard->GetShowThumbButtons());
    ShowNumber(m_pIndent, m_pStandard->GetThumbButtonIndent());
    m_pShowBorders->setChecked(m_pStandard->GetShowThumbBorder());
    ShowColour(m_pBorderColour, m_pStandard->GetThumbBorderCol());
    ShowColour(m_pHoverColour, m_pStandard->GetThumbHoverCol());
    ShowColour(m_pActiveColour, m_pStandard->GetThumbActiveCol());
    ShowNumber(m_pBorderWidth, m_pStandard->GetThumbBorderWidth());
}

void CGalleryPhotoThumbTab::UpdateEnabling()
{
    const bool show = m_pStandard->GetShowThumbs();
    const bool borders = show && m_pStandard->GetShowThumbBorder();
    // The list type is spelled out because the pointers are of different control types, from which
    // a bare braced list could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{m_pStyle, m_pPosition, m_pLeft, m_pTop, m_pNumber,
                                                             m_pSize, m_pSpacing, m_pShowButtons, m_pShowBorders})
        control->setEnabled(show);
    // Opacity needs two conditions, the strip shown and an opacity style, which is why OnStyle
    // calls this method too.
    m_pOpacity->setEnabled(show && m_pStandard->IsOpacityThumbStyle());
    m_pIndent->setEnabled(show && m_pStandard->GetShowThumbButtons());
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pBorderColour, m_pHoverColour, m_pActiveColour, m_pBorderWidth})
        control->setEnabled(borders);
    // A vertical strip is placed by its left edge, a horizontal one by its
    // top: the two edits share one place.
    const bool vertical = m_pStandard->GetThumbPos() == 1;
    // setRowVisible hides the label together with its edit. With position 1 the Left row shows and
    // Top is hidden; with 0 it is the reverse.
    GetForm()->setRowVisible(m_pLeft, vertical);
    GetForm()->setRowVisible(m_pTop, !vertical);
}

void CGalleryPhotoThumbTab::OnShowThumbs(bool on)
{
    m_pStandard->SetShowThumbs(on);
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnStyle(int style)
{
    m_pStandard->SetThumbStyle(style);
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnPosition(int position)
{
    m_pStandard->SetThumbPos(position);
    // The strip has changed direction, so it is fitted and clamped afresh and all five measures
    // are shown again; UpdateEnabling then swaps the Left and Top rows.
    m_pStandard->FitThumbs(0);
    ClampAll();
    ShowMeasures();
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnLeft()
{
    int left = 0;
    // The range runs up to the limit of the moment, not to a constant. When ReadNumber answers
    // false, nothing is stored and no change is announced.
    if (!ReadNumber(m_pLeft, 0, m_pStandard->GetMaxThumbLeft(), m_pStandard->GetThumbLeft(), OutOfRange::Reset, left))
        return;
    m_pStandard->SetThumbLeft(left);
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnTop()
{
    int top = 0;
    if (!ReadNumber(m_pTop, 0, m_pStandard->GetMaxThumbTop(), m_pStandard->GetThumbTop(), OutOfRange::Reset, top))
        return;
    m_pStandard->SetThumbTop(top);
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnNumber()
{
    const int before = m_pStandard->GetTotalThumbs();
    int count = 0;
    if (!ReadNumber(m_pNumber, 1, m_pStandard->GetMaxThumbCount(), before, OutOfRange::Reset, count))
        return;
    m_pStandard->SetTotalThumbs(count);
    // Only growth needs a new fit: going from 5 to 8 calls FitThumbs, while going from 8 to 5 goes
    // straight to the clamps.
    if (count > before)
        m_pStandard->FitThumbs(1);
    // These limits are read after the new count is stored. If the spacing was 10 and its limit is
    // now 6, it becomes 6; a value still within its limits stays as it is.
    m_pStandard->SetThumbSpace(Clamp(m_pStandard->GetThumbSpace(), 0, m_pStandard->GetMaxThumbSpace()));
    m_pStandard->SetThumbSize(Clamp(m_pStandard->GetThumbSize(), 20, m_pStandard->GetMaxThumbSize()));
    ClampPlace();
    ShowNumber(m_pSize, m_pStandard->GetThumbSize());
    ShowNumber(m_pSpacing, m_pStandard->GetThumbSpace());
    ShowNumber(m_pLeft, m_pStandard->GetThumbLeft());
    ShowNumber(m_pTop, m_pStandard->GetThumbTop());
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnSize()
{
    const int before = m_pStandard->GetThumbSize();
    int size = 0;
    if (!ReadNumber(m_pSize, 20, m_pStandard->GetMaxThumbSize(), before, OutOfRange::Reset, size))
        return;
    m_pStandard->SetThumbSize(size);
    // As in OnNumber, only a larger value is fitted. The size is not clamped again, since
    // ReadNumber was given its limit already; spacing and place are.
    if (size > before)
        m_pStandard->FitThumbs(2);
    m_pStandard->SetThumbSpace(Clamp(m_pStandard->GetThumbSpace(), 0, m_pStandard->GetMaxThumbSpace()));
    ClampPlace();
    ShowNumber(m_pSpacing, m_pStandard->GetThumbSpace());
    ShowNumber(m_pLeft, m_pStandard->GetThumbLeft());
    ShowNumber(m_pTop, m_pStandard->GetThumbTop());
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnSpacing()
{
    int space = 0;
    if (!ReadNumber(m_pSpacing, 0, m_pStandard->GetMaxThumbSpace(), m_pStandard->GetThumbSpace(), OutOfRange::Reset,
                    space))
        return;
    m_pStandard->SetThumbSpace(space);
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnOpacity()
{
    // Opacity is kept as a whole number from 0 to 10, so 7 is stored as 7 and not as 0.7.
    int tenths = 0;
    if (!ReadNumber(m_pOpacity, 0, 10, m_pStandard->GetThumbOpac(), OutOfRange::Reset, tenths))
        return;
    m_pStandard->SetThumbOpac(tenths);
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnShowButtons(bool on)
{
    m_pStandard->SetShowThumbButtons(on);
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnButtonIndent()
{
    int indent = 0;
    // The upper limit is whatever GetHalfStrip answers now, so it can differ from one edit to the
    // next.
    if (!ReadNumber(m_pIndent, 0, m_pStandard->GetHalfStrip(), m_pStandard->GetThumbButtonIndent(),
                    OutOfRange::Reset, indent))
        return;
    m_pStandard->SetThumbButtonIndent(indent);
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnShowBorders(bool on)
{
    m_pStandard->SetShowThumbBorder(on);
    // Place is clamped after the switch is stored, so its limits are those that hold with the new
    // border setting.
    ClampPlace();
    ShowNumber(m_pLeft, m_pStandard->GetThumbLeft());
    ShowNumber(m_pTop, m_pStandard->GetThumbTop());
    UpdateEnabling();
    NotifyChanged();
}

void CGalleryPhotoThumbTab::OnBorderWidth()
{
    int width = 0;
    if (!ReadNumber(m_pBorderWidth, 0, 5, m_pStandard->GetThumbBorderWidth(), OutOfRange::Reset, width))
        return;
    m_pStandard->SetThumbBorderWidth(width);
    // A new border width is treated like the border switch: the place limits are asked again and
    // both edits are refreshed, the one in the hidden row included.
    ClampPlace();
    ShowNumber(m_pLeft, m_pStandard->GetThumbLeft());
    ShowNumber(m_pTop, m_pStandard->GetThumbTop());
    NotifyChanged();
}

/*
 * Resizes a picture by length, percentage or resolution. The size lives in document units in
 * m_dWidth and m_dHeight, and the boxes are only views of it. An edit handler turns its own box
 * into those members or m_dResolution, brings the other values into line and ends in Show, which
 * rewrites the remaining boxes. While code fills the boxes m_bWriting is set, so the signals this
 * raises are not taken for edits. The picture is only read here; the outcome is fetched through
 * getters such as GetNewSize and GetNewPixels after OK.
 */
#include "dialogs/object/ImageResampleDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "dialogs/WebImageResampleDlg.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/units/CSpinButtonCtrlDouble.h"
#include "settings/AppAttributesMgr.h"

namespace {

// The value kept under this key is a position in kUnits, not a unit kind, so reordering that list
// changes what stored settings mean.
constexpr const char16_t* kUnitsKey = u"Image Resample Units";
constexpr const char16_t* kResampleKey = u"Image Resample";
constexpr UINT kPixelsFormat = 2676;
constexpr UINT kLockedTip = 3411;
constexpr UINT kUnlockedTip = 3412;
constexpr UINT kUnitNames = 51000;

// The unit list in its order, the unit kind as item data.
constexpr int kUnits[] = {VCUnit::Centimetres, VCUnit::Inches, VCUnit::Millimetres, VCUnit::Pixels,
                          VCUnit::Points};
// Must stay the position of VCUnit::Pixels in kUnits; the constructor's other starting index, 1,
// is Inches.
constexpr int kPixelsIndex = 3;

// One pixel to 99,999 pixels of 96 to the inch, in any unit.
constexpr double kSmallestInches = 1.0 / 96;
// About 1041.66 inches. Show multiplies both limits by the units per inch of the chosen unit.
constexpr double kLargestInches = 99999.0 / 96;

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

QString Pixels(int value)
{
    CString text;
    text.Format(LoadResString(kPixelsFormat), value);
    return text.ToQString();
}

} // namespace

// Builds the controls and takes the opening size; the stored choices and the values in the boxes
// wait for OnInitDialog.
ImageResampleDlg::ImageResampleDlg(PictureObject& picture, int documentMode, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Picture(picture), m_nStartUnitIndex(documentMode == 1 ? kPixelsIndex : 1),
      m_pUnits(new QComboBox(this)), m_pWidth(new CSpinButtonCtrlDouble(this)),
      m_pHeight(new CSpinButtonCtrlDouble(this)), m_pPercentX(new CSpinButtonCtrlDouble(this)),
      m_pPercentY(new CSpinButtonCtrlDouble(this)), m_pResolution(new CSpinButtonCtrlDouble(this)),
      m_pLocked(new QToolButton(this)), m_pUnlocked(new QToolButton(this)),
      m_pWeb(new QPushButton(QStringLiteral("Web"), this)), m_pPrint(new QPushButton(QStringLiteral("Print"), this)),
      m_pResample(new QCheckBox(QStringLiteral("Re&sample picture"), this)), m_pMethod(new QComboBox(this)),
      m_pPictureWidth(new QLabel(this)), m_pPictureHeight(new QLabel(this)), m_pNewWidth(new QLabel(this)),
      m_pNewHeight(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Resize Picture"));
    // If any of these steps finds nothing, both pixel counts stay 0. IsBitmap is then false and
    // the dialog changes only the size.
    if (auto* bitmap = dynamic_cast<BitmapObject*>(&picture))
        if (VorelGDI::BitmapResource* resource = bitmap->GetBitmapResource())
            if (const Kernel::CPtr<VorelGDI::CBitmap> pixels = resource->GetBitmap(true)) {
                m_nPixelWidth = pixels->GetWidth();
                m_nPixelHeight = pixels->GetHeight();
            }
    const VCRect box = picture.GetBBox(true);
    // The box may run either way, hence the absolute value. A side is at least 1 because the
    // opening size is a divisor for the percentages and the locked shape, and the width one for
    // the resolution.
    m_dStartWidth = m_dWidth = std::max(1.0, std::abs(double(box.Width())));
    m_dStartHeight = m_dHeight = std::max(1.0, std::abs(double(box.Height())));

    const auto name = [](QWidget* widget, UINT id) { widget->setObjectName(QString::number(id)); };
    name(m_pUnits, IDC_UNITS);
    name(m_pWidth, IDC_WIDTH);
    name(m_pHeight, IDC_HEIGHT);
    name(m_pPercentX, IDC_PERCENT_X);
    name(m_pPercentY, IDC_PERCENT_Y);
    name(m_pResolution, IDC_RESOLUTION);
    name(m_pLocked, IDC_LOCKED);
    name(m_pUnlocked, IDC_UNLOCKED);
    name(m_pWeb, IDC_WEB);
    name(m_pPrint, IDC_PRINT);
    name(m_pResample, IDC_RESAMPLE);
    name(m_pMethod, IDC_METHOD);
    name(m_pPictureWidth, IDC_PICTURE_WIDTH);
    name(m_pPictureHeight, IDC_PICTURE_HEIGHT);
    name(m_pNewWidth, IDC_NEW_WIDTH);
    name(m_pNewHeight, IDC_NEW_HEIGHT);

    // The item data is what GetUnit returns, so the rest of the code depends on the kind and not
    // on the list position. The name is the string whose id is kUnitNames plus the kind.
    for (const int unit : kUnits)
        m_pUnits->addItem(LoadResString(kUnitNames + UINT(unit)).ToQString(), unit);
    for (CSpinButtonCtrlDouble* box : {m_pPercentX, m_pPercentY}) {
        box->setRange(1, kMaximumPercent);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
    }
    m_pResolution->setRange(1, kMaximumResolution);
    m_pResolution->setDecimals(1);
    m_pResolution->setSuffix(QStringLiteral(" dpi"));
    m_pLocked->setIcon(QIcon::fromTheme(QStringLiteral("object-locked")));
    m_pLocked->setToolTip(LoadResString(kLockedTip).ToQString());
    m_pUnlocked->setIcon(QIcon::fromTheme(QStringLiteral("object-unlocked")));
    m_pUnlocked->setToolTip(LoadResString(kUnlockedTip).ToQString());
    // The methods come from the web dialog's helper, and OnOK hands the list back to
    // StoreMethodIndex of the same class.
    WebImageResampleDlg::AddMethods(*m_pMethod);

    auto* layout = new QVBoxLayout(this);
    auto* sizeGroup = new QGroupBox(QStringLiteral("Size"), this);
    auto* grid = new QGridLayout(sizeGroup);
    auto* unitLabel = new QLabel(QStringLiteral("&Units:"), sizeGroup);
    unitLabel->setBuddy(m_pUnits);
    grid->addWidget(unitLabel, 0, 0);
    grid->addWidget(m_pUnits, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Percent"), sizeGroup), 0, 2);
    auto* widthLabel = new QLabel(QStringLiteral("&Width:"), sizeGroup);
    widthLabel->setBuddy(m_pWidth);
    auto* heightLabel = new QLabel(QStringLiteral("&Height:"), sizeGroup);
    heightLabel->setBuddy(m_pHeight);
    grid->addWidget(widthLabel, 1, 0);
    grid->addWidget(m_pWidth, 1, 1);
    grid->addWidget(m_pPercentX, 1, 2);
    grid->addWidget(heightLabel, 2, 0);
    grid->addWidget(m_pHeight, 2, 1);
    grid->addWidget(m_pPercentY, 2, 2);
    auto* lock = new QVBoxLayout;
    lock->addWidget(m_pLocked);
    lock->addWidget(m_pUnlocked);
    // Both buttons sit beside the width and height rows, but Show leaves only the one for the
    // current lock state visible.
    grid->addLayout(lock, 1, 3, 2, 1);
    layout->addWidget(sizeGroup);

    auto* resolutionGroup = new QGroupBox(QStringLiteral("Resolution"), this);
    auto* resolutionGrid = new QGridLayout(resolutionGroup);
    auto* resolutionLabel = new QLabel(QStringLiteral("&Resolution:"), resolutionGroup);
    resolutionLabel->setBuddy(m_pResolution);
    resolutionGrid->addWidget(resolutionLabel, 0, 0);
    resolutionGrid->addWidget(m_pResolution, 0, 1);
    resolutionGrid->addWidget(m_pWeb, 0, 2);
    resolutionGrid->addWidget(m_pPrint, 0, 3);
    resolutionGrid->addWidget(new QLabel(QStringLiteral("Picture pixels:"), resolutionGroup), 1, 0);
    resolutionGrid->addWidget(m_pPictureWidth, 1, 1);
    resolutionGrid->addWidget(m_pPictureHeight, 1, 2);
    resolutionGrid->addWidget(new QLabel(QStringLiteral("New pixels:"), resolutionGroup), 2, 0);
    resolutionGrid->addWidget(m_pNewWidth, 2, 1);
    resolutionGrid->addWidget(m_pNewHeight, 2, 2);
    resolutionGrid->addWidget(m_pResample, 3, 0, 1, 2);
    auto* methodLabel = new QLabel(QStringLiteral("Resample &method:"), resolutionGroup);
    methodLabel->setBuddy(m_pMethod);
    resolutionGrid->addWidget(methodLabel, 4, 0);
    resolutionGrid->addWidget(m_pMethod, 4, 1, 1, 3);
    layout->addWidget(resolutionGroup);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // The program has no help viewer; the button stays for the layout's sake.
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    help->setEnabled(false);
    layout->addWidget(buttons);

    // Connected only now because the set-up above raises signals itself: the first addItem moves
    // the list from no selection to index 0, and setRange lifts a box from 0 to 1. m_bWriting is
    // still false here, so the handlers would treat these as edits.
    connect(m_pUnits, &QComboBox::currentIndexChanged, this, [this] { OnUnitChanged(); });
    connect(m_pWidth, &QDoubleSpinBox::valueChanged, this, [this] { OnWidthEdited(); });
    connect(m_pHeight, &QDoubleSpinBox::valueChanged, this, [this] { OnHeightEdited(); });
    connect(m_pPercentX, &QDoubleSpinBox::valueChanged, this, [this] { OnPercentEdited(true); });
    connect(m_pPercentY, &QDoubleSpinBox::valueChanged, this, [this] { OnPercentEdited(false); });
    connect(m_pResolution, &QDoubleSpinBox::valueChanged, this, [this] { OnResolutionEdited(); });
    connect(m_pLocked, &QToolButton::clicked, this, [this] { ToggleLock(); });
    connect(m_pUnlocked, &QToolButton::clicked, this, [this] { ToggleLock(); });
    connect(m_pWeb, &QPushButton::clicked, this, [this] { SetResolution(kWebResolution); });
    connect(m_pPrint, &QPushButton::clicked, this, [this] { SetResolution(kPrintResolution); });
    connect(m_pResample, &QCheckBox::toggled, this, [this] { OnResampleToggled(); });
}

ImageResampleDlg::~ImageResampleDlg() = default;

BOOL ImageResampleDlg::OnInitDialog()
{
    // Selecting the unit and setting the check box raise signals. Without the flag their handlers
    // would run Show before the resolution is worked out.
    m_bWriting = true;
    int unitIndex = m_nStartUnitIndex;
    int resample = 1;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(CString(kUnitsKey), unitIndex);
        settings->Get(CString(kResampleKey), resample);
    }
    // A stored index outside the list, such as -1 or 5, gives way to the starting unit.
    m_pUnits->setCurrentIndex(unitIndex >= 0 && unitIndex < m_pUnits->count() ? unitIndex : m_nStartUnitIndex);
    // A metafile has no pixels to resample or to count.
    const bool bitmap = IsBitmap();
    m_bResample = bitmap && resample != 0;
    m_pResample->setChecked(m_bResample);
    m_pResample->setEnabled(bitmap);
    m_pMethod->setEnabled(m_bResample);
    m_pResolution->setEnabled(bitmap);
    m_pWeb->setEnabled(bitmap);
    m_pPrint->setEnabled(bitmap);
    if (bitmap) {
        m_pPictureWidth->setText(Pixels(m_nPixelWidth));
        m_pPictureHeight->setText(Pixels(m_nPixelHeight));
    } else {
        // Qt shows the special text in place of the minimum value, so the disabled box looks blank
        // and not like a resolution of 1 dpi.
        m_pResolution->setSpecialValueText(QStringLiteral(" "));
        m_pResolution->setValue(m_pResolution->minimum());
    }
    // The resolution the picture has as placed.
    if (bitmap)
        m_dResolution = std::clamp(m_nPixelWidth / Inches(m_dWidth), 1.0, kMaximumResolution);
    m_bWriting = false;
    Show();
    m_pWidth->setFocus();
    m_pWidth->selectAll();
    return TRUE;
}

int ImageResampleDlg::GetUnit() const
{
    return m_pUnits->currentData().toInt();
}

// Document units to inches. The edit handlers multiply by GetAppUpi to go the other way.
double ImageResampleDlg::Inches(double units) const
{
    return units / VCUnit::GetAppUpi();
}

// Rounding happens only here. The members keep their fractions, so repeated edits do not add up
// rounding errors, and neither side can become 0.
QSize ImageResampleDlg::GetNewSize() const
{
    return QSize(std::max(1, RoundHalfUp(m_dWidth)), std::max(1, RoundHalfUp(m_dHeight)));
}

// With resampling, 2 inches at 150 dpi make 300 pixels; each side is held between 1 and
// kMaximumPixels on its own. A metafile never resamples and gives 0 by 0.
QSize ImageResampleDlg::GetNewPixels() const
{
    if (!m_bResample)
        return QSize(m_nPixelWidth, m_nPixelHeight);
    const auto pixels = [this](double units) {
        return std::clamp(RoundHalfUp(Inches(units) * m_dResolution), 1, WebImageResampleDlg::kMaximumPixels);
    };
    return QSize(pixels(m_dWidth), pixels(m_dHeight));
}

// Only the width counts: 600 pixels over 2 inches are 300 dpi, and over 4 inches 150 dpi. With
// resampling the resolution is the user's own choice and is left alone.
void ImageResampleDlg::FollowSize()
{
    if (IsBitmap() && !m_bResample)
        m_dResolution = std::clamp(m_nPixelWidth / Inches(m_dWidth), 1.0, kMaximumResolution);
}

// Brings the boxes and labels in line with the members. The box being typed in is skipped, as
// setValue would reformat its text under the cursor. The flag goes back to its earlier state at
// the end, so a caller that had set it keeps it set.
void ImageResampleDlg::Show(const QWidget* typing)
{
    const bool was = m_bWriting;
    m_bWriting = true;
    const int unit = GetUnit();
    const double perInch = VCUnit::GetUnitsPerInch(unit);
    for (CSpinButtonCtrlDouble* box : {m_pWidth, m_pHeight}) {
        // Decimals come first because the spin box rounds its limits to them: in inches the
        // smallest size, 0.0104, becomes 0.01. Both precede the values, which are rounded and
        // clamped to fit. Either call can alter the old value in the box, which m_bWriting keeps
        // from counting as an edit.
        box->setDecimals(unit == VCUnit::Pixels ? 0 : 2);
        box->setRange(kSmallestInches * perInch, kLargestInches * perInch);
    }
    const auto write = [typing](CSpinButtonCtrlDouble* box, double value) {
        if (box != typing)
            box->setValue(value);
    };
    write(m_pWidth, Inches(m_dWidth) * perInch);
    write(m_pHeight, Inches(m_dHeight) * perInch);
    // Percentages refer to the size at opening, not to the last edit: 2 inches widened to 3 show
    // 150 %. Beyond the box's range it shows its limit while the member keeps the real size.
    write(m_pPercentX, m_dWidth * 100.0 / m_dStartWidth);
    write(m_pPercentY, m_dHeight * 100.0 / m_dStartHeight);
    if (IsBitmap()) {
        write(m_pResolution, m_dResolution);
        const QSize pixels = GetNewPixels();
        m_pNewWidth->setText(Pixels(pixels.width()));
        m_pNewHeight->setText(Pixels(pixels.height()));
    }
    m_pLocked->setVisible(m_bLock);
    m_pUnlocked->setVisible(!m_bLock);
    m_bWriting = was;
}

// Only the display changes. The members are not read back from the rounded boxes, so switching
// units to and fro loses nothing.
void ImageResampleDlg::OnUnitChanged()
{
    if (!m_bWriting)
        Show();
}

void ImageResampleDlg::OnWidthEdited()
{
    if (m_bWriting)
        return;
    // From the chosen unit through inches to document units: 5.08 cm / 2.54 is 2 inches, then
    // times GetAppUpi.
    m_dWidth = m_pWidth->value() / VCUnit::GetUnitsPerInch(GetUnit()) * VCUnit::GetAppUpi();
    // The shape is taken from the opening size, so it cannot drift: from 4 by 3 inches, a width of
    // 2 gives a height of 1.5.
    if (m_bLock)
        m_dHeight = m_dWidth * m_dStartHeight / m_dStartWidth;
    FollowSize();
    Show(m_pWidth);
}

// Mirrors OnWidthEdited. Unlocked, a new height leaves the resolution as it was, since FollowSize
// looks only at the width.
void ImageResampleDlg::OnHeightEdited()
{
    if (m_bWriting)
        return;
    m_dHeight = m_pHeight->value() / VCUnit::GetUnitsPerInch(GetUnit()) * VCUnit::GetAppUpi();
    if (m_bLock)
        m_dWidth = m_dHeight * m_dStartWidth / m_dStartHeight;
    FollowSize();
    Show(m_pHeight);
}

void ImageResampleDlg::OnPercentEdited(bool horizontal)
{
    if (m_bWriting)
        return;
    CSpinButtonCtrlDouble* edited = horizontal ? m_pPercentX : m_pPercentY;
    const double percent = edited->value();
    // Locked, both sides take the same percentage of their opening lengths, which restores the
    // opening shape; unlocked, only the edited side changes.
    if (horizontal || m_bLock)
        m_dWidth = m_dStartWidth * percent / 100.0;
    if (!horizontal || m_bLock)
        m_dHeight = m_dStartHeight * percent / 100.0;
    FollowSize();
    Show(edited);
}

// With resampling the size stays and only the new pixel counts change.
void ImageResampleDlg::OnResolutionEdited()
{
    if (m_bWriting || !IsBitmap())
        return;
    m_dResolution = m_pResolution->value();
    // The pixels stay: the size is what they make at the new resolution.
    if (!m_bResample) {
        // 600 pixels at 150 dpi become 4 inches. Each side comes from its own pixel count whatever
        // the lock says, so the placed picture takes the bitmap's proportions.
        m_dWidth = m_nPixelWidth / m_dResolution * VCUnit::GetAppUpi();
        m_dHeight = m_nPixelHeight / m_dResolution * VCUnit::GetAppUpi();
    }
    Show(m_pResolution);
}

void ImageResampleDlg::SetResolution(double dotsPerInch)
{
    if (!IsBitmap())
        return;
    m_pResolution->setValue(dotsPerInch);
    // setValue signals only a changed value. If the box already shows 96.0 for a resolution of
    // 96.04, no signal comes and this call is what sets exactly 96. Otherwise the handler runs
    // twice with the same result.
    OnResolutionEdited();
}

// Switched off, a resolution typed earlier gives way to the one the fixed pixels have at the
// current size. Switched on, the current resolution stays as the starting point.
void ImageResampleDlg::OnResampleToggled()
{
    if (m_bWriting)
        return;
    m_bResample = m_pResample->isChecked();
    m_pMethod->setEnabled(m_bResample);
    FollowSize();
    Show();
}

// Serves both lock buttons. Unlocking changes no size.
void ImageResampleDlg::ToggleLock()
{
    m_bLock = !m_bLock;
    // Locked again, the height follows the width in the picture's shape.
    if (m_bLock) {
        m_dHeight = m_dWidth * m_dStartHeight / m_dStartWidth;
        FollowSize();
    }
    Show();
}

void ImageResampleDlg::OnOK()
{
    // GetMethod returns this copy, which stays 0 until OK.
    m_nMethod = m_pMethod->currentData().toInt();
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Set(CString(kUnitsKey), m_pUnits->currentIndex());
        // For a metafile the check box was forced off, so storing it would overwrite the choice
        // made for bitmaps.
        if (IsBitmap())
            settings->Set(CString(kResampleKey), m_bResample ? 1 : 0);
    }
    WebImageResampleDlg::StoreMethodIndex(*m_pMethod);
    VCResourceDialog::OnOK();
}

/*
 * Lets the user choose a new size for one picture in pixels or percent, or a percentage alone when
 * there is no single picture, together with a resampling method. Four linked boxes describe the
 * same size: a change in one runs its handler, which raises m_bWriting, rewrites the others and
 * lowers the flag again. The lock button decides whether height and width follow each other. OnOK
 * turns the boxes into the results the getters return. The method's list position goes to the
 * application settings, while the lock is kept in a static variable for the next dialog.
 */
#include "dialogs/WebImageResampleDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT kCaptionMultiple = 5045;
constexpr UINT kPixelsFormat = 2676;
constexpr UINT kMultipleValues = 3841;
constexpr UINT kLockTooltip = 3668;
constexpr const char16_t* kMethodKey = u"Image Resample Type";
// Page units of one pixel at 96 pixels an inch.
constexpr double kUnitsPerPixel = 750.0;

struct MethodEntry
{
    UINT text;
    int value;
};
// The position in this table is what gets saved in the settings, while the value is what GetMethod
// returns. The two differ: bilinear is at position 1 but has the value 2. Inserting or reordering
// entries would change the meaning of positions already saved.
constexpr MethodEntry kMethods[] = {
    {3948, WebImageResampleDlg::MethodNearest},
    {1321, WebImageResampleDlg::MethodBilinear},
    {1320, WebImageResampleDlg::MethodBicubic},
    {3557, WebImageResampleDlg::MethodLanczos3},
};

// Shared by successive dialogs. It is written by OnOK and ResetRemembered, so a cancelled dialog
// leaves it as it was.
bool s_bLock = true;

// Halves go towards the larger number: 2.5 gives 3 and -2.5 gives -2.
int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

CString Pixels(int value)
{
    CString text;
    text.Format(LoadResString(kPixelsFormat), value);
    return text;
}

} // namespace

void WebImageResampleDlg::AddMethods(QComboBox& list)
{
    for (const MethodEntry& method : kMethods)
        list.addItem(LoadResString(method.text).ToQString(), method.value);
    // Position 1 is bilinear. It stands when there is no settings object, and it also replaces a
    // stored position outside the list, such as 7 with four methods.
    int index = 1;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(kMethodKey), index);
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : 1);
}

// Saves the position and not the method value, to match how AddMethods reads it back.
void WebImageResampleDlg::StoreMethodIndex(const QComboBox& list)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(kMethodKey), list.currentIndex());
}

bool WebImageResampleDlg::IsLockOn()
{
    return s_bLock;
}

void WebImageResampleDlg::ResetRemembered()
{
    s_bLock = true;
}

// Without a resource the placing object is dropped too, since a placed size means nothing when
// there is no single picture to compare it with.
WebImageResampleDlg::WebImageResampleDlg(VorelGDI::BitmapResource* resource, DrawObject* placed,
                                         QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pResource(resource), m_pPlaced(resource ? placed : nullptr),
      m_pPictureWidth(new QLabel(this)), m_pPictureHeight(new QLabel(this)),
      m_pPlacedWidthLabel(new QLabel(this)), m_pPlacedHeightLabel(new QLabel(this)),
      m_pWidth(new QSpinBox(this)), m_pHeight(new QSpinBox(this)), m_pPercentX(new QDoubleSpinBox(this)),
      m_pPercentY(new QDoubleSpinBox(this)), m_pLock(new QPushButton(QStringLiteral("Lock"), this)),
      m_pPlacedSize(new QPushButton(QStringLiteral("Placed Size"), this)), m_pMethod(new QComboBox(this))
{
    setWindowTitle(resource ? QStringLiteral("Resample Picture")
                            : LoadResString(kCaptionMultiple).ToQString());
    // If no bitmap comes back, both dimensions stay 0. OnInitDialog and OnOK test for that and
    // fall back to working by percentage.
    if (resource)
        if (const Kernel::CPtr<VorelGDI::CBitmap> picture = resource->GetBitmap(true)) {
            m_nPictureWidth = picture->GetWidth();
            m_nPictureHeight = picture->GetHeight();
        }
    if (m_pPlaced) {
        const VCRect box = m_pPlaced->GetBBox(true);
        // The box may have a negative extent, hence the absolute value. A box 72000 units wide
        // gives 72000 / 750 = 96 pixels, which is one inch.
        m_nPlacedWidth = RoundHalfUp(std::abs(double(box.Width())) / kUnitsPerPixel);
        m_nPlacedHeight = RoundHalfUp(std::abs(double(box.Height())) / kUnitsPerPixel);
    }
    // The control number doubles as the Qt object name, so a widget can be found by the number it
    // has in the header's enum.
    const auto name = [](QWidget* widget, UINT id) { widget->setObjectName(QString::number(id)); };
    name(m_pPictureWidth, IDC_PICTURE_WIDTH);
    name(m_pPictureHeight, IDC_PICTURE_HEIGHT);
    name(m_pPlacedWidthLabel, IDC_PLACED_WIDTH);
    name(m_pPlacedHeightLabel, IDC_PLACED_HEIGHT);
    name(m_pWidth, IDC_WIDTH);
    name(m_pHeight, IDC_HEIGHT);
    name(m_pPercentX, IDC_PERCENT_X);
    name(m_pPercentY, IDC_PERCENT_Y);
    name(m_pLock, IDC_LOCK);
    name(m_pPlacedSize, IDC_PLACED_SIZE);
    name(m_pMethod, IDC_METHOD);
    // The lower limit of 1 keeps a zero size out of the results, and setValue silently brings
    // larger or smaller numbers into the range.
    for (QSpinBox* box : {m_pWidth, m_pHeight})
        box->setRange(1, kMaximumPixels);
    for (QDoubleSpinBox* box : {m_pPercentX, m_pPercentY}) {
        box->setRange(1, kMaximumPercent);
        // One decimal is all a percentage box keeps, so 1 pixel out of 3 is held as 33.3. That is
        // why OnOK works out the scale from the pixels when it has them.
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
    }
    m_pLock->setCheckable(true);
    m_pLock->setToolTip(LoadResString(kLockTooltip).ToQString());
    AddMethods(*m_pMethod);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Resample"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Picture Size"), group), 0, 0);
    grid->addWidget(m_pPictureWidth, 0, 1);
    grid->addWidget(m_pPictureHeight, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Placed Size"), group), 1, 0);
    grid->addWidget(m_pPlacedWidthLabel, 1, 1);
    grid->addWidget(m_pPlacedHeightLabel, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Resize:"), group), 2, 0);
    auto* widthLabel = new QLabel(QStringLiteral("&Width :"), group);
    widthLabel->setBuddy(m_pWidth);
    auto* heightLabel = new QLabel(QStringLiteral("&Height :"), group);
    heightLabel->setBuddy(m_pHeight);
    grid->addWidget(widthLabel, 3, 0);
    grid->addWidget(m_pWidth, 3, 1);
    grid->addWidget(heightLabel, 4, 0);
    grid->addWidget(m_pHeight, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Rescale (%)"), group), 2, 2);
    grid->addWidget(m_pPercentX, 3, 2);
    grid->addWidget(m_pPercentY, 4, 2);
    grid->addWidget(m_pLock, 3, 3, 2, 1);
    grid->addWidget(m_pPlacedSize, 5, 1);
    auto* methodLabel = new QLabel(QStringLiteral("Resample method:"), group);
    methodLabel->setBuddy(m_pMethod);
    grid->addWidget(methodLabel, 6, 0);
    grid->addWidget(m_pMethod, 6, 1, 1, 2);
    layout->addWidget(group);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // The program has no help viewer; the button stays for the layout's sake.
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    help->setEnabled(false);
    layout->addWidget(buttons);

    // Connected after the ranges are set, because raising the minimum to 1 changes the boxes'
    // initial 0 and would otherwise already call the handlers.
    connect(m_pWidth, &QSpinBox::valueChanged, this, [this] { OnWidthChanged(); });
    connect(m_pHeight, &QSpinBox::valueChanged, this, [this] { OnHeightChanged(); });
    connect(m_pPercentX, &QDoubleSpinBox::valueChanged, this, [this] { OnPercentXChanged(); });
    connect(m_pPercentY, &QDoubleSpinBox::valueChanged, this, [this] { OnPercentYChanged(); });
    connect(m_pLock, &QPushButton::toggled, this, [this](bool on) { OnLockToggled(on); });
    connect(m_pPlacedSize, &QPushButton::clicked, this, [this] { OnPlacedSize(); });
}

WebImageResampleDlg::~WebImageResampleDlg() = default;

BOOL WebImageResampleDlg::OnInitDialog()
{
    // Filling the boxes and setting the lock emit the same signals as user input. The flag makes
    // the handlers return at once, so no box is recalculated from a neighbour that is not filled
    // yet.
    m_bWriting = true;
    const bool one = m_pResource && m_nPictureWidth > 0 && m_nPictureHeight > 0;
    const CString multiple = LoadResString(kMultipleValues);
    m_pPictureWidth->setText((one ? Pixels(m_nPictureWidth) : multiple).ToQString());
    m_pPictureHeight->setText((one ? Pixels(m_nPictureHeight) : multiple).ToQString());
    m_pPictureWidth->setEnabled(one);
    m_pPictureHeight->setEnabled(one);
    // The placed size needs both a readable picture and a placing object; otherwise its labels and
    // button are disabled.
    const bool placed = one && m_pPlaced;
    m_pPlacedWidthLabel->setText((placed ? Pixels(m_nPlacedWidth) : multiple).ToQString());
    m_pPlacedHeightLabel->setText((placed ? Pixels(m_nPlacedHeight) : multiple).ToQString());
    m_pPlacedWidthLabel->setEnabled(placed);
    m_pPlacedHeightLabel->setEnabled(placed);
    m_pPlacedSize->setEnabled(placed);
    // Without one picture the pixel boxes show nothing and take nothing.
    m_pWidth->setEnabled(one);
    m_pHeight->setEnabled(one);
    if (one) {
        m_pWidth->setValue(m_nPictureWidth);
        m_pHeight->setValue(m_nPictureHeight);
    } else {
        // Qt shows the special text while a box is at its minimum, so setting the minimum below
        // makes it look blank. The text is a space because an empty string would switch the
        // feature off.
        m_pWidth->setSpecialValueText(QStringLiteral(" "));
        m_pHeight->setSpecialValueText(QStringLiteral(" "));
        m_pWidth->setValue(m_pWidth->minimum());
        m_pHeight->setValue(m_pHeight->minimum());
    }
    m_pPercentX->setValue(100);
    m_pPercentY->setValue(100);
    m_pLock->setChecked(s_bLock);
    m_bWriting = false;
    m_pWidth->setFocus();
    return TRUE;
}

// Derives both percentages from the pixel boxes. Callers hold m_bWriting, or the percentage
// handlers would write the pixels back. A picture 10 pixels wide enlarged to 500 would be 5000 %,
// which the box cuts to 2000; the pixel value stays as typed and is what OnOK uses.
void WebImageResampleDlg::SetPercentages()
{
    if (m_nPictureWidth <= 0 || m_nPictureHeight <= 0)
        return;
    m_pPercentX->setValue(m_pWidth->value() * 100.0 / m_nPictureWidth);
    m_pPercentY->setValue(m_pHeight->value() * 100.0 / m_nPictureHeight);
}

// The reverse of SetPercentages, also run with m_bWriting set. 12.5 % of 300 pixels is 37.5 and
// becomes 38; 1 % of 20 rounds to 0 and the box raises it to 1. Without a picture size it does
// nothing and the percentages stand alone.
void WebImageResampleDlg::SetPixelsFromPercentages()
{
    if (!m_pResource || m_nPictureWidth <= 0 || m_nPictureHeight <= 0)
        return;
    m_pWidth->setValue(RoundHalfUp(m_pPercentX->value() / 100.0 * m_nPictureWidth));
    m_pHeight->setValue(RoundHalfUp(m_pPercentY->value() / 100.0 * m_nPictureHeight));
}

void WebImageResampleDlg::OnWidthChanged()
{
    // A set flag means another handler or OnInitDialog is writing this box. The width test also
    // protects the division below.
    if (m_bWriting || !m_pResource || m_nPictureWidth <= 0)
        return;
    m_bWriting = true;
    // With a picture of 400 by 300, a width of 201 gives 150.75 and so a height of 151. The
    // product is taken as a double because 99999 times a large dimension would overflow an int.
    if (m_pLock->isChecked())
        m_pHeight->setValue(RoundHalfUp(double(m_pWidth->value()) * m_nPictureHeight / m_nPictureWidth));
    // Comes after the height is written, since it reads both pixel boxes.
    SetPercentages();
    m_bWriting = false;
}

// The mirror of OnWidthChanged: with the lock on, the width follows from the picture's
// proportions, and then both percentages are refreshed.
void WebImageResampleDlg::OnHeightChanged()
{
    if (m_bWriting || !m_pResource || m_nPictureHeight <= 0)
        return;
    m_bWriting = true;
    if (m_pLock->isChecked())
        m_pWidth->setValue(RoundHalfUp(double(m_pHeight->value()) * m_nPictureWidth / m_nPictureHeight));
    SetPercentages();
    m_bWriting = false;
}

// Needs no picture, unlike the pixel handlers, so for several pictures the lock still links the
// two percentages. The other percentage is written first because the pixel step reads both.
void WebImageResampleDlg::OnPercentXChanged()
{
    if (m_bWriting)
        return;
    m_bWriting = true;
    if (m_pLock->isChecked())
        m_pPercentY->setValue(m_pPercentX->value());
    SetPixelsFromPercentages();
    m_bWriting = false;
}

void WebImageResampleDlg::OnPercentYChanged()
{
    if (m_bWriting)
        return;
    m_bWriting = true;
    if (m_pLock->isChecked())
        m_pPercentX->setValue(m_pPercentY->value());
    SetPixelsFromPercentages();
    m_bWriting = false;
}

void WebImageResampleDlg::OnLockToggled(bool on)
{
    // Switching the lock off changes no number. Switching it on with a 400 by 300 picture set to
    // 200 by 300 brings the height to 150.
    if (m_bWriting || !on)
        return;
    // Switched on, the other dimension follows the width (or, for several
    // pictures, the vertical percentage the horizontal one).
    if (m_pResource)
        OnWidthChanged();
    else
        OnPercentXChanged();
}

void WebImageResampleDlg::OnPlacedSize()
{
    if (!m_pResource || !m_pPlaced)
        return;
    m_bWriting = true;
    // The placed box may have other proportions than the picture, so the lock is released to let
    // both sides stand. The flag is already set, which also keeps the boxes from adjusting each
    // other.
    m_pLock->setChecked(false);
    // A very small object can round to 0 pixels, and the clamp makes that 1.
    m_pWidth->setValue(std::clamp(m_nPlacedWidth, 1, kMaximumPixels));
    m_pHeight->setValue(std::clamp(m_nPlacedHeight, 1, kMaximumPixels));
    SetPercentages();
    m_bWriting = false;
}

void WebImageResampleDlg::OnOK()
{
    // The scales come from whole pixels here, free of the percentage boxes' rounding: 1 pixel out
    // of 3 gives 0.3333... and not 0.333.
    if (m_pResource && m_nPictureWidth > 0 && m_nPictureHeight > 0) {
        m_nNewWidth = m_pWidth->value();
        m_nNewHeight = m_pHeight->value();
        m_dScaleX = double(m_nNewWidth) / m_nPictureWidth;
        m_dScaleY = double(m_nNewHeight) / m_nPictureHeight;
    } else {
        // No pixel size is set on this path, so the new width and height stay 0 and a caller has
        // to work with the scales.
        m_dScaleX = m_pPercentX->value() / 100.0;
        m_dScaleY = m_pPercentY->value() / 100.0;
    }
    // Takes the method value stored with the entry, not its position: bilinear gives 2.
    m_nMethod = m_pMethod->currentData().toInt();
    StoreMethodIndex(*m_pMethod);
    s_bLock = m_pLock->isChecked();
    VCResourceDialog::OnOK();
}

/*
 * Keeps four strip widths in step between spin boxes, a preview and m_widths, which holds the
 * values GetWidth returns. OnInitDialog fills the boxes and the preview from m_widths before it
 * connects any handler. After that a typed value comes in through OnEdited and a dragged guide
 * through OnDragged; both clamp it with Limit, store it and write it back to the other view.
 * Changes are stored at once rather than on OK, so a caller has to check the dialog's result
 * before using the widths.
 */
#include "dialogs/object/PropertyDecorationWidths.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "ui/controls/DecorationPreviewWidthSel.h"

namespace {

// Only a coarse bound for the spin boxes; the limit that depends on the picture is applied in
// OnEdited, because it moves whenever the opposite strip changes.
constexpr int kMaxWidth = 10000;
constexpr int kPreviewPixels = 200;

} // namespace

PropertyDecorationWidths::PropertyDecorationWidths(const QImage& picture, const std::array<int, 4>& widths,
                                                   QWidget* parent)
    : VCResourceDialog(IDD, parent), m_picture(picture), m_widths(widths)
{
    setWindowTitle(QStringLiteral("Border width selection"));
    // Left alone decides: when it is zero all four widths are replaced, whatever the others held.
    // A picture of 90 by 60 pixels then starts with 30 at left and right and 20 at top and bottom.
    if (!m_widths[Left]) {
        m_widths[Left] = m_widths[Right] = m_picture.width() / 3;
        m_widths[Top] = m_widths[Bottom] = m_picture.height() / 3;
    }
}

PropertyDecorationWidths::~PropertyDecorationWidths() = default;

int PropertyDecorationWidths::GetWidth(int side) const
{
    // A side outside 0 to 3 throws std::out_of_range here, unlike the unchecked indexing in the
    // other methods.
    return m_widths.at(size_t(side));
}

int PropertyDecorationWidths::Limit(int side) const
{
    const int across = side == Left || side == Right ? m_picture.width() : m_picture.height();
    // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so this relies on the numbering of
    // Side. With a 90 pixel wide picture and a right strip of 30, left may be at most 90 - 30 - 1
    // = 59.
    const int opposite = side ^ 1;
    return across - m_widths[size_t(opposite)] - 1;
}

BOOL PropertyDecorationWidths::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    m_pPreview = new DecorationPreviewWidthSel(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(kPreviewPixels, kPreviewPixels);
    m_pPreview->SetDecorationBitmap(m_picture);
    left->addWidget(m_pPreview, 1);
    auto* zoomRow = new QHBoxLayout;
    auto* zoomOut = new QPushButton(QStringLiteral("-"), this);
    zoomOut->setToolTip(QStringLiteral("Zoom Out"));
    m_pZoom = new QSlider(Qt::Horizontal, this);
    m_pZoom->setObjectName(QString::number(IDC_ZOOM));
    m_pZoom->setRange(0, 100);
    auto* zoomIn = new QPushButton(QStringLiteral("+"), this);
    zoomIn->setToolTip(QStringLiteral("Zoom In"));
    zoomRow->addWidget(zoomOut);
    zoomRow->addWidget(m_pZoom, 1);
    zoomRow->addWidget(zoomIn);
    left->addLayout(zoomRow);
    // The slider holds its value within 0 to 100, so a press at either end changes nothing and
    // emits no signal.
    connect(zoomOut, &QPushButton::clicked, this, [this] { m_pZoom->setValue(m_pZoom->value() - 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { m_pZoom->setValue(m_pZoom->value() + 1); });
    connect(m_pZoom, &QSlider::valueChanged, this, [this](int level) {
        // Multiplying before the integer division keeps the steps in between; dividing first would
        // give zero for each level below 100.
        m_pPreview->SetZoom(level * DecorationPreviewWidthSel::kZoomSteps / 100);
    });

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* group = new QGroupBox(QStringLiteral("Edge width"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Pixels"), group), 0, 1);
    const char* const names[4] = {"Left:", "Right:", "Top:", "Bottom:"};
    const UINT ids[4] = {IDC_LEFT, IDC_RIGHT, IDC_TOP, IDC_BOTTOM};
    for (int side = 0; side < 4; ++side) {
        auto* edit = new QSpinBox(group);
        edit->setObjectName(QString::number(ids[side]));
        edit->setRange(1, kMaxWidth);
        // The value is set before valueChanged is connected below, so filling the boxes does not
        // run OnEdited while later sides still have no box.
        edit->setValue(std::max(1, m_widths[size_t(side)]));
        auto* label = new QLabel(QString::fromLatin1(names[side]), group);
        label->setBuddy(edit);
        grid->addWidget(label, side + 1, 0);
        grid->addWidget(edit, side + 1, 1);
        m_pEdits[size_t(side)] = edit;
        ShowOnPreview(side, m_widths[size_t(side)]);
        connect(edit, &QSpinBox::valueChanged, this, [this, side] { OnEdited(side); });
    }
    right->addWidget(group);
    auto* dimension = new QLabel(
        LoadResString(IDS_DIMENSION).ToQString() +
            QString::asprintf("%dx%d", m_picture.width(), m_picture.height()),
        this);
    dimension->setObjectName(QString::number(IDC_DIMENSION));
    right->addWidget(dimension);
    auto* centre = new QPushButton(QStringLiteral("Center"), this);
    connect(centre, &QPushButton::clicked, this, [this] { m_pPreview->CentreView(); });
    right->addWidget(centre, 0, Qt::AlignLeft);
    right->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    right->addWidget(buttons);
    // Installed last, since OnDragged writes to m_pEdits and needs all four boxes. The guide
    // number the preview reports is used directly as a Side.
    m_pPreview->SetWidthChangedHandler([this](int guide) { OnDragged(guide); });
    return TRUE;
}

void PropertyDecorationWidths::ShowOnPreview(int side, int width)
{
    switch (side) {
    case Left: m_pPreview->SetLeftWidth(width); break;
    case Right: m_pPreview->SetRightWidth(width); break;
    case Top: m_pPreview->SetTopWidth(width); break;
    default: m_pPreview->SetBottomWidth(width); break;
    }
}

void PropertyDecorationWidths::OnEdited(int side)
{
    QSpinBox* edit = m_pEdits[size_t(side)];
    // The limit is worked out anew on each edit from the opposite strip's current width. Typing 80
    // for left, in a 90 pixel wide picture with 30 at right, stores 59.
    const int width = std::min(edit->value(), Limit(side));
    m_widths[size_t(side)] = width;
    if (edit->value() != width) {
        // Without the blocker, writing the clamped value back would emit valueChanged and enter
        // OnEdited a second time. The box still shows the new number.
        const QSignalBlocker quiet(edit);
        edit->setValue(width);
    }
    ShowOnPreview(side, width);
}

void PropertyDecorationWidths::OnDragged(int side)
{
    // A guide can be dragged further than a strip may go, so the width is raised to 1 first and
    // then cut to the limit.
    const int width = std::min(std::max(1, m_pPreview->GetWidth(side)), Limit(side));
    m_widths[size_t(side)] = width;
    // The clamped width goes back to the preview, so the guide ends where the stored width is and
    // not where the mouse left it.
    ShowOnPreview(side, width);
    const QSignalBlocker quiet(m_pEdits[size_t(side)]);
    m_pEdits[size_t(side)]->setValue(width);
}

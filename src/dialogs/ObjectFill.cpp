#include "dialogs/ObjectFill.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/swatches/SwatchIcon.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

enum : UINT
{
    IDS_OK = 52042,
    IDS_CANCEL = 52043,
    IDS_FILL_CAPTION = 52220,
    IDS_TRANSPARENCY_CAPTION = 52221,
    IDS_POSITION = 52222,
    IDS_COLOUR = 52223,
    IDS_LEVEL = 52224,
    IDS_ADD = 52225,
    IDS_REMOVE = 52226,
};

constexpr int kMax = VorelGDI::ColourIntPairs::MaxPosition;
constexpr int kPreviewSide = 160; // pixels of the preview's longer side

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

// The colour word with its red in the low byte, as #RRGGBB.
QString HexOf(DWORD word)
{
    return QStringLiteral("#%1%2%3")
        .arg(VorelGDI::GetRedOf(word), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetGreenOf(word), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetBlueOf(word), 2, 16, QLatin1Char('0'));
}

// A transparency stop's level: a grey's own level, else its luminance.
int LevelOf(const VorelGDI::CColour& colour)
{
    if (const auto* mono = dynamic_cast<const VorelGDI::CMonoColour*>(&colour))
        return mono->GetLevel();
    VorelGDI::ColourIntPairs one;
    one.Add(0, colour);
    return one.GetLevelAt(0);
}

} // namespace

ObjectFill::ObjectFill(DornelDoc* document, QWidget* parent) : VCResourceDialog(0, parent), m_pDocument(document)
{
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body);

    auto* left = new QVBoxLayout;
    body->addLayout(left);
    m_pStopList = new QListWidget(this);
    m_pStopList->setObjectName(QStringLiteral("stops"));
    left->addWidget(m_pStopList, 1);
    auto* stopButtons = new QHBoxLayout;
    m_pAdd = new QPushButton(Text(IDS_ADD), this);
    m_pAdd->setObjectName(QStringLiteral("add"));
    m_pRemove = new QPushButton(Text(IDS_REMOVE), this);
    m_pRemove->setObjectName(QStringLiteral("remove"));
    stopButtons->addWidget(m_pAdd);
    stopButtons->addWidget(m_pRemove);
    left->addLayout(stopButtons);

    auto* form = new QFormLayout;
    left->addLayout(form);
    m_pPosition = new QSpinBox(this);
    m_pPosition->setObjectName(QStringLiteral("position"));
    m_pPosition->setRange(0, kMax);
    form->addRow(Text(IDS_POSITION), m_pPosition);
    m_pColour = new QPushButton(this);
    m_pColour->setObjectName(QStringLiteral("colour"));
    form->addRow(Text(IDS_COLOUR), m_pColour);
    m_pLevel = new QSpinBox(this);
    m_pLevel->setObjectName(QStringLiteral("level"));
    m_pLevel->setRange(0, 255);
    form->addRow(Text(IDS_LEVEL), m_pLevel);

    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("preview"));
    body->addWidget(m_pPreview);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(IDS_OK), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(IDS_CANCEL), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    connect(m_pStopList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bShowing && row >= 0)
            SelectStop(row);
    });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { AddStop(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { RemoveStop(); });
    connect(m_pPosition, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_bShowing)
            SetStopPosition(value);
    });
    connect(m_pLevel, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_bShowing)
            SetStopColour(VorelGDI::CMonoColour(BYTE(value)));
    });
    connect(m_pColour, &QPushButton::clicked, this, &ObjectFill::PickColour);

    SetFill(nullptr, m_preview, 0, 1, 0);
}

ObjectFill::~ObjectFill() = default;

void ObjectFill::SetFill(const VorelGDI::CFill* fill, const CRect& preview, int transparency, int, int)
{
    m_bTransparency = transparency != 0;
    m_preview = preview;
    const auto* linear = dynamic_cast<const VorelGDI::CFillLinear*>(fill);
    if (linear && linear->IsTransparency() != m_bTransparency)
        linear = nullptr;
    if (linear)
        m_pFill.reset(linear->Clone());
    else if (m_bTransparency)
        m_pFill.reset(new VorelGDI::CTransparencyLinear);
    else
        m_pFill.reset(new VorelGDI::CFillLinear);

    m_stops.clear();
    const VorelGDI::ColourIntPairs& pairs = m_pFill->GetColourIntPairs();
    for (int i = 0; i < pairs.GetCount(); ++i)
        m_stops.push_back({pairs.GetPosition(i), std::unique_ptr<VorelGDI::CColour>(pairs.GetColour(i).Clone())});
    m_nSelected = m_stops.empty() ? -1 : 0;
    setWindowTitle(Text(m_bTransparency ? IDS_TRANSPARENCY_CAPTION : IDS_FILL_CAPTION));
    ShowStops();
}

BOOL ObjectFill::OnInitDialog()
{
    ShowStops();
    return TRUE;
}

int ObjectFill::GetStopPosition(int index) const
{
    return m_stops.at(size_t(index)).position;
}

const VorelGDI::CColour& ObjectFill::GetStopColour(int index) const
{
    return *m_stops.at(size_t(index)).colour;
}

void ObjectFill::SelectStop(int index)
{
    if (index < 0 || index >= GetStopCount())
        return;
    m_nSelected = index;
    ShowStops();
}

int ObjectFill::AddStop()
{
    int position = kMax / 2;
    if (m_nSelected >= 0) {
        const int here = m_stops[size_t(m_nSelected)].position;
        if (size_t(m_nSelected) + 1 < m_stops.size())
            position = (here + m_stops[size_t(m_nSelected) + 1].position) / 2;
        else if (m_nSelected > 0)
            position = (m_stops[size_t(m_nSelected) - 1].position + here) / 2;
        else
            position = here < kMax ? (here + kMax) / 2 : here / 2;
    }
    // The new stop takes the colour the gradient already has there, so the
    // gradient looks the same until it is changed.
    const VorelGDI::ColourIntPairs& pairs = m_pFill->GetColourIntPairs();
    std::unique_ptr<VorelGDI::CColour> colour;
    if (m_bTransparency)
        colour.reset(new VorelGDI::CMonoColour(pairs.GetLevelAt(position)));
    else
        colour.reset(new VorelGDI::CRGBColour(pairs.GetRGBAt(position), CString(), 0, pairs.GetAlphaAt(position)));
    // After any stop at the same position, as the pairs keep them.
    auto at = std::upper_bound(m_stops.begin(), m_stops.end(), position,
                               [](int p, const Stop& stop) { return p < stop.position; });
    at = m_stops.insert(at, Stop{position, std::move(colour)});
    m_nSelected = int(at - m_stops.begin());
    Rebuild();
    return m_nSelected;
}

bool ObjectFill::RemoveStop()
{
    if (m_stops.size() <= 2 || m_nSelected < 0)
        return false;
    m_stops.erase(m_stops.begin() + m_nSelected);
    m_nSelected = std::min(m_nSelected, GetStopCount() - 1);
    Rebuild();
    return true;
}

void ObjectFill::SetStopPosition(int position)
{
    if (m_nSelected < 0)
        return;
    Stop moved = std::move(m_stops[size_t(m_nSelected)]);
    moved.position = std::clamp(position, 0, kMax);
    m_stops.erase(m_stops.begin() + m_nSelected);
    auto at = std::upper_bound(m_stops.begin(), m_stops.end(), moved.position,
                               [](int p, const Stop& stop) { return p < stop.position; });
    at = m_stops.insert(at, std::move(moved));
    m_nSelected = int(at - m_stops.begin());
    Rebuild();
}

void ObjectFill::SetStopColour(const VorelGDI::CColour& colour)
{
    if (m_nSelected < 0)
        return;
    m_stops[size_t(m_nSelected)].colour.reset(colour.Clone());
    Rebuild();
}

void ObjectFill::Rebuild()
{
    VorelGDI::ColourIntPairs pairs;
    for (const Stop& stop : m_stops)
        pairs.Add(stop.position, *stop.colour);
    m_pFill->SetColourIntPairs(pairs);
    ShowStops();
}

void ObjectFill::ShowStops()
{
    const bool showing = std::exchange(m_bShowing, true);
    m_pStopList->clear();
    for (const Stop& stop : m_stops) {
        const QString value = m_bTransparency
                                  ? QString::number(LevelOf(*stop.colour))
                                  : HexOf(stop.colour->GetTintedRGB());
        m_pStopList->addItem(QStringLiteral("%1  %2").arg(stop.position).arg(value));
    }
    m_pStopList->setCurrentRow(m_nSelected);
    const bool selected = m_nSelected >= 0;
    m_pPosition->setEnabled(selected);
    m_pRemove->setEnabled(m_stops.size() > 2 && selected);
    m_pColour->setVisible(!m_bTransparency);
    m_pLevel->setVisible(m_bTransparency);
    if (selected) {
        const Stop& stop = m_stops[size_t(m_nSelected)];
        m_pPosition->setValue(stop.position);
        if (m_bTransparency)
            m_pLevel->setValue(LevelOf(*stop.colour));
        else
            m_pColour->setStyleSheet(QStringLiteral("background-color: %1;").arg(HexOf(stop.colour->GetTintedRGB())));
    }
    // The preview keeps the shape of the preview rectangle.
    const int w = std::max<int>(1, m_preview.Width()), h = std::max<int>(1, m_preview.Height());
    const double scale = double(kPreviewSide) / std::max(w, h);
    const int pw = std::max(1, int(w * scale)), ph = std::max(1, int(h * scale));
    m_pPreview->setPixmap(MakeSwatchIcon(*m_pFill, pw, ph).pixmap(pw, ph));
    m_bShowing = showing;
}

void ObjectFill::PickColour()
{
    if (m_nSelected < 0 || m_bTransparency)
        return;
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, 0, 0);
    flyout.Init(1, CRect(0, 0, 136, 136), this, m_stops[size_t(m_nSelected)].colour.get());
    const QPoint at = m_pColour->mapToGlobal(QPoint(0, m_pColour->height()));
    if (flyout.TrackFlyout(at.x(), at.y(), this) && flyout.GetChosenColour())
        SetStopColour(*flyout.GetChosenColour());
}

VorelGDI::CFillLinear* ObjectFill::EditLinearFill(DornelDoc* document, QWidget* parent,
                                                  const VorelGDI::CFillLinear* fill, bool transparency)
{
    ObjectFill editor(document, parent);
    editor.SetFill(fill, CRect(0, 0, 1000, 1000), transparency ? 1 : 0, 1, 0);
    if (editor.DoModal() != IDOK)
        return nullptr;
    return editor.GetFill()->Clone();
}

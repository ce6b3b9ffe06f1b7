#include "platform/ui/V3dAppletDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/common/VCUnit.h"
#include "platform/threed/BaseEffects.h"
#include "platform/threed/Parameters.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace V3dApplet {

namespace {

constexpr int kDocumentUnitsPerInch = 72000;

QDoubleSpinBox* MakeNumber(QWidget* parent, UINT id, double low, double high, double step, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::number(id));
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    box->setKeyboardTracking(false);
    return box;
}

// The value as the box would show it.
double Shown(const QDoubleSpinBox& box, double value)
{
    return box.valueFromText(box.textFromValue(std::clamp(value, box.minimum(), box.maximum())));
}

} // namespace

Dialog::Dialog(int unitType, bool flag, int option, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nUnitType(unitType), m_bFlag(flag), m_nOption(option)
{
    setWindowTitle(QStringLiteral("3D Effect"));
}

Dialog::~Dialog() = default;

BOOL Dialog::OnInitDialog()
{
    if (!m_pParameters)
        return FALSE;
    Build();
    ShowParameters();
    RefreshPreview();
    return TRUE;
}

void Dialog::Build()
{
    auto* layout = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    const VCUnit display(1, m_nUnitType);
    auto length = [this, &display](UINT id) {
        auto* edit = new VUIUnitSpinningEdit(this);
        edit->setObjectName(QString::number(id));
        edit->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(Parameters::MaxLength, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), display);
        edit->EnableUnits();
        connect(edit, &VUIUnitSpinningEdit::valueChanged, this, [this] { ReadControls(); });
        connect(edit, &QLineEdit::editingFinished, this, [this] { ReadControls(); });
        return edit;
    };

    auto* shape = new QGroupBox(QStringLiteral("Extrusion and bevel"), this);
    auto* shapeForm = new QFormLayout(shape);
    m_pDepth = length(IDC_DEPTH);
    shapeForm->addRow(QStringLiteral("&Depth:"), m_pDepth);
    m_pBevelKind = new QComboBox(shape);
    m_pBevelKind->setObjectName(QString::number(IDC_BEVEL_KIND));
    m_pBevelKind->addItems({QStringLiteral("None"), QStringLiteral("Flat"), QStringLiteral("Round"),
                            QStringLiteral("Custom")});
    connect(m_pBevelKind, &QComboBox::currentIndexChanged, this, [this] { ReadControls(); });
    shapeForm->addRow(QStringLiteral("&Bevel:"), m_pBevelKind);
    m_pBevelWidth = length(IDC_BEVEL_WIDTH);
    shapeForm->addRow(QStringLiteral("Bevel &width:"), m_pBevelWidth);
    m_pBevelHeight = length(IDC_BEVEL_HEIGHT);
    shapeForm->addRow(QStringLiteral("Bevel &height:"), m_pBevelHeight);
    fields->addWidget(shape);

    auto* turn = new QGroupBox(QStringLiteral("Rotation"), this);
    auto* turnForm = new QFormLayout(turn);
    const UINT turnIds[] = {IDC_ROTATE_X, IDC_ROTATE_Y, IDC_ROTATE_Z};
    const char* turnLabels[] = {"&X:", "&Y:", "&Z:"};
    for (size_t i = 0; i < m_pRotation.size(); ++i) {
        m_pRotation[i] = MakeNumber(turn, turnIds[i], -359.9, 359.9, 5, 1);
        m_pRotation[i]->setSuffix(QStringLiteral("\u00B0"));
        connect(m_pRotation[i], &QDoubleSpinBox::valueChanged, this, [this] { ReadControls(); });
        turnForm->addRow(QString::fromLatin1(turnLabels[i]), m_pRotation[i]);
    }
    fields->addWidget(turn);

    auto* lighting = new QGroupBox(QStringLiteral("Lighting"), this);
    auto* lightGrid = new QGridLayout(lighting);
    lightGrid->addWidget(new QLabel(QStringLiteral("Angle"), lighting), 0, 1);
    lightGrid->addWidget(new QLabel(QStringLiteral("Height"), lighting), 0, 2);
    lightGrid->addWidget(new QLabel(QStringLiteral("Intensity"), lighting), 0, 3);
    for (int i = 0; i < Parameters::LightCount; ++i) {
        LightControls& light = m_lights[size_t(i)];
        const UINT base = IDC_LIGHT + 10 * UINT(i);
        light.enabled = new QCheckBox(QStringLiteral("Light &%1").arg(i + 1), lighting);
        light.enabled->setObjectName(QString::number(base));
        light.angle = MakeNumber(lighting, base + 1, 0, 359.9, 15, 1);
        light.elevation = MakeNumber(lighting, base + 2, 0, 90, 5, 1);
        light.intensity = MakeNumber(lighting, base + 3, 0, 2, 0.1, 2);
        connect(light.enabled, &QCheckBox::toggled, this, [this] { ReadControls(); });
        for (QDoubleSpinBox* box : {light.angle, light.elevation, light.intensity})
            connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ReadControls(); });
        lightGrid->addWidget(light.enabled, i + 1, 0);
        lightGrid->addWidget(light.angle, i + 1, 1);
        lightGrid->addWidget(light.elevation, i + 1, 2);
        lightGrid->addWidget(light.intensity, i + 1, 3);
    }
    fields->addWidget(lighting);
    layout->addLayout(fields, 1);

    auto* side = new QVBoxLayout;
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    m_pPreview->setAlignment(Qt::AlignCenter);
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    side->addWidget(m_pPreview);
    m_pReset = new QPushButton(QStringLiteral("&Reset"), this);
    m_pReset->setObjectName(QString::number(IDC_RESET));
    connect(m_pReset, &QPushButton::clicked, this, [this] { OnReset(); });
    side->addWidget(m_pReset);
    side->addStretch(1);
    layout->addLayout(side);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(layout);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QString::number(IDC_HELP));
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    outer->addWidget(buttons);
}

void Dialog::ShowParameters()
{
    if (!m_pParameters || !m_pDepth)
        return;
    m_bShowing = true;
    const Parameters& p = *m_pParameters;
    m_pDepth->SetValue(p.GetDepth());
    m_pBevelKind->setCurrentIndex(std::clamp(p.GetBevelKind(), 0, 3));
    m_pBevelWidth->SetValue(p.GetBevelWidth());
    m_pBevelHeight->SetValue(p.GetBevelHeight());
    m_pRotation[0]->setValue(p.GetRotationX());
    m_pRotation[1]->setValue(p.GetRotationY());
    m_pRotation[2]->setValue(p.GetRotationZ());
    for (int i = 0; i < Parameters::LightCount; ++i) {
        const Parameters::Light& light = p.GetLight(i);
        LightControls& controls = m_lights[size_t(i)];
        double angle = 0, elevation = 0;
        light.GetAngles(angle, elevation);
        controls.enabled->setChecked(light.enabled);
        controls.angle->setValue(angle < 0 ? angle + 360 : angle);
        controls.elevation->setValue(elevation);
        controls.intensity->setValue(light.intensity);
    }
    m_bShowing = false;
}

void Dialog::ReadControls()
{
    if (m_bShowing || !m_pParameters)
        return;
    Parameters& p = *m_pParameters;
    const VUIUnitSpinningEdit* lengths[] = {m_pDepth, m_pBevelWidth, m_pBevelHeight};
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        if (lengths[i]->GetValue(value))
            p.SetLength(i, int(value));
    }
    p.SetBevelKind(m_pBevelKind->currentIndex());
    // A value the controls show rounded is taken only once the user changed
    // it, so that editing one field leaves the others exact.
    const double turn[] = {p.GetRotationX(), p.GetRotationY(), p.GetRotationZ()};
    bool turned = false;
    for (size_t i = 0; i < m_pRotation.size(); ++i)
        turned = turned || Shown(*m_pRotation[i], turn[i]) != m_pRotation[i]->value();
    if (turned)
        p.SetRotation(m_pRotation[0]->value(), m_pRotation[1]->value(), m_pRotation[2]->value());
    for (int i = 0; i < Parameters::LightCount; ++i) {
        const LightControls& controls = m_lights[size_t(i)];
        Parameters::Light light = p.GetLight(i);
        light.enabled = controls.enabled->isChecked();
        if (Shown(*controls.intensity, light.intensity) != controls.intensity->value())
            light.intensity = controls.intensity->value();
        double angle = 0, elevation = 0;
        light.GetAngles(angle, elevation);
        if (Shown(*controls.angle, angle < 0 ? angle + 360 : angle) != controls.angle->value() ||
            Shown(*controls.elevation, elevation) != controls.elevation->value())
            light.SetAngles(controls.angle->value(), controls.elevation->value());
        p.SetLight(i, light);
    }
    OnParametersChanged();
    RefreshPreview();
}

void Dialog::OnReset()
{
    if (!m_pParameters)
        return;
    *m_pParameters = Parameters();
    ShowParameters();
    OnParametersChanged();
    RefreshPreview();
}

void Dialog::RefreshPreview()
{
    if (!m_pPreview)
        return;
    m_shown = QImage();
    BaseEffects* effects = GetPreviewEffects();
    const CRect box = effects ? effects->GetBBox() : CRect();
    if (effects && box.Width() > 0 && box.Height() > 0) {
        // The resolution at which the body fills the preview.
        const double largest = std::max(box.Width(), box.Height());
        const int resolution = std::max(1, int(kPreviewSide * double(kDocumentUnitsPerInch) / largest));
        if (const QImage* drawn = effects->Draw(resolution, GetPreviewRenderer()))
            m_shown = drawn->scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (m_shown.isNull())
        m_pPreview->clear();
    else
        m_pPreview->setPixmap(QPixmap::fromImage(m_shown));
}

const QImage* Dialog::GetPreviewImage() const
{
    return m_shown.isNull() ? nullptr : &m_shown;
}

} // namespace V3dApplet

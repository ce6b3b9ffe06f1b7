/*
 * Edits the document's dot grid, snapping targets, snapping distance and nudge distance.
 * OnInitDialog copies the document's values into members and shows them; OnOK reads the controls
 * back and hands the values to the document. The snapping switches go through the check settings
 * of the base page instead, and are saved even without a document. Lengths are held in internal
 * units, while the document keeps its snapping distance in pixels. OnSetActive shows the lengths
 * afresh in whatever units the document has by then.
 */
#include "dialogs/options/OptionsManagerSnap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>

#include "document/DornelDoc.h"
#include "model/CSnapGrid.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

// The grid styles in the combo's order: solid, dots, crosses.
constexpr UINT kStyles[] = {3592, 3591, 3590};

// The master switch must stay first: the constructor takes the front box as m_pSnap and lays out
// the rest as its targets.
const OptionsManagerPage::CheckSetting kChecks[] = {
    {OptionsManagerSnap::IDC_SNAP, u"S&nap to:", u"Snapping"},
    {26681, u"Page/bleed edge", u"Snap To Pages"},
    {26680, u"Page center", u"Snap To Page Centre"},
    {26678, u"Margin center", u"Snap To Page Margin Centre"},
    {26677, u"Row/column guides", u"Snap To Layout Guides"},
    {26676, u"Ruler guides", u"Snap To Guides"},
    {26679, u"Page margins", u"Snap To Margins"},
    {26682, u"Ruler marks", u"Snap To Ruler Marks"},
    {26675, u"Grid dots", u"Snap To Grid"},
    {26674, u"Nearest pixel", u"Snap To Pixel Grid"},
    {27246, u"Use dynamic guides", u"Snap To Objects"},
};

VUIUnitEdit* UnitEdit(QWidget* parent, UINT id)
{
    auto* edit = new VUIUnitEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaximumWidth(90);
    return edit;
}

} // namespace

int OptionsManagerSnap::ShownSnapDistance(int units)
{
    // Whole pixel counts from 2 to 50 pass unchanged: 2 is 1500 and 50 is 37500. One pixel, 750,
    // and 51 pixels, 38250, both come back as 3750.
    if (units < 1499 || (units > 37498 && units != 37500))
        return 5 * kPixel;
    return units;
}

OptionsManagerSnap::OptionsManagerSnap(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pGrid(NewCheck(IDC_GRID, QStringLiteral("Dot &Grid"))),
      m_pSpacing(UnitEdit(this, IDC_GRID_SPACING)), m_pSubdivisions(new QSpinBox(this)),
      m_pStyle(new QComboBox(this)),
      m_pToBack(NewCheck(IDC_GRID_TO_BACK, QStringLiteral("Dot grid to &back"))),
      m_pColour(NewColourButton(IDC_GRID_COLOUR)), m_pSnapDistance(UnitEdit(this, IDC_SNAP_DISTANCE)),
      m_pNudge(UnitEdit(this, IDC_NUDGE))
{
    m_pSubdivisions->setObjectName(QString::number(IDC_SUBDIVISIONS));
    m_pSubdivisions->setRange(1, 100);
    m_pStyle->setObjectName(QString::number(IDC_GRID_STYLE));
    m_targets = AddCheckSettings(kChecks);
    // With the master out of the list, UpdateEnabling can grey all the targets without greying the
    // switch that brings them back.
    m_pSnap = m_targets.front();
    m_targets.erase(m_targets.begin());

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGroupBox(QStringLiteral("Dot grid"), this);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->addWidget(m_pGrid, 0, 0, 1, 2);
    int row = 1;
    // The row is captured by reference and moves on with each call, so the order of the calls is
    // the order on the page. The four calls take rows 1 to 4 and leave row 5 for the last box.
    auto labelled = [&](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, grid);
        label->setBuddy(control);
        gridLayout->addWidget(label, row, 0);
        gridLayout->addWidget(control, row++, 1);
    };
    labelled(QStringLiteral("Grid dots &every:"), m_pSpacing);
    labelled(QStringLiteral("&Subdivisions:"), m_pSubdivisions);
    labelled(QStringLiteral("Grid s&tyle:"), m_pStyle);
    labelled(QStringLiteral("&Color:"), m_pColour);
    gridLayout->addWidget(m_pToBack, row, 0, 1, 2);
    layout->addWidget(grid);

    auto* snapping = new QGroupBox(QStringLiteral("Snapping"), this);
    auto* snapLayout = new QGridLayout(snapping);
    snapLayout->addWidget(m_pSnap, 0, 0, 1, 2);
    // Two columns under the master's row: target 3 goes to row 2, column 1.
    for (size_t i = 0; i < m_targets.size(); ++i)
        snapLayout->addWidget(m_targets[i], 1 + int(i / 2), int(i % 2));
    layout->addWidget(snapping);

    auto* distances = new QGridLayout;
    auto* snapLabel = new QLabel(QStringLiteral("Snapping &distance:"), this);
    snapLabel->setBuddy(m_pSnapDistance);
    auto* nudgeLabel = new QLabel(QStringLiteral("N&udge distance:"), this);
    nudgeLabel->setBuddy(m_pNudge);
    distances->addWidget(snapLabel, 0, 0);
    distances->addWidget(m_pSnapDistance, 0, 1);
    distances->addWidget(nudgeLabel, 1, 0);
    distances->addWidget(m_pNudge, 1, 1);
    layout->addLayout(distances);
    layout->addStretch(1);

    connect(m_pGrid, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pSnap, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // OnOK takes the grid colour from m_gridColour and doesn't ask the button for it.
    connect(m_pColour, &VUIColourButton::clicked, this, [this] { PickColour(m_pColour, m_gridColour); });
}

BOOL OptionsManagerSnap::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    if (DornelDoc* document = GetDocument()) {
        // Without a grid the members keep the defaults given in the class, so the page still has
        // values to show.
        if (const CSnapGrid* grid = document->GetSnapGrid()) {
            m_bGridVisible = grid->m_bVisible;
            m_dGridSpacing = grid->m_dGap;
            m_nSubdivisions = grid->m_nSubdivisions;
            m_gridColour = COLORREF(grid->m_nColour);
            m_nGridStyle = grid->m_nStyle;
            m_bGridToBack = grid->m_bToBack;
        }
        m_nNudge = document->GetNudgeDistance();
        // From pixels to internal units: 5 pixels become 3750. OnOK divides by the same factor.
        m_nSnapDistance = document->GetSnappingDistance() * kPixel;
    }
    // This must come before SetValue below, because the field is limited to 2 to 50 pixels.
    m_nSnapDistance = ShownSnapDistance(m_nSnapDistance);
    LoadCheckSettings();
    for (UINT text : kStyles)
        m_pStyle->addItem(LoadResString(text).ToQString());
    m_pGrid->setChecked(m_bGridVisible);
    m_pSubdivisions->setValue(m_nSubdivisions);
    // The style number is the combo's index, so it is held to the three entries: a stored 7
    // selects the last one, 2.
    m_pStyle->setCurrentIndex(std::clamp(m_nGridStyle, 0, 2));
    m_pToBack->setChecked(m_bGridToBack);
    m_pColour->SetColour(m_gridColour);
    // The snapping distance in whole pixels.
    VCUnit::SetPrecision(VCUnit::Pixels, false, 0, 1.0);
    m_pSnapDistance->Initialise(VCUnit(2 * kPixel, VCUnit::DocumentUnits),
                                VCUnit(50 * kPixel, VCUnit::DocumentUnits), VCUnit(0, VCUnit::DocumentUnits),
                                VCUnit(1.0, VCUnit::Pixels));
    m_pSnapDistance->EnableUnits();
    m_pSnapDistance->SetValue(m_nSnapDistance);
    ShowInDocumentUnits();
    UpdateEnabling();
    return TRUE;
}

// Sets up both length fields anew and fills them from the members, so anything typed in them must
// be read into the members first. The limits are fixed in internal units, and only the unit of
// display follows the document, or is inches when there is none.
void OptionsManagerSnap::ShowInDocumentUnits()
{
    const int units = GetDocument() ? GetDocument()->GetDefaultUnits() : VCUnit::Inches;
    m_pSpacing->Initialise(VCUnit(720, VCUnit::DocumentUnits), VCUnit(720000, VCUnit::DocumentUnits),
                           VCUnit(0, VCUnit::DocumentUnits), VCUnit(1.0, units));
    m_pSpacing->EnableUnits();
    m_pSpacing->SetValue(m_dGridSpacing);
    m_pNudge->Initialise(VCUnit(72, VCUnit::DocumentUnits), VCUnit(720000, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), VCUnit(1.0, units));
    m_pNudge->EnableUnits();
    m_pNudge->SetValue(m_nNudge);
}

BOOL OptionsManagerSnap::OnSetActive()
{
    // Takes what was typed before the fields are set up again; otherwise the older member values
    // would replace it when the user returns to the page.
    m_pSpacing->GetValue(m_dGridSpacing);
    double nudge = m_nNudge;
    if (m_pNudge->GetValue(nudge))
        m_nNudge = int(std::lround(nudge));
    ShowInDocumentUnits();
    return TRUE;
}

void OptionsManagerSnap::UpdateEnabling()
{
    const bool grid = m_pGrid->isChecked();
    // The list's type is spelled out because the controls are pointers to different classes, from
    // which the loop couldn't deduce a common one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pColour, m_pSpacing, m_pSubdivisions, m_pStyle, m_pToBack})
        control->setEnabled(grid);
    for (QCheckBox* target : m_targets)
        target->setEnabled(m_pSnap->isChecked());
}

void OptionsManagerSnap::OnOK()
{
    SaveCheckSettings();
    m_pSpacing->GetValue(m_dGridSpacing);
    // One variable serves both fields, since it is used only after a GetValue that succeeded. A
    // field that gives no value leaves its member as it was.
    double value = 0;
    if (m_pNudge->GetValue(value))
        m_nNudge = int(std::lround(value));
    if (m_pSnapDistance->GetValue(value))
        m_nSnapDistance = int(std::lround(value));
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // The setters that take a redraw flag pass false until the last one, so a further grid setting
    // belongs before the colour call.
    document->SetGridDotsVisible(m_pGrid->isChecked(), false);
    document->SetGridDotsSpacing(m_dGridSpacing, m_pSubdivisions->value(), false);
    // Back to pixels by integer division, which drops any remainder: 3750 gives 5, and so would
    // 3800.
    document->SetSnappingDistance(m_nSnapDistance / kPixel);
    document->SetNudgeDistance(m_nNudge);
    document->SetGridDotsStyle(m_pStyle->currentIndex(), false);
    document->SetGridDotsToBack(m_pToBack->isChecked(), false);
    // One redraw for all of them.
    document->SetGridDotsColour(int(m_gridColour), true);
}

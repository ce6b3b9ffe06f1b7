#include "dialogs/page/PageSetupSmall.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

constexpr double kMaximum = double(std::numeric_limits<int>::max());
// The order of the length edits.
enum Length
{
    Width,
    Height,
    Left,
    Top,
    Right,
    Bottom,
    GapX,
    GapY
};

} // namespace

PageSetupSmall::PageSetupSmall(const VCUnit& display, QWidget* parent) : VCResourceDialog(IDD, parent), m_Display(display)
{
    setWindowTitle(QStringLiteral("Custom Page Options"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const struct
    {
        const char* label;
        UINT id;
    } rows[] = {{"&Width:", IDC_WIDTH},          {"&Height:", IDC_HEIGHT},   {"&Left margin:", IDC_MARGIN_LEFT},
                {"&Top margin:", IDC_MARGIN_TOP}, {"&Right margin:", IDC_MARGIN_RIGHT},
                {"&Bottom margin:", IDC_MARGIN_BOTTOM}, {"Horizontal &gap:", IDC_GAP_X},
                {"&Vertical gap:", IDC_GAP_Y}};
    for (int i = 0; i < 8; ++i) {
        m_pLengths[i] = new VUIUnitEdit(this);
        m_pLengths[i]->setObjectName(QString::number(rows[i].id));
        m_pLengths[i]->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(kMaximum, VCUnit::DocumentUnits),
                                  VCUnit(0, VCUnit::DocumentUnits), m_Display);
        m_pLengths[i]->EnableUnits();
        form->addRow(QString::fromLatin1(rows[i].label), m_pLengths[i]);
        connect(m_pLengths[i], &QLineEdit::editingFinished, this, [this] {
            if (m_bFilling)
                return;
            ReadLengths();
            RecomputeCounts();
        });
        connect(m_pLengths[i], &VUIUnitEdit::stepped, this, [this] {
            ReadLengths();
            RecomputeCounts();
        });
    }
    m_pAcross = new QSpinBox(this);
    m_pAcross->setObjectName(QString::number(IDC_ACROSS));
    m_pDown = new QSpinBox(this);
    m_pDown->setObjectName(QString::number(IDC_DOWN));
    for (QSpinBox* count : {m_pAcross, m_pDown}) {
        count->setRange(1, std::numeric_limits<int>::max());
        connect(count, &QSpinBox::editingFinished, this, [this] {
            if (!m_bFilling)
                SetCounts(m_pAcross->value(), m_pDown->value());
        });
    }
    form->addRow(QStringLiteral("&Across:"), m_pAcross);
    form->addRow(QStringLiteral("&Down:"), m_pDown);
    m_pPrinterMargins = new QCheckBox(QStringLiteral("&Use printer margins"), this);
    m_pPrinterMargins->setObjectName(QString::number(IDC_PRINTER_MARGINS));
    connect(m_pPrinterMargins, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bFilling)
            SetPrinterMargins(on);
    });
    form->addRow(m_pPrinterMargins);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void PageSetupSmall::SetValues(int width, int height, const int margins[4], const int gaps[2], bool printerMargins,
                               const CSize& paper, const int paperMargins[4])
{
    m_nWidth = width;
    m_nHeight = height;
    std::copy(margins, margins + 4, m_nMargins);
    std::copy(gaps, gaps + 2, m_nGaps);
    m_bPrinterMargins = printerMargins;
    m_Paper = paper;
    std::copy(paperMargins, paperMargins + 4, m_nPaperMargins);
    RecomputeCounts();
}

BOOL PageSetupSmall::OnInitDialog()
{
    RecomputeCounts();
    return TRUE;
}

void PageSetupSmall::ReadLengths()
{
    int* targets[8] = {&m_nWidth, &m_nHeight, &m_nMargins[0], &m_nMargins[1], &m_nMargins[2], &m_nMargins[3],
                       &m_nGaps[0], &m_nGaps[1]};
    for (int i = 0; i < 8; ++i) {
        double value = 0;
        if (VUIUnitEdit::ParseValue(m_pLengths[i]->text(), m_Display, value) && value >= -0.5 && value <= kMaximum)
            *targets[i] = int(std::lround(value));
    }
}

void PageSetupSmall::RecomputeCounts()
{
    if (m_Paper.cx == 0 || m_Paper.cy == 0) {
        m_nAcross = m_nDown = 1;
    } else {
        const auto fit = [](long long paper, long long gap, long long before, long long after, long long size) {
            const long long pitch = size + gap;
            const long long count = pitch > 0 ? (paper + gap - before - after) / pitch : 1;
            return int(std::clamp<long long>(count, 1, std::numeric_limits<int>::max()));
        };
        m_nAcross = fit(m_Paper.cx, m_nGaps[0], UsedMargin(0), UsedMargin(2), m_nWidth);
        m_nDown = fit(m_Paper.cy, m_nGaps[1], UsedMargin(1), UsedMargin(3), m_nHeight);
    }
    ShowValues();
}

void PageSetupSmall::SetCounts(int across, int down)
{
    m_nAcross = std::max(across, 1);
    m_nDown = std::max(down, 1);
    const auto size = [](long long paper, long long gap, long long before, long long after, int count) {
        const long long printable = paper - before - after;
        if (count <= 0)
            return int(printable);
        return int((paper + gap - before - after) / count - gap);
    };
    if (m_Paper.cx != 0 && m_Paper.cy != 0) {
        m_nWidth = std::max(0, size(m_Paper.cx, m_nGaps[0], UsedMargin(0), UsedMargin(2), m_nAcross));
        m_nHeight = std::max(0, size(m_Paper.cy, m_nGaps[1], UsedMargin(1), UsedMargin(3), m_nDown));
    }
    ShowValues();
}

void PageSetupSmall::SetPrinterMargins(bool use)
{
    m_bPrinterMargins = use;
    RecomputeCounts();
}

void PageSetupSmall::ShowValues()
{
    m_bFilling = true;
    const int values[8] = {m_nWidth,       m_nHeight,      UsedMargin(0), UsedMargin(1),
                           UsedMargin(2), UsedMargin(3), m_nGaps[0],     m_nGaps[1]};
    for (int i = 0; i < 8; ++i)
        m_pLengths[i]->SetValue(values[i]);
    for (int side = Left; side <= Bottom; ++side)
        m_pLengths[side]->setEnabled(!m_bPrinterMargins);
    m_pAcross->setValue(m_nAcross);
    m_pDown->setValue(m_nDown);
    const bool paper = m_Paper.cx != 0 && m_Paper.cy != 0;
    m_pAcross->setEnabled(paper);
    m_pDown->setEnabled(paper);
    m_pPrinterMargins->setChecked(m_bPrinterMargins);
    m_bFilling = false;
    UpdatePreview();
}

void PageSetupSmall::UpdatePreview()
{
    m_PreviewPrint.SetPrintMode(DNDocPrintInfo::ModeMultiple);
    m_PreviewPrint.SetMargins(m_bPrinterMargins, m_nMargins[0], m_nMargins[1], m_nMargins[2], m_nMargins[3]);
    m_PreviewPrint.SetGaps(m_nGaps[0], m_nGaps[1]);
}

void PageSetupSmall::OnOK()
{
    ReadLengths();
    EndDialog(IDOK);
}

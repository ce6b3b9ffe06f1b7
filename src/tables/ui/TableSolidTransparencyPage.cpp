/*
 * Edits a flat transparency as a percentage and converts it to and from a 0-255 level that runs
 * the other way: 255 is 0%, 0 is 100%. The spin box is the only store of the amount.
 */
#include "tables/ui/TableSolidTransparencyPage.h"

#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/ui/services/DialogText.h"

TableSolidTransparencyPage::TableSolidTransparencyPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDD));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    m_pAmount = new QSpinBox(this);
    m_pAmount->setObjectName(QString::number(IDC_AMOUNT));
    m_pAmount->setRange(0, 100);
    m_pAmount->setSuffix(QStringLiteral("%"));
    form->addRow(DialogText(IDC_AMOUNT), m_pAmount);
}

int TableSolidTransparencyPage::PercentOfLevel(int level)
{
    level = std::clamp(level, 0, 255);
    // Adding 127 rounds to nearest: level 128 gives 12827 / 255 = 50.
    return ((255 - level) * 100 + 127) / 255;
}

int TableSolidTransparencyPage::LevelOfPercent(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // Here 50 does the rounding: 50% gives 255 - 12800 / 100 = 127. A percentage survives the
    // round trip, but a level may not: 128 becomes 50%, then 127.
    return 255 - (percent * 255 + 50) / 100;
}

void TableSolidTransparencyPage::SetFill(const VorelGDI::CFill* transparency)
{
    const auto* flat = dynamic_cast<const VorelGDI::CTransparencyFlat*>(transparency);
    SetPercent(flat ? PercentOfLevel(flat->GetLevel()) : 0);
}

int TableSolidTransparencyPage::GetPercent() const
{
    return m_pAmount->value();
}

void TableSolidTransparencyPage::SetPercent(int percent)
{
    m_pAmount->setValue(std::clamp(percent, 0, 100));
}

std::unique_ptr<VorelGDI::CFill> TableSolidTransparencyPage::MakeFill() const
{
    return std::make_unique<VorelGDI::CTransparencyFlat>(BYTE(LevelOfPercent(GetPercent())));
}

#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/Types.h"

class QSpinBox;
namespace VorelGDI {
class CFill;
}

// The flat transparency sub-page of the cell transparency page: how
// transparent, in percent (0 opaque, 100 clear).
class TableSolidTransparencyPage : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20402,
        IDC_AMOUNT = 27113,
    };

    explicit TableSolidTransparencyPage(QWidget* parent = nullptr);

    // A flat transparency's amount; anything else shows 0.
    void SetFill(const VorelGDI::CFill* transparency);
    int GetPercent() const;
    void SetPercent(int percent);
    std::unique_ptr<VorelGDI::CFill> MakeFill() const;

    static int PercentOfLevel(int level);
    static int LevelOfPercent(int percent);

private:
    QSpinBox* m_pAmount;
};

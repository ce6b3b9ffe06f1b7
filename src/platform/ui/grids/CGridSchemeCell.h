#pragma once

#include "platform/ui/grids/CGridFillCell.h"

namespace VorelUiGdi {

// A colour of the document's scheme in the scheme grid: the swatch with
// the scheme entry it stands for and, for some entries, a letter drawn
// over it in black or white, whichever shows.
class CGridSchemeCell : public CGridFillCell
{
public:
    CGridSchemeCell(CGridCtrl* owner, const VorelGDI::CFill* fill, int schemeIndex,
                    const QString& label = QString());

    int GetSchemeIndex() const { return m_nSchemeIndex; }
    const QString& GetLabel() const { return m_label; }

    bool IsEqual(const CGridCell& other) const override;

protected:
    void DrawSwatch(QPainter& painter, const QRect& area, bool selected) override;

private:
    int m_nSchemeIndex;
    QString m_label;
};

} // namespace VorelUiGdi

#pragma once

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"
#include "platform/ui/grids/CGridCell.h"

namespace VorelUiGdi {

// A cell of a font grid: a face name, drawn in its own face, that gives
// the 10-point logical font of that face.
class CGridFontCell : public CGridCell
{
public:
    CGridFontCell(CGridCtrl* owner, const CString& face);
    ~CGridFontCell() override;

    const CString& GetFaceName() const { return m_face; }
    // The installed face at 10 points; a face not installed keeps its name
    // with the default character set and pitch.
    LOGFONT GetPointFont() const;

    bool IsEqual(const CGridCell& other) const override;
    bool IsLess(const CGridCell& other) const override;
    QString GetToolTip() const override { return m_face.ToQString(); }
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    CString m_face;
};

} // namespace VorelUiGdi

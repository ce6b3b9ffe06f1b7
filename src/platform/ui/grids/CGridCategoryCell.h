#pragma once

#include <QPixmap>
#include <QString>

#include "platform/ui/grids/CGridCell.h"

namespace VorelUiGdi {

class CGridCategoryCtrl;

// A cell of a sectioned grid: a text (shown as a label under the picture,
// or beside it in list style), a tooltip, a small menu button shown while
// the pointer is over the cell, and hover hooks the grid calls while the
// pointer rests on it.
class CGridCategoryCell : public CGridCell
{
public:
    // Cell styles, as the sections set them.
    enum Style : int
    {
        kListStyle = 0,
        kBitmapStyle = 2,
        kFullSizeStyle = 4,
    };

    CGridCategoryCell();
    ~CGridCategoryCell() override;

    void SetText(const QString& text) { m_strText = text; }
    const QString& GetText() const { return m_strText; }
    void SetToolTip(const QString& tip) { m_strToolTip = tip; }
    QString GetToolTip() const override { return m_strToolTip; }
    // Whether the text is drawn under the picture.
    void SetLabel(bool label) { m_bLabel = label; }
    bool GetLabel() const { return m_bLabel; }
    void SetCellStyle(int style) { m_nStyle = style; }
    int GetCellStyle() const { return m_nStyle; }
    // The menu button's picture; none hides the button.
    void SetButtonBitmap(const QPixmap& picture) { m_button = picture; }
    bool HasButton() const { return !m_button.isNull(); }
    void SetAlwaysShowButton(bool always) { m_bAlwaysShowButton = always; }
    // The button's place in a cell of that rectangle.
    static QRect GetButtonRect(const QRect& cellRect);

    bool IsHotClick(const QRect& cellRect, const QPoint& point) const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

    // While the pointer rests on the cell: once on entering, repeatedly
    // while it stays, once on leaving.
    virtual void OnStartHover() {}
    virtual void OnHover() {}
    virtual void OnEndHover() {}
    // Whether the cell wants OnHover repeated.
    virtual bool WantsHoverTicks() const { return false; }

    // The grid the cell is shown in (set when it is added), and a redraw.
    CGridCategoryCtrl* GetCategoryCtrl() const { return m_pCategory; }
    void SetCategoryCtrl(CGridCategoryCtrl* ctrl) { m_pCategory = ctrl; }
    void Invalidate();

protected:
    // The area the picture is drawn in: the cell less its label line.
    QRect GetPictureRect(const QRect& cellRect) const;
    virtual void DrawPicture(QPainter& painter, const QRect& pictureRect) {}

private:
    QString m_strText;
    QString m_strToolTip;
    bool m_bLabel = false;
    int m_nStyle = kBitmapStyle;
    QPixmap m_button;
    bool m_bAlwaysShowButton = false;
    CGridCategoryCtrl* m_pCategory = nullptr;
};

} // namespace VorelUiGdi

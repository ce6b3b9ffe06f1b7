#pragma once

#include <QHeaderView>
#include <QPixmap>

class CCmdTarget;

// The Layers list's header: icons in place of texts, explained in
// tooltips; a double click on an icon runs the matching command on every
// layer. The columns keep their widths.
class LayersHeaderCtrl : public QHeaderView
{
    Q_OBJECT

public:
    // The commands a double click sends: all visible, printable, locked,
    // masters visible.
    static constexpr unsigned kAllVisible = 34776;
    static constexpr unsigned kAllPrintable = 34775;
    static constexpr unsigned kAllLocked = 34774;
    static constexpr unsigned kAllMastersVisible = 34777;

    explicit LayersHeaderCtrl(QWidget* parent = nullptr);
    ~LayersHeaderCtrl() override;

    void SetMaster(bool master) { m_bMaster = master; viewport()->update(); }
    bool IsMaster() const { return m_bMaster; }
    // Where the double clicks go (the view).
    void SetCommandTarget(CCmdTarget* target) { m_pTarget = target; }
    // The command of a column's icon; 0 for none.
    unsigned CommandOfColumn(int column) const;
    // The tooltip of a column; empty for none.
    QString TipOfColumn(int column) const;
    // The icon of a column: eye, padlock, printer, page, page with eye.
    static QPixmap Icon(int offset);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bMaster = false;
    CCmdTarget* m_pTarget = nullptr;
};

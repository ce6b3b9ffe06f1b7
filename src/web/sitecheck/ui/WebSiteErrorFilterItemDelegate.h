#pragma once

#include <QStyledItemDelegate>

class WebSiteErrorFilterListCtrl;

// Draws the Problem Filter's rows itself: a group row as its group's
// picture and name, a kind row as a framed box, ticked while the kind is
// enabled, and the kind's name beside it.
class WebSiteErrorFilterItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 18;
    static constexpr int kGroupImageLeft = 2;
    static constexpr int kGroupNameLeft = 20;
    // The box, from the row's top left corner.
    static constexpr int kBoxLeft = 14;
    static constexpr int kBoxRight = 26;
    static constexpr int kBoxTop = 3;
    static constexpr int kBoxBottom = 15;
    static constexpr int kNameGap = 4;

    explicit WebSiteErrorFilterItemDelegate(WebSiteErrorFilterListCtrl* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The box of a kind row whose rectangle is given.
    static QRect BoxRect(const QRect& row);

private:
    WebSiteErrorFilterListCtrl* m_pList;
};

#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <vector>

class VUIStripCtrlInfo;

// A row of items, each as tall as the strip (less its margins) and as wide
// as it says, scrolled sideways; one item is selected. A click selects, a
// double click reports the item.
class VUIStripCtrl : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The notification a double click sends.
    static constexpr int NotifyDoubleClick = 4;

    VUIStripCtrl(int controlId, int creationValue, QWidget* parent = nullptr);
    ~VUIStripCtrl() override;

    // Pixels round the items and between them.
    int m_nMargin = 0;
    int m_nGap = 0;

    // The strip owns its items.
    void AddItem(std::unique_ptr<VUIStripCtrlInfo> item);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    VUIStripCtrlInfo* GetItem(int index) const;
    // -1 for none.
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index);
    // Works out the items' places again.
    void Layout();
    // Every item draws afresh.
    void ResetItems();
    // Where the item stands in the viewport; empty outside the items.
    QRect GetItemRect(int index) const;
    // The item at a viewport point, -1 for none.
    int HitTest(const QPoint& point) const;

    void SetNotify(std::function<void(int notification, int item)> notify) { m_Notify = std::move(notify); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<std::unique_ptr<VUIStripCtrlInfo>> m_Items;
    // Each item's left edge and width in strip coordinates.
    std::vector<std::pair<int, int>> m_Places;
    int m_nSelection = -1;
    std::function<void(int, int)> m_Notify;
};

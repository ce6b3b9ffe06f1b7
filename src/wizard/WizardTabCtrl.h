#pragma once

#include <QTabBar>

// The tabs of a resizable start-up page, drawn through the style. With the
// focus, the current tab shows a focus frame inset 2 pixels at the top,
// left and bottom and 4 at the right (3 on the first tab).
class WizardTabCtrl : public QTabBar
{
    Q_OBJECT

public:
    explicit WizardTabCtrl(QWidget* parent);
    ~WizardTabCtrl() override;

    // The focus frame of the tab.
    QRect FocusRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

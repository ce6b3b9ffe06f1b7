#pragma once

#include <QWidget>

class QSizeGrip;

// The bottom-right corner of a resizable start-up page: button face with
// nothing on it but the size grip.
class WizardStatusBarCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kId = 1000;

    explicit WizardStatusBarCtrl(QWidget* parent);
    ~WizardStatusBarCtrl() override;

    QSizeGrip* GetGrip() const { return m_pGrip; }
    // Into the corner of the parent: a scroll bar's width by its height.
    void PlaceInCorner();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeGrip* m_pGrip;
};

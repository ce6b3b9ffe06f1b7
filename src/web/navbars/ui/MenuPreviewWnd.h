#pragma once

#include <QImage>
#include <QWidget>

#include "web/export/navbars/WebNavMenuProperties.h"

// A picture of a navigation bar's pop-up menu in its settings: four items
// in the menu's font, the third highlighted, on a checkerboard that shows
// through where the menu has no colour. Grey while disabled.
class MenuPreviewWnd : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW = 27810,
        IDS_ITEM_TWO = 7092,
        IDS_ITEM_THREE = 7093,
        IDS_ITEM_FOUR = 7094,
        kSquare = 6,
    };

    explicit MenuPreviewWnd(QWidget* parent = nullptr);
    ~MenuPreviewWnd() override;

    void SetProperties(const WebNavMenuProperties& properties);
    const WebNavMenuProperties& GetProperties() const { return m_Properties; }

    // The menu drawn centred in a picture of the size.
    QImage Render(const QSize& size) const;
    // The menu alone, as large as its items.
    QImage RenderMenu() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WebNavMenuProperties m_Properties;
};

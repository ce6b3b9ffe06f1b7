#pragma once

#include <QPixmap>
#include <QWidget>

#include "model/styles/ObStyle.h"

// One preview window of the style attribute editor: the edited style drawn
// on its sample shape, centred in the window, drawn again after each
// change.
class ObStyleAttPreview : public QWidget
{
    Q_OBJECT

public:
    ObStyleAttPreview(UINT controlId, QWidget* parent = nullptr);
    ~ObStyleAttPreview() override;

    void SetStyle(ObStyle* style);
    ObStyle* GetStyle() const { return m_pStyle.get(); }
    // Draws the style again at the next paint.
    void Redraw();
    // The picture as last drawn (made on first need).
    const QPixmap& GetPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ObStylePtr m_pStyle;
    QPixmap m_picture;
};

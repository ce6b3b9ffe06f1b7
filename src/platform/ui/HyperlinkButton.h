#pragma once

#include <QPushButton>
#include <QRect>

#include "platform/mfc/Types.h"

// A push button that looks like a link: its text underlined in the link
// colour on the button-face background, no border, the hand cursor over
// the text. Only a press on the text clicks it.
class HyperlinkButton : public QPushButton
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_HAND = 15212,
    };

    explicit HyperlinkButton(QWidget* parent = nullptr);
    // Takes the text and font of a button of a dialog, in its place.
    void Bind(QPushButton* control);

    // The area of the drawn text, set on every paint.
    QRect GetLinkRect() const { return m_linkRect; }
    // The text measured into the rectangle, anchored at its top left.
    QRect MeasureText(const QRect& within) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void UpdateCursor(const QPoint& position);

    QRect m_linkRect;
};

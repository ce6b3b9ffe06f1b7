#pragma once

#include <QImage>

#include "platform/mfc/Types.h"
#include "platform/ui/VUIHotButton.h"

// A picture button of the start-up wizard: its picture is a strip of three
// frames side by side (pressed and hot, at rest, hot or pressed), drawn
// whole with nothing of the button's own.
class StartupWizardBitmapButton : public VUIHotButton
{
    Q_OBJECT

public:
    explicit StartupWizardBitmapButton(QWidget* parent = nullptr);

    // Places the button at (x, y) of the parent with the control id.
    void CreateAt(int x, int y, QWidget* parent, UINT id);
    // The strip of the program's picture of that number and type ("png");
    // the button takes one frame's size without moving.
    bool LoadImageStrip(UINT id, const QString& type);
    const QImage& GetStrip() const { return m_strip; }
    // The frame that the button's state shows: 0, 1 or 2.
    int GetFrameIndex() const;

protected:
    void Draw(QPainter& painter) override;

private:
    QImage m_strip;
};

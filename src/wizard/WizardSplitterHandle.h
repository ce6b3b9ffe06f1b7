#pragma once

#include <QSplitterHandle>

// The start-up pages' splitter bar: button face, shaded toward the middle
// of its grip, and the grip's dots, each a highlight square under a shadow
// square.
class WizardSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    WizardSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

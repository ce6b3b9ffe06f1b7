#pragma once

#include <QStatusBar>

#include "platform/mfc/Types.h"

class QPaintEvent;
class QTextDocument;

// The main window's status bar; for now its message pane, where command
// prompts show. A prompt marks its key words with bars ("|Click| to
// select."): they are shown bold, the bars never.
class CTessaryStatusBar : public QStatusBar
{
public:
    explicit CTessaryStatusBar(QWidget* parent = nullptr);
    bool Create(QWidget* parent, UINT id);

    // The message as the bar shows it, on one line: the bars removed, the
    // words between each pair bold; a bar left open runs to the end.
    static void LayOutMessage(const QString& message, QTextDocument& document);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QStatusBar>

#include "platform/mfc/Types.h"

class ProgressHint;
class QPaintEvent;
class QProgressBar;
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

    // The progress control of long operations, made from the hint's
    // message, range, position, step, colours and style.
    static constexpr UINT kProgressId = 31300;
    QProgressBar* CreateProgress(const ProgressHint& hint);
    void SetProgressRange(int lower, int upper, int position);
    void SetProgress(int position);
    void StepProgress();
    void DestroyProgress();
    QProgressBar* GetProgress() const { return m_pProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressBar* m_pProgress = nullptr;
    int m_nProgressStep = 1;
};

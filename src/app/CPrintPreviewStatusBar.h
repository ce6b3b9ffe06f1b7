#pragma once

#include "app/CTessaryStatusBar.h"

// The status bar while print preview shows: Zoom Out, Zoom In, Zoom Tool,
// Actual Size, Fit Page, Multisheet, Pan Tool, Print Publication and
// Close Preview, then the message pane; no site combo.
class CPrintPreviewStatusBar : public CTessaryStatusBar
{
public:
    explicit CPrintPreviewStatusBar(QWidget* parent = nullptr);
    ~CPrintPreviewStatusBar() override;

    // The preview's commands, in the bar's order.
    static constexpr UINT kCommands[] = {34948, 34947, 34949, 34945, 34951, 34950, 34943, 34941, 34940};
    static constexpr int kMessageMinimumWidth = 600;
    bool CreatePreviewPanes(VUICommandBars& bars);
};

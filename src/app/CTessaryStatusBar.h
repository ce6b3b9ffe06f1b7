#pragma once

#include <QStatusBar>

#include "platform/mfc/Types.h"

// The main window's status bar; for now its message pane, where command
// prompts show.
class CTessaryStatusBar : public QStatusBar
{
public:
    explicit CTessaryStatusBar(QWidget* parent = nullptr);
    bool Create(QWidget* parent, UINT id);
};

#pragma once

#include <QString>

class CMainFrame;

// Plays a tutorial's script on the main window's active page view; without
// one the user is told it cannot be done. The answer is the player's
// (empty).
QString DoItForMe(const QString& script);
QString DoItForMe(const QString& script, CMainFrame* mainFrame);

#pragma once

#include <QList>

class QWidget;

namespace VorelUiGdi {
class CGridCtrl;
}

// Hand layout of panels and dialogs on every resize. Coordinates are the
// screen's; each operation converts to the parent's client area itself,
// and takes the vertical coordinate before the horizontal one. Every
// operation does nothing and answers 0 for a null window. A gap of -1 is
// the standard gap.
class LayoutHelper
{
public:
    static constexpr int kGap = 4;

    LayoutHelper() = default;
    virtual ~LayoutHelper() = default;

    static int GetGap() { return kGap; }

    // Positioning. A window already at the rectangle is neither moved nor
    // repainted; redraw repaints a moved window at once.
    static void MoveWindowTo(QWidget* wnd, int top, int left, int bottom, int right, bool redraw = false);
    static void MoveWindowOnto(QWidget* wnd, QWidget* other);
    static void SetWindowTopLeftSize(QWidget* wnd, int top, int left, int height, int width);
    static void SetWindowTopLeft(QWidget* wnd, int top, int left);
    static void SetWindowTopLeftRight(QWidget* wnd, int top, int left, int right);
    static void SetWindowTopLeftWidth(QWidget* wnd, int top, int left, int width);
    static void OffsetWindowY(QWidget* wnd, int dy, bool redraw = false);

    // Edges of the window rectangle, with the gap outside or inside.
    static int LeftOf(QWidget* wnd, int gap = -1);
    static int InsideRight(QWidget* wnd, int gap = -1);
    static int InsideLeft(QWidget* wnd, int gap = -1);
    static int RightOf(QWidget* wnd, int gap = -1);
    static int Above(QWidget* wnd, int gap = -1);
    static int InsideTop(QWidget* wnd, int gap = -1);
    static int InsideBottom(QWidget* wnd, int gap = -1);
    static int Below(QWidget* wnd, int gap = -1);
    // Edges of the client rectangle.
    static int ClientInsideRight(QWidget* wnd, int gap = -1);
    static int ClientInsideLeft(QWidget* wnd, int gap = -1);
    static int ClientInsideTop(QWidget* wnd, int gap = -1);
    static int ClientInsideBottom(QWidget* wnd, int gap = -1);
    static int ClientBelow(QWidget* wnd, int gap = -1);

    static int GetWndHeight(QWidget* wnd);
    static int GetWndWidth(QWidget* wnd);
    static int GetWndWidthPlusGaps(QWidget* wnd, int gaps);

    // The dialog's child windows: only the listed ones enabled, or all but
    // the listed ones.
    static void EnableOnly(QWidget* dialog, const QList<QWidget*>& windows);
    static void EnableAllExcept(QWidget* dialog, const QList<QWidget*>& windows);
    static void EnableAllChildren(QWidget* dialog) { EnableAllExcept(dialog, {}); }
    static void DisableAllChildren(QWidget* dialog) { EnableOnly(dialog, {}); }
};

// Fits the grid's rows and columns to its client area for cells of the
// size (above 1: size-pixel cells; otherwise one column of cells as high
// as the grid is wide). Counts that do not change leave the grid alone.
void FitGridCells(VorelUiGdi::CGridCtrl* grid, int size, bool redraw);

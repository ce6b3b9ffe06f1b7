#pragma once

#include <QStringList>

#include "platform/ui/grids/CGridCtrl.h"

// The quick builder bar's grid: cells as wide as the widest caption needs
// and 90 pixels high, in as many columns as 75-pixel steps fit.
class ZodavOvederaGrid : public VorelUiGdi::CGridCtrl
{
    Q_OBJECT

public:
    static constexpr int kCellHeight = 90;
    static constexpr int kColumnStep = 75;

    // Every tile's caption, whether shown or not, sizes the cells.
    explicit ZodavOvederaGrid(const QStringList& captions, QWidget* parent = nullptr);

    // The rows and columns for the client width and the cells held.
    void LayOut(int clientWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

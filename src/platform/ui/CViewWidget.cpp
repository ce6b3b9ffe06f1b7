/*
 * Fills the widget's background with the palette's dark colour.
 */
#include "platform/ui/CViewWidget.h"

CViewWidget::CViewWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

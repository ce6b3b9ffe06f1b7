#pragma once

#include <QWidget>

#include "platform/ui/CView.h"

// A view that is a plain widget: a document window's client area before
// the document has a view of its own kind.
class CViewWidget : public QWidget, public CView
{
public:
    explicit CViewWidget(QWidget* parent = nullptr);
    QWidget* GetWidget() override { return this; }
};

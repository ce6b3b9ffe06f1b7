#pragma once

#include "ui/TablePreviewWnd.h"

// The preview of one drawable in a dialog: drawn scaled into the window
// with a margin of 10 pixels. The object is not owned.
class DoPreviewWnd : public TablePreviewWnd
{
    Q_OBJECT

public:
    explicit DoPreviewWnd(QWidget* parent = nullptr);

    // Keeps the object, repaints the preview and the window.
    void SetObject(DrawObject* object);
};

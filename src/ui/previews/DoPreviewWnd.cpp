/*
 * Sets the margin once, then passes each new object to the base window before refreshing.
 */
#include "ui/previews/DoPreviewWnd.h"

namespace {
constexpr int kMargin = 10;
} // namespace

DoPreviewWnd::DoPreviewWnd(QWidget* parent) : TablePreviewWnd(parent)
{
    SetMargin(kMargin);
}

void DoPreviewWnd::SetObject(DrawObject* object)
{
    SetPreviewObject(object);
    UpdatePreview();
    update();
}

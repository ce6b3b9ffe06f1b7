/*
 * Holds one process-wide editor function pointer, null until an editor is installed.
 */
#include "ui/GradientEditorHook.h"

namespace {

GradientEditorFunction g_editor = nullptr;

} // namespace

void SetGradientEditor(GradientEditorFunction editor)
{
    g_editor = editor;
}

GradientEditorFunction GetGradientEditor()
{
    return g_editor;
}

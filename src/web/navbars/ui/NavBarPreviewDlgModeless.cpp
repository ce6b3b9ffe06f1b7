/*
 * Adds one step to the base dialog: when a preview ends, with or without a picture, the document's
 * views are told to redraw that bar.
 */
#include "web/navbars/ui/NavBarPreviewDlgModeless.h"

#include "document/DornelDoc.h"
#include "web/navbars/ScriptNavBarObject.h"

namespace {
// The views redraw the one object.
constexpr LONG kRedrawObjectHint = 8;
} // namespace

NavBarPreviewDlgModeless::NavBarPreviewDlgModeless(const QString& parentFolder, QWidget* parent)
    : NavBarPreviewDlg(parentFolder, parent)
{
}

void NavBarPreviewDlgModeless::OnFinished(ScriptNavBarObject* bar, DornelDoc* document)
{
    if (bar && document)
        document->UpdateAllViews(nullptr, kRedrawObjectHint, bar);
}

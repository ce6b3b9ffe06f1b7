#pragma once

#include "platform/mfc/CString.h"

class AnchorInfo;
class DrawObject;
class GlyphAnchorVisitor;
class ObjectAnchorVisitor;
class QWidget;

// The dialog that names an object as an anchor, edits its settings or
// takes the anchor away ("AnchorDlg", made by run-time class name by the
// windows above). It sees the anchors the site has already, so that it can
// refuse a name twice.
class IAnchorDlg
{
public:
    virtual ~IAnchorDlg() = default;

    // The object's anchor as it stands (an empty name for none; settings
    // only for an object that has an anchor) and the anchors around it.
    virtual void SetAnchor(const CString& name, const CString& title, const AnchorInfo* settings,
                           const ObjectAnchorVisitor& objectAnchors, const GlyphAnchorVisitor& textAnchors,
                           const DrawObject& object) = 0;
    // True for OK.
    virtual bool Run(QWidget* parent) = 0;
    // The user asked for the anchor to go.
    virtual bool IsRemoval() const = 0;
    // With removal: whether the links to the anchor are cleared, or turned
    // into links to its page.
    virtual bool GetRemoveLinks() const = 0;
    virtual bool GetConvertToPageLinks() const = 0;
    virtual CString GetName() const = 0;
    // The settings chosen; the caller owns them.
    virtual AnchorInfo* TakeSettings() = 0;
};

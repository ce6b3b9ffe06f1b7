#pragma once

#include <QRect>

#include <map>

class QWidget;

// The anchoring of a resizable dialog's controls and its remembered place.
// Qt layouts move the controls; the anchor flags say which of them take the
// extra width or height (the rest keep their size), and are kept so that a
// dialog can tell how a control was anchored.
class VUIResizeDlgUtils
{
public:
    enum Anchor
    {
        FollowRight = 1,
        FollowBottom = 16,
        StretchWidth = 256,
        StretchHeight = 4096,
    };

    virtual ~VUIResizeDlgUtils() = default;

    // Makes the dialog resizable, with a size grip when asked, and forgets
    // the anchors given before.
    void RzInit(QWidget* dialog, bool sizeGrip);
    void RzAddControl(QWidget* control, int anchor);
    // The flags given for the control; -1 when it was never added.
    int RzGetAnchor(const QWidget* control) const;

    // Gives the dialog the saved rectangle, when one was saved.
    static void RzLoadPosition(QWidget* dialog, const QRect& saved);
    // The dialog's rectangle as the next RzLoadPosition wants it.
    static QRect RzSavePosition(const QWidget* dialog);
    // The dialog opens at the rectangle kept (when one was), and keeps its
    // rectangle there each time it is hidden; the rectangle is the caller's
    // and lives as long (a static one for the program's run).
    static void RzRememberPositionStatic(QWidget* dialog, QRect& kept);

private:
    std::map<const QWidget*, int> m_Anchors;
};

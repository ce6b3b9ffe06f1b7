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

    void RzAddControl(QWidget* control, int anchor);
    // The flags given for the control; -1 when it was never added.
    int RzGetAnchor(const QWidget* control) const;

    // Gives the dialog the saved rectangle, when one was saved.
    static void RzLoadPosition(QWidget* dialog, const QRect& saved);
    // The dialog's rectangle as the next RzLoadPosition wants it.
    static QRect RzSavePosition(const QWidget* dialog);

private:
    std::map<const QWidget*, int> m_Anchors;
};

#pragma once

#include <QPixmap>

#include <functional>

#include "platform/ui/FlexiDlgButton.h"

class QMenu;

// A flat picture button showing which of a box's four sides are on; a
// click opens the "Edges" menu to change them. Sides outside the known mask
// show as off and are left alone by the owner.
class EdgeSelectionButton : public VorelUiGdi::FlexiDlgButton
{
public:
    enum Side : int
    {
        Left = 0x1,
        Top = 0x2,
        Right = 0x4,
        Bottom = 0x8,
        AllSides = 0xF,
    };
    enum Command : UINT
    {
        CmdAllEdges = 34212,
        CmdBottomEdge = 34213,
        CmdLeftEdge = 34214,
        CmdNoEdges = 34215,
        CmdRightEdge = 34216,
        CmdTopAndBottomEdges = 34217,
        CmdTopEdge = 34218,
    };
    // The notification code the owner hears after a change by the user.
    static constexpr int kNotifyChanged = 256;

    explicit EdgeSelectionButton(QWidget* parent = nullptr);

    void SetEdges(int edges, int known);
    void GetEdges(int& edges, int& known) const;

    // The picture of the strip that shows an edges value.
    static int ImageIndex(int edges);
    int GetImageIndex() const { return m_nImage; }
    // The strip the pictures are cut from; a drawn one until it is given.
    void SetImageStrip(const QPixmap& strip);
    static QPixmap DrawnImageStrip();

    // The menu's commands, as the menu runs them; false for another id.
    bool OnCommand(UINT id);
    bool IsChecked(UINT id) const;
    // The "Edges" menu with its items checked for the current edges.
    QMenu* CreateMenu(QWidget* parent);

    // Told of every change the user makes (code kNotifyChanged).
    void SetNotifyHandler(std::function<void(int code)> handler) { m_onNotify = std::move(handler); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateImage();

    int m_nEdges = 0;
    int m_nKnown = 0;
    int m_nImage = 0;
    QPixmap m_strip;
    std::function<void(int)> m_onNotify;
};

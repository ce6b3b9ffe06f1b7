#pragma once

#include <QWidget>

#include "platform/mfc/CCmdTarget.h"

// A plain pane of a splitter window: a light panel in a grey frame that
// passes the commands it does not handle on to its parent.
class PanelCtrl : public QWidget, public CCmdTarget
{
    Q_OBJECT
    DECLARE_DYNCREATE(PanelCtrl)

public:
    static constexpr QRgb kFillColour = 0xFFF9F9F7;
    static constexpr QRgb kFrameColour = 0xFF808080;

    explicit PanelCtrl(QWidget* parent = nullptr);
    ~PanelCtrl() override;

    // Its own commands first, then the parent's when the parent takes
    // commands.
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    const QRect& GetClientRect() const { return m_client; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_client;
};

#pragma once

#include "platform/ui/commandbars/CXTPControl.h"

// A line of text on a popup bar (below the undo list: what choosing there
// would undo). Its target hears when the pointer reaches it.
class CXTPControlStatic : public CXTPControl
{
public:
    static constexpr int kNotifyPointed = 4101;

    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;
    void SetWidth(int width) { m_nWidth = width; }
    int GetWidth() const { return m_nWidth; }
    void SetText(const QString& text);
    const QString& GetText() const { return GetCaption(); }

private:
    int m_nWidth = 0;
};

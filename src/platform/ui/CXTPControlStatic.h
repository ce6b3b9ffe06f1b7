#pragma once

#include "platform/ui/CXTPControl.h"

// A line of text on a popup bar (below the undo list: what choosing there
// would undo).
class CXTPControlStatic : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;
    void SetWidth(int width) { m_nWidth = width; }
    int GetWidth() const { return m_nWidth; }
    void SetText(const QString& text);

private:
    int m_nWidth = 0;
};

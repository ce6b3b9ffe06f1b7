#pragma once

#include "platform/ui/CPreviewWnd.h"

class DrawObject;

// The sample of a table or calendar format: the object, fitted and centred
// in the window. The window does not own the object.
class TablePreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit TablePreviewWnd(QWidget* parent = nullptr);

    // Drops the drawing resources, makes them again and keeps the object.
    void SetPreviewObject(DrawObject* object);
    DrawObject* GetPreviewObject() const { return m_pObject; }
    // Pixels kept free round the sample.
    void SetMargin(int pixels) { m_nMargin = pixels; }

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

private:
    DrawObject* m_pObject = nullptr;
    int m_nMargin = 4;
};

#pragma once

#include <memory>

#include <QWidget>

#include "document/MasterPageTranslate.h"
#include "platform/geom/V2DLtGeneral.h"

class DornelDoc;
class Layer;

namespace VorelGDI {
class CBitmapRC;
}

// One layer of a spread on its own: the spread's pages as paper, the
// masters behind them when asked, and the layer's objects on top, scaled
// to fit the window. A hidden layer is drawn too.
class LayerPreviewWnd : public QWidget, public MasterPageTranslate
{
    Q_OBJECT

public:
    explicit LayerPreviewWnd(DornelDoc* document, QWidget* parent = nullptr);
    ~LayerPreviewWnd() override;

    void SetLayer(Layer* layer);
    Layer* GetLayer() const { return m_pLayer; }
    // The transform for the window's size now.
    void FitToWindow();
    const V2DLtGeneral& GetViewTransform() const { return m_Transform; }
    bool m_bShowMasterPages = true;

    // The picture as it paints now (the window's size).
    QImage RenderImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Layer* m_pLayer = nullptr;
    std::unique_ptr<VorelGDI::CBitmapRC> m_pContext;
    V2DLtGeneral m_Transform;
    DornelDoc* m_pDocument;
};

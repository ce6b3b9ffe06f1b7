#pragma once

#include <functional>

#include <QRect>

#include "dialogs/BaseDialog.h"
#include "document/IDornelDocListener.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class DornelDoc;
class Layer;
class LayerPreviewWnd;
class QCheckBox;
class Spread;

// "Layer Preview": a small resizable panel hosted by the page view that
// shows the objects of one layer on their own, over the master page when
// asked. It follows the view's current spread.
class LayerPreviewDlg : public BaseDialog, public IDornelDocListener, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20230;
    static constexpr UINT kPreviewId = 31055;
    static constexpr UINT kShowMasterId = 24439;

    // The view's current spread, asked when the spread changes (hint 14).
    using CurrentSpread = std::function<Spread*()>;

    LayerPreviewDlg(DialogContainer* container, DornelDoc* document, Layer* layer,
                    CurrentSpread currentSpread, QWidget* parent = nullptr);
    ~LayerPreviewDlg() override;

    // Opens the panel for the layer in the container, or switches the open
    // one to it; the same layer again closes the panel. Answers the panel
    // left open, or null.
    static LayerPreviewDlg* Toggle(DialogContainer& container, DornelDoc* document, Layer* layer,
                                   CurrentSpread currentSpread, QWidget* parentFrame);

    void SetLayer(Layer* layer);
    Layer* GetLayer() const;
    LayerPreviewWnd* GetPreview() const { return m_pPreview; }
    QCheckBox* GetShowMasterBox() const { return m_pShowMaster; }
    // Where the last panel closed; empty before the first.
    static QRect GetRememberedRect() { return s_LastRect; }
    static void ForgetRect() { s_LastRect = QRect(); }

    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    // The preview fills the panel but for 5 pixels at the sides and top and
    // the check box's 25 at the bottom.
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCaption();
    // The check box shows unless the spread is a master.
    void ShowMasterBoxFor(Spread* spread);

    DornelDoc* m_pDocument;
    Layer* m_pInitialLayer;
    CurrentSpread m_CurrentSpread;
    LayerPreviewWnd* m_pPreview = nullptr;
    QCheckBox* m_pShowMaster = nullptr;
    static QRect s_LastRect;
};

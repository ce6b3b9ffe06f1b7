#pragma once

#include <memory>
#include <vector>

#include "model/styles/ObStyle.h"
#include "platform/ui/CPreviewWnd.h"

class DornelDoc;
class DrawObject;
class Layer;

// Base of the style attribute editor's previews: the edited style applied
// to a sample on a document of its own and drawn off-screen. The sample's
// document lives only while one picture is drawn.
class ObStyleAttPreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    // Pixels kept clear around the sample on every side.
    static constexpr int kMargin = 10;

    explicit ObStyleAttPreviewWnd(QWidget* parent = nullptr);
    ~ObStyleAttPreviewWnd() override;

    // The style shown (shared with the editor); the picture is drawn again
    // at the next update.
    void SetAttributes(ObStyle* style);
    ObStyle* GetAttributes() const { return m_pAttributes.get(); }
    bool NeedsUpdate() const { return m_bNeedsUpdate; }

    // Draws only when something changed since the last picture.
    void UpdatePreview() override;
    // The cached sample's bounds fitted, keeping their proportions, into the
    // window less the margin and centred; the identity without a sample.
    V2DLtGeneral GetTransform() const override;
    // The objects the style is edited for (the selection); the object
    // preview shows the first of them, the text previews none.
    virtual void SetSourceObjects(const std::vector<DrawObject*>& objects);

    // The fit of bounds into the area: one scale, the smaller of the two
    // axes' (an axis without extent counts as 1), the scaled bounds'
    // centre on the area's. Bounds without any extent are not scaled.
    static V2DLtGeneral FitTransform(const CRect& bounds, const CRect& area);
    // An empty document of one spread for a sample; null when none could
    // be made.
    static std::unique_ptr<DornelDoc> MakeSampleDocument();
    // The sample's layer in such a document.
    static Layer* SampleLayer(DornelDoc& document);
    // Takes the object out of its document and deletes it: the steps that
    // styled it hold it, so they go first.
    static void DeleteSample(DornelDoc& document, DrawObject* object);

protected:
    // The wait cursor while one picture is drawn.
    class WaitCursor
    {
    public:
        WaitCursor();
        ~WaitCursor();
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;
    };

    void resizeEvent(QResizeEvent* event) override;
    // Draws the document's sample layer into the render context.
    void RenderSample(DornelDoc& document);
    // The object whose bounds the fit is made on (owned; null for none).
    void SetCachedObject(std::unique_ptr<DrawObject> object);
    const DrawObject* GetCachedObject() const { return m_pCached.get(); }

private:
    ObStylePtr m_pAttributes;
    std::unique_ptr<DrawObject> m_pCached;
    bool m_bNeedsUpdate = true;
};

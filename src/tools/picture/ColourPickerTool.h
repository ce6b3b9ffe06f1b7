#pragma once

#include <memory>

#include "model/IColourSampler.h"
#include "tools/SelectTool.h"
#include "tools/picture/ColourPicker.h"

class PickGesture;

// Picks a colour from anywhere on the screen: over a page view the colour
// the document renders at the pointer, elsewhere the screen pixel. While
// the button is held a magnifier follows the pointer and the colour under
// it goes to the views as a preview (hint 52); on release the colour is
// sent to the main window's hint listeners (hint 53) and the view goes
// back to the tool it had before. The arrow keys move the pointer a pixel
// per repeat while a pick runs. The colour panel's picker button drives a
// pick of its own through the sampler side.
class ColourPickerTool : public SelectTool, public IColourSampler
{
    DECLARE_DYNCREATE(ColourPickerTool)

public:
    enum : int
    {
        StatePicking = 2,
    };
    static constexpr int kCursor = 17046;
    static constexpr UINT kStatusText = 2899;
    static constexpr LONG kHintPicked = 53;

    ColourPickerTool();
    ~ColourPickerTool() override;

    // The tool the view returns to after a pick or a cancel (borrowed).
    void SetReturnTool(Tool* tool) override { m_pReturnTool = tool; }
    Tool* GetReturnTool() const { return m_pReturnTool; }
    const ColourPicker& GetPicker() const { return m_picker; }

    // IColourSampler.
    void StartSampling() override;
    bool IsSampling() const override { return m_picker.IsRunning(); }
    bool SampleAtScreen(const CPoint& screen) override;
    void FinishSampling(const CPoint& screen) override;

    // Tool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;

    // MouseTool.
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void AfterDrag() override;
    bool IsPointerTool() override { return false; }

private:
    void ReturnToPreviousTool();

    ColourPicker m_picker;
    std::unique_ptr<PickGesture> m_pGesture;
    Tool* m_pReturnTool = nullptr;
};

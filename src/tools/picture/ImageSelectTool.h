#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "tools/SelectTool.h"

class BitmapObject;
class DrawObject;
class PictureObject;
class RestoringGesture;

// The pointer tool while a picture is selected: besides selecting, moving
// and resizing it offers the picture commands (brightness, contrast,
// automatic levels, re-colouring, transparency, red eye, replace) and, for
// a picture frame, a position mode in which a drag pans the picture inside
// its frame and a Ctrl-drag zooms it. Its on-frame buttons replace, turn
// and zoom the picture; a held zoom button repeats.
class ImageSelectTool : public SelectTool
{
    DECLARE_DYNCREATE(ImageSelectTool)

public:
    enum : int
    {
        StatePositionDrag = 2,
        StateReplaceButton = 32,
        StatePositionButton = 33,
        StateRotateButton = 34,
        StateZoomInButton = 36,
        StateZoomOutButton = 37,
    };
    enum : UINT
    {
        kDecreaseBrightness = 34595,
        kIncreaseBrightness = 34596,
        kDecreaseContrast = 34599,
        kIncreaseContrast = 34600,
        kAutoContrast = 34598,
        kAutoLevel = 34602,
        kRecolour = 34597,
        kTransparentColour = 34605,
        kRedEye = 35219,
        kPositionImage = 34524,
        kTitleText = 34594,
        kReplacePicture = 34970,
        kProperties = 34603,
        kResizePicture = 34604,
    };
    static constexpr UINT kRepeatTimer = 1;
    static constexpr UINT kFirstRepeat = 250;
    static constexpr UINT kNextRepeat = 100;
    static constexpr double kZoomInStep = 1.05;
    static constexpr double kZoomOutStep = 0.95;
    static constexpr int kBrightnessStep = 5;

    ImageSelectTool();
    ~ImageSelectTool() override;

    // Added operations.
    virtual void PanPicture(bool live);
    virtual void ZoomPicture(bool live);

    bool IsPositionMode() const { return m_nPositionMode != 0; }
    void TogglePositionMode();
    int GetRepeatDirection() const { return m_nRepeat; }
    // The single selected picture and bitmap, else null.
    PictureObject* GetPicture() const;
    BitmapObject* GetBitmap() const;
    // A picture frame that holds a picture.
    bool IsFrameWithPicture() const;

    // The command handlers, callable when their command is disabled too.
    void StepBrightnessContrast(int brightnessStep, int contrastStep);
    void AutoLevels();
    void RotatePicture();
    void ZoomStep(double factor);
    void StartRedEye();
    // "Resize Picture": the dialog, then the picture resampled or scaled in
    // one step.
    void ResizePicture();
    // The title edit's text, stored when it differs from the object's.
    void StoreTitleText(const CString& text);
    CString GetTitleText() const;

    // Tool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;
    void OnTimer(UINT_PTR id) override;
    void Activate() override;
    void Deactivate() override;
    void BuildContextToolbar() override;
    void Cancel() override;

    // MouseTool.
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void AfterDrag() override;

    // SelectTool.
    bool IsButtonShown(int hitState) override;
    bool IsButtonActive(int hitState) override;
    bool IsPointerTool() override { return !IsPositionMode(); }
    bool CanClickSelect() override { return !IsPositionMode(); }

private:
    void RegisterCommands();
    bool HasPictureData() const;
    bool OffersAdjustments() const;
    void StartRepeat(int direction);
    bool IsOverSelection() const;

    bool m_bModified = false;
    int m_nPositionMode = 0;
    const DrawObject* m_pLastSelected = nullptr;
    int m_nRepeat = 0;
    UINT m_nDragFlags = 0;
    CRect m_cropBounds;
    std::unique_ptr<RestoringGesture> m_pGesture;
};

#pragma once

#include <memory>

#include "tools/picture/ColourPicker.h"
#include "tools/picture/ImageSelectTool.h"

class PickGesture;

// Picks the colour of the selected picture that becomes transparent, by a
// click or a drag with the magnifier, then hands back to the picture tool.
// On a palette bitmap the colour's palette index is kept too.
class TransparentColourPickerTool : public ImageSelectTool
{
    DECLARE_DYNCREATE(TransparentColourPickerTool)

public:
    enum : int
    {
        StatePicking = 2,
    };
    static constexpr int kCursor = 17046;

    TransparentColourPickerTool();
    ~TransparentColourPickerTool() override;

    const ColourPicker& GetPicker() const { return m_picker; }

    bool GetCursor(QCursor& cursor) override;
    void Cancel() override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;

    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void AfterDrag() override;

private:
    // The picked colour becomes the picture's transparent colour.
    void ApplyPicked();
    void BackToPictureTool();
    void CloseBracket();

    ColourPicker m_picker;
    std::unique_ptr<PickGesture> m_pGesture;
    bool m_bBracketOpen = false;
};

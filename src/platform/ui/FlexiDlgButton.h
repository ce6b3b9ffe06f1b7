#pragma once

#include <QPixmap>

#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/ui/VUIHotButton.h"

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {

// A picture button of the panels and dialogs: one picture cut from an
// image strip, a raised face while the pointer is over it, a sunken face
// while held or while the owner keeps it pressed, and optionally a colour
// bar under the picture showing a fill, and a drop-down part at its right
// edge. The owner decides the pressed state (a group of target buttons
// keeps exactly one pressed); a click only emits clicked().
class FlexiDlgButton : public VUIHotButton
{
    Q_OBJECT

public:
    // Style bits given at construction.
    enum Style : int
    {
        // A plain picture button.
        StylePlain = 0,
        // A drop-down part at the right edge; WasMenuPressed tells which
        // part the last click hit.
        StyleMenuPart = 2,
        // A thin etched bar between groups of buttons; it takes no input.
        StyleSeparator = 4,
        // No face at rest, only while hot, held or pressed.
        StyleFlat = 64,
    };
    // The width of the drop-down part, in pixels.
    static constexpr int kMenuPartWidth = 10;
    // The height of the colour bar, in pixels.
    static constexpr int kColourBarHeight = 4;

    explicit FlexiDlgButton(int style = StylePlain, QWidget* parent = nullptr);
    ~FlexiDlgButton() override;

    // Replaces the parent's child named by the control id (a placeholder
    // of its template) with this button, at the same place and with the
    // same id; false, creating nothing, when there is no such child.
    bool CreateFromStatic(UINT id, QWidget* parent);
    // Creates the button at the rectangle of the parent with the id.
    bool Create(QWidget* parent, const QRect& place, UINT id);
    UINT GetControlId() const { return m_nId; }
    int GetStyle() const { return m_nStyle; }

    // The picture: the cell at the index of a strip of square cells as
    // high as the strip (or cellWidth wide when above 0), turned upside
    // down when asked. An index outside the strip leaves no picture.
    void SetVCImage(const QPixmap& strip, int index, int cellWidth = -1, bool flipVertical = false);
    void SetImage(const QPixmap& picture);
    const QPixmap& GetImage() const { return m_image; }

    void SetTooltips(const QString& text);
    // The tooltip from the string table.
    void SetTooltips(UINT stringId);

    // The owner's pressed state (checked look), apart from the mouse.
    void SetPressed(bool pressed);
    bool GetPressed() const { return m_bPressed; }

    // The colour bar shows a copy of the fill, laid over the bounds it was
    // made for; null takes the bar away.
    void SetColourBar(const VorelGDI::CFill* fill, const CRect& bounds);
    void ClearColourBar() { SetColourBar(nullptr, CRect()); }
    bool HasColourBar() const { return m_pBarFill != nullptr; }
    // The bar's fill (owned by the button) and bounds; null without a bar.
    const VorelGDI::CFill* GetColourBarFill() const { return m_pBarFill.get(); }
    const CRect& GetColourBarBounds() const { return m_barBounds; }

    // Whether the last press hit the drop-down part.
    bool WasMenuPressed() const { return m_bMenuPressed; }

    QSize sizeHint() const override;

protected:
    void Draw(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect PictureArea() const;
    QRect ColourBarRect() const;
    void DrawFace(QPainter& painter, const QRect& area, bool sunken) const;

    int m_nStyle;
    UINT m_nId = 0;
    QPixmap m_image;
    bool m_bPressed = false;
    bool m_bMenuPressed = false;
    std::unique_ptr<VorelGDI::CFill> m_pBarFill;
    CRect m_barBounds;
};

} // namespace VorelUiGdi

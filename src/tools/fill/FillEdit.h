#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "tools/gestures/DragGesture.h"

class BaseFillTransEditTool;
class CmdTransaction;
class DornelDoc;
class DornelView;
class DrawObject;
class QColor;
class QPainter;
class Selection;

namespace VorelGDI {
class CColour;
class CFill;
class CFillGradient;
} // namespace VorelGDI

// The on-page editor of one fill or transparency: a private copy of it,
// whose control points and colour stops are drawn as handles over the
// selected object and changed by drags, the Delete key and dropped
// colours. Each change shows on the object at once; a whole drag (or one
// colour change) is one undo step. The tool owns at most one and feeds it
// its drags, so it is the gesture of those drags; the kinds hold the
// geometry.
class FillEdit : public CObject, public DragGesture
{
    DECLARE_DYNAMIC(FillEdit)

public:
    // Drag states of the owning tool.
    static constexpr int kCreating = 31;
    static constexpr int kHandleDrag = 32;
    static constexpr int kNone = -1;
    // Flag bits of the drag steps.
    static constexpr unsigned kShiftFlag = 4;
    static constexpr unsigned kCtrlFlag = 8;
    // The handle squares, in client pixels.
    static constexpr int kHandlePixels = 12;
    // How near the fill path a dropped colour adds a stop, in paper units.
    static constexpr double kPathTolerance = 9000;

    FillEdit(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill);
    ~FillEdit() override;

    virtual bool IsBitmap() const { return false; }
    // A fresh copy of the fill, as the object has it now.
    virtual void SetFill(const VorelGDI::CFill& fill);
    VorelGDI::CFill* GetFill() const { return m_pFill.get(); }
    // The handle under the client point is kept as pressed; 32 when there
    // is one, else 0.
    virtual int PressAt(const CPoint& client);
    // In client pixels, through the map of the object's coordinates.
    virtual void Draw(QPainter& painter, const V2DLtGeneral& toClient);
    // Marks the handles' area, where they were and where they are, for
    // drawing again, with the object.
    virtual void Invalidate();
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void BeginDrag(UINT flags);
    virtual void OnDrag(UINT flags);
    virtual void EndDrag();
    // The cursor resource over the client point: 17026 on a handle (which
    // becomes the selected one), 17025 on the fill path, else 0.
    virtual UINT GetCursorAt(const CPoint& client);
    // A colour dropped at the client point: onto a handle's stop, or as a
    // new stop on the fill path. False when it lands on neither.
    virtual bool DropColour(const VorelGDI::CColour& colour, const CPoint& client);
    // The selected stop takes the colour; false when no stop is selected.
    virtual bool SetStopColour(const VorelGDI::CColour& colour);
    // The tint of the selected stop's colour.
    virtual bool SetStopTint(int tint);
    // Whether this kind edits that fill.
    virtual bool IsKindFor(const VorelGDI::CFill& fill) const = 0;
    // The selected stop's colour, null when no stop is selected.
    virtual const VorelGDI::CColour* GetStopColour() const;
    // The stop of the selected handle; kNone for none.
    virtual int GetSelectedStop() const { return m_nSelected; }
    // The status text after the selection's description; false for none.
    virtual bool GetStatusText(CString& text);
    // Opens the undo step and gives the copy to the selection.
    virtual void BeginEdit();
    // Gives the copy to the selection once more and closes the step.
    virtual void EndEdit();
    // The index of the handle under the client point, kNone for none.
    virtual int HitTestHandle(const CPoint& client) const;
    // A vector's length as a percentage of the axis length.
    virtual double AxisPercentage(double dx, double dy) const;
    // Turns by the angle (radians, the coordinates' own sense) about the centre.
    virtual V2DLtGeneral RotationAbout(double angle, const CPoint& centre) const;
    // The stop position (1 to 9999) of a point of the object's space.
    virtual int StopPositionAt(const CPoint& point) const;
    virtual bool IsOnFillPath(const CPoint& point, double tolerance) const;
    // The point that stands to p as q does, turned through the angle of the
    // selected axis and scaled by its axis factor.
    virtual CPoint CompanionAxisPoint(const CPoint& p, const CPoint& q) const;
    DornelDoc* GetDocument() const;
    Selection* GetSelection() const;
    DrawObject* GetObject() const;
    // The selected object's height over its width, 1 when there is none.
    virtual double GetAspectRatio() const;

    // As a gesture: a drag of the owning tool. Cancel takes the whole drag back.
    void Start(UINT flags) override { BeginDrag(flags); }
    void Step(UINT flags) override { OnDrag(flags); }
    void Finish(UINT) override { EndDrag(); }
    void Cancel() override;

    int GetSelected() const { return m_nSelected; }
    void SetSelected(int handle) { m_nSelected = handle; }
    int GetPressed() const { return m_nPressed; }
    bool IsEditOpen() const { return m_pTransaction != nullptr; }
    const CRect& GetLastArea() const { return m_lastArea; }

protected:
    BaseFillTransEditTool& EditTool() const { return m_tool; }
    VorelGDI::CFillGradient* Gradient() const;
    int StopCount() const;
    bool IsTransparencyCopy() const;
    // The handles' points, in hit-testing and drawing order.
    virtual std::vector<CPoint> HandlePoints() const = 0;
    // The object-space rectangle the handles span.
    virtual CRect HandleBounds() const;
    // The handle's stop, kNone for a handle without one.
    virtual int StopOfHandle(int handle) const { return handle; }
    // The handle of a stop.
    virtual int HandleOfStop(int stop) const { return stop; }
    // The status string of the case, 0 for none: idle, creating, or the
    // pressed handle while busy or hovering. Fill ids; a transparency adds 114.
    virtual UINT StatusStringId(int dragState, bool busy) const = 0;

    // Pointer positions in the object's coordinates.
    CPoint ToObject(const CPoint& paper) const;
    CPoint DragStartInObject() const;
    CPoint DragPointInObject() const;
    V2DLtGeneral ObjectToClient() const;
    // Gives the copy to each selected object without a command and shows it.
    void Preview();
    // The stop at selectedPosition with selectedColour moves to the position.
    void MoveSelectedStop(int position);
    // Copies the selected stop's position and colour for a stop drag.
    void RememberSelectedStop(int stop);
    // One handle square and the dotted guide lines.
    void DrawHandle(QPainter& painter, const V2DLtGeneral& toClient, const CPoint& at, const QColor& colour,
                    int index, bool canBeSelected = true) const;
    void DrawGuide(QPainter& painter, const V2DLtGeneral& toClient, const CPoint& from, const CPoint& to) const;
    void DrawPolygon(QPainter& painter, const V2DLtGeneral& toClient, const std::vector<CPoint>& points) const;
    QColor HandleColour(const VorelGDI::CColour& colour) const;
    QColor StopColour(int stop) const;
    // Whether Shift is held now (the key state, not the flags).
    static bool IsShiftDown();
    // The point turned about the anchor to the nearest multiple of the step
    // (radians, y upwards), at its projected distance, in whole units.
    static CPoint ConstrainAngle(const CPoint& anchor, const CPoint& point, double step);
    // A stop's colour changed inside one undo step.
    void SetStopColourInEdit(int stop, const VorelGDI::CColour& colour);
    // A stop removed inside one undo step.
    void DeleteStopInEdit(int stop);
    // The projection of the point on the line from a to b as a stop
    // position, 5000 on a line of no length.
    static int LinePositionAt(const CPoint& a, const CPoint& b, const CPoint& point);
    static bool IsNearSegment(const CPoint& a, const CPoint& b, const CPoint& point, double tolerance);
    // A dropped colour onto the handle's stop, else a new stop where it
    // lands on the fill path; false on neither.
    bool DropColourOnStops(const VorelGDI::CColour& colour, const CPoint& client);
    // The selected handle's stop takes the colour; none selected, or a
    // handle without a stop (then nothing is selected), gives false.
    bool SetSelectedStopColour(const VorelGDI::CColour& colour);
    // The middle of the selected object's box in its own coordinates (where
    // Ctrl starts a new fill); the point itself without an object.
    CPoint BoxCentreOr(const CPoint& point) const;
    // Geometry of the handle drags.
    static double AngleAt(const CPoint& centre, const CPoint& point);
    static CPoint Turned(const V2DLtGeneral& turn, const CPoint& point);
    static CPoint Plus(const CPoint& p, const CPoint& d) { return CPoint(p.x + d.x, p.y + d.y); }
    // The three control points (origin or centre, then the two axis ends)
    // after this step of a drag: a new pair of axes while creating, else
    // the held handle moved (0 all three; an axis end turns the other axis
    // with it, or with Ctrl moves it alike; the second end turns the first
    // only with Shift unless it always does). False when no handle of the
    // three is held.
    bool DragThreeHandles(UINT flags, bool secondTurnsFirst, CPoint& origin, CPoint& a, CPoint& b);

    std::unique_ptr<VorelGDI::CColour> m_pSelectedColour;
    DornelView* m_pView;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    CPoint m_p0;
    CPoint m_p1;
    // The second axis point (ellipse B, bitmap B); the others keep none.
    CPoint m_p2;
    CRect m_lastArea;
    int m_nSelected = 0;
    double m_axisLength = 0;
    std::unique_ptr<CmdTransaction> m_pTransaction;
    int m_nSelectedPosition = 0;
    int m_nPressed = kNone;

private:
    BaseFillTransEditTool& m_tool;
};

#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/threed/Matrix.h"
#include "platform/threed/Parameters.h"
#include "tools/SelectTool.h"
#include "ui/CMtLight.h"
#include "ui/CMtRotation.h"

class CXTPUnitEdit;
class DragGesture;
class ThreeDCmd;
class ThreeDObject;

// The pointer tool while a 3-D object is selected: below the object an edit
// button that selects the object inside, round it a trackball that turns
// the solid and light handles that move its lights. Each finished drag is
// one "Apply 3D Effects" step. The context toolbar edits every parameter
// by page; typed values of one edit join one step.
class ThreeDTool : public SelectTool
{
    DECLARE_DYNCREATE(ThreeDTool)
    friend class ThreeDLightGesture;
    friend class TrackballGesture;

public:
    enum : int
    {
        kEditButton = 31,
        kOverLight = 33,
        kOverTrackball = 34,
        kFullUpdateDrag = 35,
        kLightDrag = 36,
        kRotateDrag = 37,
    };
    enum Page : int
    {
        PageBevel = 0,
        PageLights = 1,
        PageLathe = 2,
        PageTexture = 3,
        PageView = 4,
        PageMaterial = 5,
    };
    static constexpr int kLightHandles = 8;
    // A turn about x or y stops this far from edge-on.
    static constexpr double kMaxTilt = 85;
    // The quality a drag draws in: one sample per pixel.
    static constexpr int kDraftQuality = 1;

    ThreeDTool();
    ~ThreeDTool() override;

    // The single selected object when it is a 3-D object.
    ThreeDObject* GetThreeDObject() const;
    int GetSelectedLight() const { return m_nSelectedLight; }
    int GetPage() const { return m_nPage; }
    int GetLightForStatus() const { return m_nLightForStatus; }
    bool IsRotationTyped() const { return m_bRotationTyped; }
    const CMtRotation& GetTrackball() const { return m_trackball; }
    const CMtLight& GetLight(int index) const { return m_lights.at(std::size_t(index)); }
    // The edit button in the base object's own coordinates; empty when there
    // is none (a 3-D object in a group).
    CRect GetEditButtonRect() const;
    // The trackball's square on paper: the base object's box.
    CRect GetTrackballRect() const;
    // The maximum bevel and extrusion lengths (document units).
    int GetMaxBevel() const { return m_nMaxBevel; }
    int GetMaxExtrusion() const { return m_nMaxExtrusion; }

    // The angles of a light (degrees): where it comes from round the view
    // axis (0 up, clockwise) and how high (90 straight in front, or straight
    // behind for an inverted light).
    static void GetLightAngles(const V3dApplet::Parameters::Light& light, double& angle, double& elevation);
    static void SetLightAngles(V3dApplet::Parameters::Light& light, double angle, double elevation);

    // Toolbar: a value typed in one of the numeric edits (lengths in
    // centimetres, angles in degrees, material in percent), with the
    // joining of successive values of one edit into one step.
    void ApplyValue(UINT id, double value);
    // The value an edit shows.
    double GetShownValue(UINT id);
    // A list's choice, by its item data (the page and light lists by
    // position).
    void ChooseListItem(UINT id, int data);
    // The toolbar's buttons and commands.
    void ToggleFlag(UINT id);
    // Color: the chosen light takes the colour picked in the colour
    // dialog, one step; Cancel or the same colour records nothing.
    void ChooseLightColour();
    void RemoveThreeD();
    void ResetDefaults();
    // The items a list shows now, with their data.
    std::vector<std::pair<CString, int>> GetListItems(UINT id);
    int GetListSelection(UINT id);

    // Tool, MouseTool and SelectTool.
    void Activate() override;
    void Deactivate() override;
    bool IsIdle() override { return !IsDragging(); }
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void GetObjectHint(CString& text) override;
    void BuildContextToolbar() override;
    void OnContextControlCreated(ContextControlCreate* record) override;

private:
    DrawObject* GetBaseObject() const;
    bool IsInGroup() const;
    // Shows the parameters on the object at once (not a step): a fresh
    // preview and its screen area drawn again.
    void ShowParameters(const V3dApplet::Parameters& parameters);
    void InvalidateObjectArea();
    void RefreshLights();
    // A light drag step at the paper point.
    void StepLight(const CPoint& paper);
    // A rotation drag step at the paper point.
    void StepRotation(const CPoint& paper, UINT flags);
    // The step of a drag: the object gets the saved parameters back and a
    // command gives it the dragged ones.
    void RecordDrag();
    void RunThreeDCmd(const V3dApplet::Parameters& parameters);
    // The rotation shown in the View page, from the object.
    void ReadShownRotation();
    void RegisterToolbarCommands();
    void SetUpField(UINT id);
    // Whether the newest undo step is a 3-D step on exactly these objects.
    ThreeDCmd* GetMergeableStep() const;
    bool IsLightEnabled(int index) const;
    // A light from behind the body (its direction away from the viewer).
    bool IsLightInverted(int index) const;

    std::array<CMtLight, kLightHandles> m_lights;
    CMtRotation m_trackball;
    int m_nSelectedLight = 0;
    int m_nPage = PageBevel;
    bool m_bRebuildOrientation = false;
    V3dApplet::Parameters m_savedParameters;
    Vorel3D::Matrix m_startRotation;
    bool m_bRotationTyped = false;
    std::array<double, 3> m_shownRotation{};
    int m_nLightForStatus = 0;
    int m_nMaxBevel = 0;
    int m_nMaxExtrusion = 0;
    std::unique_ptr<DragGesture> m_pEffectGesture;
    // The bar's edits as their updates last found them.
    std::map<UINT, CXTPUnitEdit*> m_edits;
};

#pragma once

#include "model/WrapOutline.h"
#include "model/text/glyphobjects/GlyphObjectSettings.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class DrawObject;
class GlyphObject;
class Selection;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QWidget;
class VCAttributesMgr;
class VUIUnitEdit;
class VUIUnitSpin;

// "Attached Object Properties": how an object placed in text sits in its
// story: detached, floating with the text, or inline as a character, with
// the inline alignment, offset and scale, the floating position, and the
// distances text keeps from it. The caller reads the result after OK.
class GlyphObjectPropertiesDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        Detach = 0,
        Float = 1,
        Inline = 2,
    };
    enum Position
    {
        PositionLeft = 0,
        PositionRight = 1,
        PositionIndent = 2,
    };

    // Lengths show in the unit (a VCUnit kind).
    GlyphObjectPropertiesDlg(QWidget* parent, int unit, bool allowDetach);
    ~GlyphObjectPropertiesDlg() override;

    // The dialog run on the attached object for the document; an OK that
    // keeps it in the text and changes something is one step on the
    // selection of its draw object, with the defaults stored first. True
    // after an OK that chose to detach the object, which is the caller's
    // to do.
    static bool EditAttachedObject(QWidget* parent, DornelDoc& document, GlyphObject& glyph, Selection& selection,
                                   bool allowDetach);

    void SetObject(const GlyphObjectSettings& settings, const DrawObject* object);
    void SetDefaultsStore(const VCAttributesMgr* store) { m_pDefaults = store; }
    // Saves the settings and the outline's defaults for its kind when the
    // user asked for them and the object stays in the text.
    void SaveDefaults(VCAttributesMgr& store) const;

    int GetMode() const { return m_nMode; }
    int GetPosition() const { return m_nPosition; }
    int GetIndent() const { return m_nIndent; }
    bool IsUseWhenPasting() const { return m_bUseWhenPasting; }
    bool IsWrapChanged() const { return m_bWrapChanged; }
    bool IsCropToWrap() const { return m_bCropToWrap; }
    const WrapOutline& GetWrapOutline() const { return m_outline; }
    GlyphObjectSettings GetSettings() const { return m_settings; }

    // Controls to fields, as every command and OK do; false when a field
    // holds no number.
    bool SaveControls();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void LoadControls();
    void RefreshStates();
    void OnModeChosen();
    VUIUnitEdit* AddEdit(UINT editId, UINT spinId, VUIUnitSpin*& spin);

    GlyphObjectSettings m_settings;
    WrapOutline m_outline;
    int m_nMode = Inline;
    int m_nPosition = PositionLeft;
    int m_nIndent = 0;
    bool m_bUseWhenPasting = false;
    bool m_bWrapChanged = false;
    bool m_bCropToWrap = false;
    bool m_bAllowDetach;
    int m_nUnit;
    const VCAttributesMgr* m_pDefaults = nullptr;

    QButtonGroup* m_pModes = nullptr;
    QButtonGroup* m_pAligns = nullptr;
    QButtonGroup* m_pPositions = nullptr;
    QLabel* m_pNote = nullptr;
    QCheckBox* m_pUseWhenPasting = nullptr;
    QWidget* m_pInlineGroup = nullptr;
    QWidget* m_pFloatGroup = nullptr;
    QWidget* m_pDistanceGroup = nullptr;
    VUIUnitEdit* m_pOffset = nullptr;
    QCheckBox* m_pScaleOn = nullptr;
    VUIUnitEdit* m_pScale = nullptr;
    VUIUnitSpin* m_pScaleSpin = nullptr;
    QLabel* m_pScaleLabel = nullptr;
    VUIUnitEdit* m_pIndent = nullptr;
    VUIUnitEdit* m_pDistances[4] = {}; // left, right, top, bottom
    // What loading showed: a length left as shown keeps its exact value,
    // not the one its rounded text reads back as.
    QString m_loadedDistances[4];
    QString m_loadedIndent;
};

#pragma once

#include <memory>
#include <vector>

#include <QDialog>

#include "platform/threed/Parameters.h"
#include "platform/ui/V3dAppletDialog.h"

class DrawObject;
class ThreeDObject;

// The Instant 3D dialog of the object-style editor: it refuses, with the
// reason, objects that cannot take the effect, then previews the first
// object with the parameters being edited. After OK the caller reads them.
class ThreeDDlg : public V3dApplet::Dialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        HELP_TOPIC = 69,
    };

    // The list needs one object at least for the preview; it stays the
    // caller's.
    ThreeDDlg(const std::vector<DrawObject*>& objects, int option, QWidget* parent = nullptr);
    ~ThreeDDlg() override;

    const V3dApplet::Parameters& GetEditedParameters() const { return m_parameters; }
    ThreeDObject* GetPreviewObject() const { return m_pPreview.get(); }

    // Lets the object-style editor's 3-D attribute open this dialog.
    static void InstallStyleEditor();

protected:
    BOOL OnInitDialog() override;
    void OnParametersChanged() override;
    V3dApplet::BaseEffects* GetPreviewEffects() override;
    int GetPreviewRenderer() const override;
    void OnHelp() override;

private:
    std::vector<DrawObject*> m_objects;
    V3dApplet::Parameters m_parameters;
    std::unique_ptr<ThreeDObject> m_pPreview;
};

/*
 * Checks a list of objects for the Instant 3D effect, then runs the shared 3D applet dialog on one
 * parameter set and one preview object. OnInitDialog fills both from the first object and gives
 * the base class the address of the parameters. OnParametersChanged passes edits on to the
 * preview, whose effects GetPreviewEffects hands back. Style editing takes the same path through
 * EditStyleSample.
 */
#include "dialogs/objects/ThreeDDlg.h"

#include <QApplication>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/ModelServices.h"
#include "model/shapes/CanTake3DEffect.h"
#include "model/shapes/ThreeDObject.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CWinApp.h"
#include "platform/threed/BaseEffects.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The help's context command for a topic number.
constexpr UINT kHelpContext = 1;

// Runs before the base class is constructed, so it reads its argument and not m_objects. An empty
// list, or a document that is no DornelDoc, gives 5.
int UnitsOf(const std::vector<DrawObject*>& objects)
{
    const auto* document = objects.empty() ? nullptr : dynamic_cast<DornelDoc*>(objects.front()->GetDocument());
    return document ? document->GetDefaultUnits() : 5;
}

// The result is written only after OK; otherwise it keeps what it held. The parameters are copied
// because the dialog is a local.
bool EditStyleSample(ThreeDObject& sample, std::unique_ptr<V3dApplet::Parameters>& result)
{
    ThreeDDlg dialog({&sample}, 0, QApplication::activeWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    result = std::make_unique<V3dApplet::Parameters>(dialog.GetEditedParameters());
    return true;
}

} // namespace

ThreeDDlg::ThreeDDlg(const std::vector<DrawObject*>& objects, int option, QWidget* parent)
    : V3dApplet::Dialog(UnitsOf(objects), true, option, parent), m_objects(objects),
      m_pPreview(std::make_unique<ThreeDObject>())
{
    setObjectName(QStringLiteral("ThreeDDlg"));
}

// Defined here, where ThreeDObject is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ThreeDDlg::~ThreeDDlg() = default;

void ThreeDDlg::InstallStyleEditor()
{
    ObStyleAtt_ThreeD::SetThreeDEditor(&EditStyleSample);
}

BOOL ThreeDDlg::OnInitDialog()
{
    if (m_objects.empty())
        return FALSE;
    for (DrawObject* object : m_objects) {
        CString refusal;
        if (!object || !CanTake3DEffect(*object, true, &refusal)) {
            MessageBoxService::ShowText(0, refusal, MB_OK | MB_ICONWARNING, this);
            return FALSE;
        }
    }
    DrawObject* first = m_objects.front();
    m_pPreview->SetParameters(m_parameters);
    DrawObject* content = first->GetContentObject() ? first->GetContentObject() : first;
    // The preview draws a copy: the sample stays as the caller gave it.
    if (DrawObject* copy = DrawObject::Duplicate(content)) {
        m_pPreview->AppendChild(copy);
        m_pPreview->UpdateEffects(copy, first->GetDocument());
    }
    // An object that is already 3D brings its own parameters, which replace the initial ones
    // before the base dialog is set up.
    if (auto* threeD = dynamic_cast<ThreeDObject*>(first)) {
        m_parameters = threeD->GetParameters();
        m_pPreview->SetParameters(m_parameters);
    }
    SetParameters(&m_parameters);
    if (!V3dApplet::Dialog::OnInitDialog())
        return FALSE;
    if (QWidget* control = findChild<QWidget*>(QString::number(IDC_RESET)))
        control->setEnabled(false);
    return TRUE;
}

void ThreeDDlg::OnParametersChanged()
{
    m_pPreview->SetParameters(m_parameters);
}

V3dApplet::BaseEffects* ThreeDDlg::GetPreviewEffects()
{
    return const_cast<V3dApplet::BaseEffects*>(&m_pPreview->GetEffects());
}

int ThreeDDlg::GetPreviewRenderer() const
{
    int renderer = 1;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Screen Renderer"), renderer);
    return renderer;
}

void ThreeDDlg::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(HELP_TOPIC, kHelpContext);
}

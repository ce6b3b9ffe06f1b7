/*
 * Lets the user pick or type a picture file and swaps it into the parameter's objects. Both ways
 * meet in Import(), which brings the file into the document's resources, records the path and has
 * ReplacePictures() exchange the objects and tell the owner.
 */
#include "wizard/CLogoParamImageElementDlg.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT kImportPicture = 3417;
constexpr UINT kFailedToLoad = 2381;

} // namespace

CLogoParamImageElementDlg::CLogoParamImageElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner,
                                                     DornelDoc* document, QWidget* parent)
    : CLogoParamElementDlg(param, owner, parent), m_pDocument(document)
{
    m_pEdit->setObjectName(QString::number(IDC_FILE));
    m_pBrowse = new QPushButton(tr("&..."), this);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    m_pBrowse->setFixedWidth(32);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pEdit, 1);
    row->addWidget(m_pBrowse);
    // The cast holds because the base constructor installs a QVBoxLayout; addLayout() belongs to
    // QBoxLayout, not to QLayout.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    if (auto* picture = dynamic_cast<PictureObject*>(param.GetFirstObject()))
        if (VorelGDI::DocResource* resource = picture->GetResource())
            m_pEdit->setText(resource->GetFileName().ToQString());
    // Starting from the shown name keeps a mere visit to the field from importing the file again.
    m_strImported = CString(m_pEdit->text());
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    // Enter and loss of focus both raise this signal, so after a successful import the comparison
    // stops a second one of the same path. An emptied field imports nothing and leaves the
    // pictures as they are.
    connect(m_pEdit, &QLineEdit::editingFinished, this, [this] {
        const CString typed(m_pEdit->text());
        if (!typed.IsEmpty() && typed != m_strImported)
            Import(typed, true);
    });
}

CLogoParamImageElementDlg::~CLogoParamImageElementDlg() = default;

void CLogoParamImageElementDlg::OnBrowse()
{
    emit WantsToBeSeen(this);
    VCFileDialog dialog(true);
    dialog.SetTitle(LoadResString(kImportPicture));
    if (dialog.DoModal() != IDOK)
        return;
    Import(dialog.GetPathName(), true);
}

bool CLogoParamImageElementDlg::Import(const CString& path, bool embed)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    // Without a document or filter manager this fails silently; the message below is for a file
    // that could not be imported.
    if (!m_pDocument || !filters)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> resource =
        filters->ImportResource(path, m_pDocument->GetResourceManager(), embed);
    if (!resource) {
        MessageBoxService::ShowText(
            kFailedToLoad, CString(FormatChecked(LoadResStringWithPlaceholders(kFailedToLoad), {path})),
            MB_OK | MB_ICONWARNING, this);
        return false;
    }
    m_pResource = resource.get();
    // Recorded only on success, together with the edit's text, so that a browsed path is not taken
    // as newly typed later.
    m_strImported = path;
    m_pEdit->setText(path.ToQString());
    ReplacePictures(resource.get());
    return true;
}

void CLogoParamImageElementDlg::ReplacePictures(VorelGDI::DocResource* resource)
{
    // Taken by reference, so that the assignment at the end of the loop updates the parameter's
    // own list and no deleted object stays in it.
    for (DrawObject*& object : m_param.GetObjects()) {
        DrawObject* replacement = object->ReplaceResource(resource);
        // Null or the object itself means there is nothing to swap. If the second of three objects
        // returns itself, the first and third are exchanged and it stays.
        if (!replacement || replacement == object)
            continue;
        // The new object goes in while the old one is still linked, because the old one marks the
        // place; unlinking must then come before the delete.
        object->InsertBefore(replacement);
        object->Unlink();
        delete object;
        object = replacement;
    }
    TellOwner();
}

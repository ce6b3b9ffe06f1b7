// The Resources page's commands: each change is one "Modify Resource"
// step, closed also when nothing changed.
#include <QTreeWidget>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/ResourceModifyCmd.h"
#include "dialogs/PictureImportDlg.h"
#include "dialogs/resources/ResizeImageDlg.h"
#include "dialogs/resources/ResourceManPageMain.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/CloneWithResource.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePlacementChange.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/ResizedClone.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Most message ids below do double duty: ShowText gets the id as its first argument and the string
// loaded from the same id as its text, so the two must stay paired. Some strings are format
// patterns and their placeholders must match the callers: IdsFilesOfKind takes an extension,
// IdsCreateLinksFailed an int count, IdsNotInNewLocation and IdsDifferentTime a base name and then
// an extension, IdsImportFailed a path.
constexpr UINT IdsModifyResource = 1656;
constexpr UINT IdsUpToDate = 5058;
constexpr UINT IdsChangedSinceEmbedded = 5059;
constexpr UINT IdsFilesOfKind = 5063;
constexpr UINT IdsBreakLinkMissing = 5066;
constexpr UINT IdsCreateLinkFailed = 5067;
constexpr UINT IdsCreateLinksFailed = 5068;
constexpr UINT IdsImportFailed = 5069;
constexpr UINT IdsUpdateMissing = 5070;
constexpr UINT IdsNotInNewLocation = 5072;
constexpr UINT IdsDifferentTime = 5073;
constexpr UINT IdsOriginalMissing = 5085;
constexpr UINT IdsPicture = 3950;
constexpr UINT IdsImportPicture = 3417;
constexpr UINT IdsResampleLinked = 5046;
constexpr int kResampleBest = 5;

// The three answers of the question about a missing source file.
constexpr int kSaveAndLink = IDYES;
constexpr int kSkipThis = IDNO;
// Cancel silences the question for the rest of the walk, while No gives up on one use only.
// MakeOneLinked relies on that difference.
constexpr int kSkipAll = IDCANCEL;

// The stamp starts at 0, so 0 comes back if the lookup leaves it untouched. OnRelink compares the
// result for equality with the resource's stored stamp.
qint64 FileStamp(const CString& path)
{
    qint64 stamp = 0;
    VCFileName::GetModificationTime(path, stamp);
    return stamp;
}

// The file's name without its extension.
CString BaseName(const CString& title)
{
    // For "photo.jpg" the extension is "jpg", so 9 - 3 - 1 = 5 characters remain, "photo"; the
    // extra 1 drops the dot. Without an extension there is no dot to drop and the title is
    // returned whole.
    const CString extension = VCFileName::GetExtension(title);
    return extension.IsEmpty() ? title : CString(title.ToQString().left(title.GetLength() - extension.GetLength() - 1));
}

} // namespace

void ResourceManPageMain::OnLocate()
{
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    if (links.empty() || !m_pNavigator)
        return;
    // Only the first chosen use is shown, however many rows are selected.
    ResourceLink* link = links.front();
    m_pNavigator->SetZoomToText(true);
    // A use placed in text is reached through its glyph's position in the story, any other use
    // through its object. The cast gives null both for a null placeholder and for one of another
    // kind, so those fall through to the object.
    if (auto* glyph = dynamic_cast<GlyphObject*>(link->PlaceHolder))
        m_pNavigator->GoToPos(glyph->GetLogPos());
    else if (link->Object)
        m_pNavigator->ShowObject(link->Object);
}

// Swaps the object rather than editing it: a clone carrying the new resource goes in beside the
// old object, then the old one is deleted, both in the caller's transaction. Does nothing on a
// null link, object, resource or document, so callers may pass on a resource that failed to be
// made.
void ResourceManPageMain::ReplaceOne(ResourceLink* link, VorelGDI::DocResource* resource,
                                     CmdTransaction& transaction)
{
    DrawObject* old = link ? link->Object : nullptr;
    if (!old || !resource || !m_pDocument)
        return;
    DrawObject* replacement = CloneWithResource(*old, resource);
    // An object that cannot show the resource keeps its own.
    if (!replacement)
        return;
    // DeleteCmd works on a selection, so one holding just the old object is built for it; the
    // user's own selection is not used.
    Selection selection(m_pDocument, old);
    // The insertion must come before the deletion, because the old object is the target that fixes
    // where the clone goes.
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(replacement, old, InsertObject::AfterTarget, false)));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(false)), &selection);
    // The link still names the deleted object at this point. Later steps of the same walk and the
    // list read the object and resource from the link, so both are moved to the replacement.
    m_pVisitor->SetLinkObject(link, replacement);
    m_pVisitor->SetLinkResource(link, resource);
}

void ResourceManPageMain::ReplaceResource(ResourceLink* link, VorelGDI::DocResource* resource,
                                          CmdTransaction& transaction)
{
    if (!link)
        return;
    // Commands call this with the page already busy. The scope restores the earlier value instead
    // of clearing the flag, so the page stays deaf until the outermost scope ends.
    BusyScope busy(*this);
    if (m_bListOnce) {
        // The old resource is remembered first because ReplaceOne gives the link a new one;
        // comparing with link->Resource later would no longer match the other uses. For example,
        // with a picture used twice on page 1 and once on page 3, and page 1 chosen, two uses are
        // collected and replaced and the third keeps its picture.
        const VorelGDI::DocResource* old = link->Resource;
        std::vector<ResourceLink*> sharing;
        for (const auto& each : m_pVisitor->GetLinks())
            if (each && each->Resource == old && PassesPageFilter(*each))
                sharing.push_back(each.get());
        for (ResourceLink* each : sharing)
            ReplaceOne(each, resource, transaction);
    } else {
        ReplaceOne(link, resource, transaction);
    }
}

// Decides first what file the link will point at, asking the user where the source has changed or
// is gone, and only then touches the document. skipAll is shared across the whole walk: once set
// here, later uses with a missing source are given up without a question.
bool ResourceManPageMain::MakeOneLinked(ResourceLink& link, CmdTransaction& transaction, bool& skipAll)
{
    VorelGDI::DocResource* resource = link.Resource;
    if (!resource || !link.Object)
        return false;
    enum class Choice { Link, SaveAndLink, Cancel };
    Choice choice = Choice::Link;
    // The source file of an embedded picture is what a link would point at.
    const ResourcePlacementChange::Source source = ResourcePlacementChange::GetSource(*resource);
    // An unchanged source needs no question: the choice stays Link and the target is the
    // resource's own file name.
    if (source != ResourcePlacementChange::Source::Missing) {
        if (source == ResourcePlacementChange::Source::Changed) {
            const int answer = MessageBoxService::ShowButtons(
                IdsChangedSinceEmbedded, LoadResString(IdsChangedSinceEmbedded), MB_ICONQUESTION,
                {IDYES, IDNO, IDCANCEL}, QString(), this);
            // Yes links to the file as it now is, No saves the held data to a new file and links
            // to that. In the question about a missing source below, it is Yes that saves.
            choice = answer == IDYES ? Choice::Link : (answer == IDNO ? Choice::SaveAndLink : Choice::Cancel);
        }
    } else if (skipAll) {
        choice = Choice::Cancel;
    } else {
        const int answer = MessageBoxService::ShowText(IdsOriginalMissing, LoadResString(IdsOriginalMissing),
                                                       MB_ICONQUESTION | MB_YESNOCANCEL, this);
        if (answer == kSaveAndLink)
            choice = Choice::SaveAndLink;
        else {
            choice = Choice::Cancel;
            // Only Cancel sets the flag. No gives up on this use and leaves the question open for
            // the next one.
            if (answer == kSkipAll)
                skipAll = true;
        }
    }
    // This target stands for a plain Link. Saving replaces it below, but only once the copy has
    // succeeded, so a link is not made to a file that was never written; a cancelled dialog or
    // failed copy turns the choice into Cancel.
    CString target = resource->GetFileName();
    if (choice == Choice::SaveAndLink) {
        const CString extension = resource->GetPreferredFileExtension();
        CString proposed, description;
        proposed.Format(u"%s.%s", LoadResString(IdsPicture), extension);
        description.Format(LoadResString(IdsFilesOfKind), extension);
        VCFileDialog dialog(false, extension, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        dialog.AddFilter(description, CString(u"*.") + extension);
        if (dialog.DoModal() == IDOK && !dialog.GetPathName().IsEmpty() &&
            resource->CopyResourceTo(dialog.GetPathName()))
            target = dialog.GetPathName();
        else
            choice = Choice::Cancel;
    }
    if (choice == Choice::Cancel) {
        // With skipAll set the single message is held back, since OnMakeLinked reports the total
        // once at the end.
        if (!skipAll)
            MessageBoxService::ShowText(IdsCreateLinkFailed, LoadResString(IdsCreateLinkFailed),
                                        MB_ICONWARNING | MB_OK, this);
        return false;
    }
    ResourceManager* resources = m_pDocument->GetResourceManager();
    Kernel::CPtr<VorelGDI::DocResource> linked =
        resources ? ResourcePlacementChange::MakeLinked(*resources, *resource, target) : nullptr;
    if (!linked)
        return false;
    // Here the command is given the existing object together with its old and new resource, so
    // unlike ReplaceOne the object is not swapped and only the link's resource needs updating
    // afterwards.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ResourceModifyCmd(*m_pDocument, *link.Object, resource, linked.get(), link.PlaceHolder)));
    m_pVisitor->SetLinkResource(&link, linked.get());
    return true;
}

void ResourceManPageMain::OnMakeLinked()
{
    if (!m_pDocument)
        return;
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    int failures = 0;
    bool skipAll = false;
    {
        // The scope is declared before the transaction so that it is destroyed after it: the page
        // still ignores hints while the step closes. The inner braces end both before the summary
        // and the refresh.
        BusyScope busy(*this);
        CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyResource));
        for (ResourceLink* link : links)
            if (!MakeOneLinked(*link, transaction, skipAll))
                ++failures;
    }
    // The count covers every failure of the walk, not just the skipped ones. With three missing
    // sources and Cancel at the first question, the first use fails, the other two fail unasked,
    // and the text is given 3.
    if (skipAll) {
        CString text;
        text.Format(LoadResString(IdsCreateLinksFailed), failures);
        MessageBoxService::ShowText(IdsCreateLinksFailed, text, MB_OK, this);
    }
    Refresh(true);
}

void ResourceManPageMain::ForEachChosenInOneStep(
    const std::function<void(ResourceLink& link, CmdTransaction& transaction)>& each)
{
    if (!m_pDocument)
        return;
    // The links are copied out before anything changes, so the walk does not depend on the list's
    // selection while objects are being replaced.
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    BusyScope busy(*this);
    CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyResource));
    for (ResourceLink* link : links)
        each(*link, transaction);
}

// A use whose embedded copy cannot be made gets a message and keeps its link, and the walk goes on
// with the next one.
void ResourceManPageMain::OnEmbed()
{
    ForEachChosenInOneStep([this](ResourceLink& link, CmdTransaction& transaction) {
        VorelGDI::DocResource* resource = link.Resource;
        if (Kernel::CPtr<VorelGDI::DocResource> embedded =
                resource ? ResourcePlacementChange::MakeEmbedded(*m_pDocument->GetResourceManager(), *resource) : nullptr) {
            // The CPtr keeps the new resource alive for the whole call, which takes only a raw
            // pointer.
            ReplaceResource(&link, embedded.get(), transaction);
            return;
        }
        MessageBoxService::ShowText(IdsBreakLinkMissing, LoadResString(IdsBreakLinkMissing), MB_ICONWARNING | MB_OK,
                                    this);
    });
    Refresh(true);
}

void ResourceManPageMain::OnUpdate()
{
    ForEachChosenInOneStep([this](ResourceLink& link, CmdTransaction& transaction) {
        VorelGDI::DocResource* resource = link.Resource;
        if (!resource)
            return;
        const ResourcePlacementChange::Source source = ResourcePlacementChange::GetSource(*resource);
        if (source == ResourcePlacementChange::Source::Missing) {
            MessageBoxService::ShowText(IdsUpdateMissing, LoadResString(IdsUpdateMissing), MB_OK, this);
            return;
        }
        // Only an unchanged source is asked about, as reloading it would normally bring nothing
        // new. A changed one is updated without a question.
        if (source == ResourcePlacementChange::Source::Unchanged &&
            MessageBoxService::ShowText(IdsUpToDate, LoadResString(IdsUpToDate), MB_ICONQUESTION | MB_YESNO, this) !=
                IDYES)
            return;
        if (Kernel::CPtr<VorelGDI::DocResource> fresh =
                ResourcePlacementChange::MakeUpdated(*m_pDocument->GetResourceManager(), *resource))
            ReplaceResource(&link, fresh.get(), transaction);
    });
    Recollect();
}

// The raster choice reaches the import through a setting of the shared filter manager, not through
// an argument. It is therefore set just before the import and put back right after, so that other
// imports keep the setting they had.
Kernel::CPtr<VorelGDI::DocResource> ResourceManPageMain::ImportFile(const CString& path, bool embed, bool raster)
{
    ResourceManager* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    if (!resources)
        return nullptr;
    VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    const bool wasRaster = filters && filters->GetImportMetafilesAsBitmaps();
    if (filters)
        filters->SetImportMetafilesAsBitmaps(raster);
    const CRuntimeClass* cls = RUNTIME_CLASS(VorelGDI::BitmapResource);
    Kernel::CPtr<VorelGDI::DocResource> made = resources->FindOrImportResource(path, embed, cls);
    if (filters)
        filters->SetImportMetafilesAsBitmaps(wasRaster);
    return made;
}

void ResourceManPageMain::OnRelink()
{
    if (!m_pDocument || GetSelectedLinks().empty())
        return;
    // The folder is asked for once, before the transaction opens, so cancelling here leaves no
    // undo step behind.
    CString folder;
    if (!VUIBrowseForFolder::Browse(CString(), 0, CString(), folder, this) || folder.IsEmpty())
        return;
    ForEachChosenInOneStep([&](ResourceLink& link, CmdTransaction& transaction) {
        VorelGDI::DocResource* resource = link.Resource;
        if (!resource)
            return;
        // The title keeps its extension, so the same file name is looked for in the new folder: a
        // resource from "photo.jpg" is matched only by a "photo.jpg" there. Base and extension are
        // split only for the messages.
        const CString title = VCFileName::GetFileTitle(resource->GetFileName());
        const CString base = BaseName(title), extension = VCFileName::GetExtension(title);
        const CString moved = VCFileName::BuildFileName(folder, title);
        CString text;
        if (!VCFileName::Exists(moved)) {
            text.Format(LoadResString(IdsNotInNewLocation), base, extension);
            MessageBoxService::ShowText(IdsNotInNewLocation, text, MB_OK, this);
            return;
        }
        // Any difference in time raises the question, whether the file found is older or newer
        // than the one held.
        if (FileStamp(moved) != resource->GetTimeStamp()) {
            text.Format(LoadResString(IdsDifferentTime), base, extension);
            if (MessageBoxService::ShowText(IdsDifferentTime, text, MB_YESNO, this) != IDYES)
                return;
        }
        // The new resource takes over the old one's placement: an embedded use is embedded again
        // and a linked one stays linked.
        Kernel::CPtr<VorelGDI::DocResource> imported =
            ImportFile(moved, resource->IsEmbedded(), resource->GetType() == 0);
        if (imported) {
            ReplaceResource(&link, imported.get(), transaction);
        } else {
            text.Format(LoadResString(IdsImportFailed), moved);
            MessageBoxService::ShowText(IdsImportFailed, text, MB_OK, this);
        }
    });
    Recollect();
}

void ResourceManPageMain::OnExport()
{
    // Each resource is offered under its own name and written as it is
    // held: the file that was embedded or linked.
    for (ResourceLink* link : GetSelectedLinks()) {
        VorelGDI::DocResource* resource = link->Resource;
        if (!resource)
            continue;
        const CString extension = resource->GetPreferredFileExtension();
        VCFileDialog dialog(false, extension, VCFileName::GetFileTitle(resource->GetFileName()),
                            OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        CString description;
        description.Format(LoadResString(IdsFilesOfKind), extension);
        dialog.AddFilter(description, CString(u"*.") + extension);
        if (dialog.DoModal() == IDOK && !dialog.GetPathName().IsEmpty())
            resource->CopyResourceTo(dialog.GetPathName());
    }
}

// The dialog starts from the file of the first chosen use. Null means nothing was chosen,
// cancelled or failed to import, and the callers then change nothing.
Kernel::CPtr<VorelGDI::DocResource> ResourceManPageMain::ChooseReplacement(int option)
{
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    if (links.empty() || !links.front()->Resource)
        return nullptr;
    PictureImportDlg dialog(true, CString(), links.front()->Resource->GetFileName(), 4100, true, DWORD(option),
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IdsImportPicture));
    if (dialog.DoModal() != IDOK)
        return nullptr;
    std::vector<CString> paths;
    dialog.GetPathNames(paths);
    if (paths.empty())
        return nullptr;
    // Only the first path is used, even if the dialog returns several.
    return ImportFile(paths.front(), dialog.GetEmbed(), dialog.GetPlaceAsRaster());
}

void ResourceManPageMain::OnReplace()
{
    if (!m_pDocument || GetSelectedLinks().empty())
        return;
    {
        BusyScope busy(*this);
        CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyResource));
        // The dialog runs once and its one resource goes to every selected use. The selection is
        // read after the dialog has closed.
        if (Kernel::CPtr<VorelGDI::DocResource> chosen = ChooseReplacement(2))
            for (ResourceLink* link : GetSelectedLinks())
                ReplaceResource(link, chosen.get(), transaction);
    }
    Refresh(false);
}

void ResourceManPageMain::OnPathLink()
{
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    if (!m_pDocument || links.empty())
        return;
    {
        BusyScope busy(*this);
        CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyResource));
        // Unlike OnReplace, this gives the new file to the first selected use alone, though in
        // list-once mode ReplaceResource still extends it to the uses sharing that resource.
        if (Kernel::CPtr<VorelGDI::DocResource> chosen = ChooseReplacement(6))
            ReplaceResource(links.front(), chosen.get(), transaction);
    }
    RefillSelectedCells();
}

void ResourceManPageMain::OnConvertLink()
{
    // Converting a bitmap's format or colours needs the filter manager's
    // conversion dialog, which the program does not have yet.
}

void ResourceManPageMain::OnSizeLink()
{
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    if (!m_pDocument || links.size() != 1)
        return;
    ResourceLink* link = links.front();
    auto* resource = dynamic_cast<VorelGDI::BitmapResource*>(link->Resource);
    // Both the object and its resource must be bitmaps, as the resampling below works on pixels.
    if (!dynamic_cast<BitmapObject*>(link->Object) || !resource)
        return;
    {
        BusyScope busy(*this);
        CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyResource));
        // The returns from here on leave through the scope, which closes the transaction and
        // restores the busy flag. They also skip the refill of the cells, as nothing has changed
        // by then.
        Kernel::CPtr<VorelGDI::CBitmap> bitmap = resource->GetBitmap(true);
        if (!bitmap)
            return;
        ResizeImageDlg dialog(bitmap->GetWidth(), bitmap->GetHeight(), this);
        if (dialog.DoModal() != IDOK ||
            (dialog.GetWidth() == bitmap->GetWidth() && dialog.GetHeight() == bitmap->GetHeight()))
            return;
        // A linked picture needs the user's consent first; an embedded one is resampled without a
        // question.
        if (!resource->IsEmbedded() &&
            MessageBoxService::ShowText(IdsResampleLinked, LoadResString(IdsResampleLinked),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
            return;
        Kernel::CPtr<VorelGDI::CBitmap> resized =
            VorelGDI::CreateResizedClone(*bitmap, dialog.GetWidth(), dialog.GetHeight(), kResampleBest);
        if (!resized)
            return;
        Kernel::CPtr<VorelGDI::BitmapResource> fresh =
            ResourcePlacementChange::MakeResampled(*m_pDocument->GetResourceManager(), *resource, resized);
        // If no resampled resource was made, the null passes through to ReplaceOne, which leaves
        // the object alone.
        ReplaceResource(link, fresh.get(), transaction);
    }
    RefillSelectedCells();
}

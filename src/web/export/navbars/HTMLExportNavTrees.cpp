// The navigation trees script bars read: the site's tree file and the
// files of custom trees, and the link members of each entry.
#include "web/export/HTMLExport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/links/ScriptText.h"
#include "model/links/ScriptUrl.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/SiteNavigation.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/navbars/NavTreeScriptPlace.h"
#include "web/export/navbars/NavTreeScriptWriter.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"

namespace {
constexpr const char16_t* kGlobalVariable = u"global_navtree";
constexpr const char16_t* kDefaultTreeFile = u"defaultnavtree.js";

bool SameFileText(const CString& path, const CString& text)
{
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) && file.readAll() == text.ToQString().toUtf8();
}

bool WriteTextFile(const CString& path, const CString& text)
{
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    return AtomicReplace::Write(path.ToQString(), text.ToQString().toUtf8());
}
} // namespace

void HTMLExport::AddNavigationLinkParams(const Hyperlink& link, NameValueList& params)
{
    CString href;
    CString target;
    CString attributes;
    ResolveHyperlink(&link, href, target, attributes, nullptr, false, false);
    // A script address from an opened or pasted document would run when the
    // entry is followed: as in the page's own links it becomes "#", with
    // the same warning.
    if (IsScriptUrl(href))
        href = EscapeUrlAttribute(href);
    if (link.GetType() == Hyperlink::Anchor)
        params.AppendValue(CString(u"bIsAnchor"), CString(u"true"));
    if (!target.IsEmpty())
        params.AppendValue(CString(u"bOverrideNavBarTarget"), CString(u"true"));
    params.AppendValue(CString(u"sUrl"), JsQuote(href));
    if (!target.IsEmpty())
        params.AppendValue(CString(u"sTarget"), JsQuote(target));
}

CString HTMLExport::WriteNavTreeFromSiteRoot(const CString& variable, const HyperlinkTree* first)
{
    // The page being written is put back however the writing ends.
    struct RestorePage
    {
        HTMLExport& exporter;
        CString path;
        int index;
        ~RestorePage()
        {
            exporter.m_Paths[PathPage] = path;
            exporter.m_nCurrentPageIndex = index;
        }
    } restore{*this, m_Paths[PathPage], m_nCurrentPageIndex};
    m_Paths[PathPage] = CString();
    m_nCurrentPageIndex = -1;
    return NavTreeScriptWriter(*this).WriteNavTree(variable, first, false);
}

HTMLExport& HTMLExport::NavTreeOwner()
{
    HTMLExport* owner = this;
    while (owner->m_pParent)
        owner = const_cast<HTMLExport*>(owner->m_pParent);
    return *owner;
}

void HTMLExport::WriteNavTreeScript()
{
    if (!m_pDocument)
        return;
    HTMLExport& owner = NavTreeOwner();
    const std::lock_guard<std::mutex> guard(owner.m_NavTreeLock);
    const GeneratedObjectUpdateMgr* manager = m_pDocument->GetGeneratedObjectUpdateMgr();
    const int count = manager ? manager->GetSiteCount() : 0;
    CString path;
    if (!GetOutputPath(m_pDocument->GetGlobalNavTreeFileName(), path))
        return;
    // Written once while the site is unchanged, and again after a change.
    if (count == owner.m_nNavTreeStamp && VCFileName::Exists(path))
        return;
    if (m_nMode == ModeNavBarPreview) {
        const CString preview = GetNavBarTypesFolder() + kDefaultTreeFile;
        QFile::remove(path.ToQString());
        if (VCFileName::Exists(preview) && QFile::copy(preview.ToQString(), path.ToQString())) {
            owner.m_nNavTreeStamp = count;
            return;
        }
    }
    // With the anchors in navigation: the anchor bars and the bars that
    // list anchors pick them from the same file.
    HyperlinkTree* home = nullptr;
    HyperlinkTree* current = nullptr;
    std::unique_ptr<HyperlinkTree> tree(BuildNavLinkTree(m_pDocument, true, nullptr, home, current, true, true));
    const CString text = WriteNavTreeFromSiteRoot(CString(kGlobalVariable), tree.get());
    // A later export of an unchanged site leaves the file as it was, so a
    // publish that compares times or contents sends it once; what the
    // export's settings change still reaches it.
    if (SameFileText(path, text) || WriteTextFile(path, text)) {
        AddWrittenFile(path);
        owner.m_nNavTreeStamp = count;
    }
}

bool HTMLExport::WriteNavBarTreeFile(NavTreeDocAsset* asset, CString& variable, WebEditCommand* command)
{
    variable = CString();
    const NavTree* tree = asset ? asset->GetNavTree() : nullptr;
    if (!tree || !tree->GetTree())
        return false;
    HTMLExport& owner = NavTreeOwner();
    const std::lock_guard<std::mutex> guard(owner.m_NavTreeLock);
    if (const auto written = owner.m_NavTreeFiles.find(asset); written != owner.m_NavTreeFiles.end()) {
        variable = written->second.second;
        WriteScriptLink(written->second.first);
        return true;
    }
    variable = NavTreeScriptPlace::VariableOf(*tree);
    const CString text = WriteNavTreeFromSiteRoot(variable, tree->GetTree());
    // Equal trees share one file; a tree that would take another's file
    // name is written under a new one.
    const NavTreeScriptPlace place = NavTreeScriptPlace::Of(m_pDocument, *tree);
    const CString& folder = place.folder;
    const CString& requested = place.fileName;
    CString fileName = requested;
    CString webPath;
    for (int n = 1;; ++n) {
        webPath = folder + fileName;
        CString path;
        if (!GetOutputPath(webPath, path))
            return false;
        const auto found = owner.m_WrittenNavTreeTexts.find(webPath);
        const bool writtenNow = found != owner.m_WrittenNavTreeTexts.end();
        if (writtenNow && found->second == text)
            break;
        if (!writtenNow) {
            if (!WriteTextFile(path, text))
                return false;
            owner.m_WrittenNavTreeTexts[webPath] = text;
            AddWrittenFile(path);
            if (fileName != requested)
                GetWarnings().AddRenamed(requested, path, command ? command->Clone() : nullptr);
            break;
        }
        fileName = CString(QFileInfo(requested.ToQString()).completeBaseName() + QString::number(n) +
                           QStringLiteral(".js"));
    }
    owner.m_NavTreeFiles[asset] = {webPath, variable};
    WriteScriptLink(webPath);
    return true;
}

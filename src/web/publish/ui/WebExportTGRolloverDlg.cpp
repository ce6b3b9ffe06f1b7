/*
 * Edits one of the two pictures of a rollover theme graphic, with m_nState choosing both the
 * record read and the path of writing. State 0 goes through Apply into the record the sheet passes
 * in. State 1 skips Apply, and Finish replaces the object's separate Over record with a command of
 * its own.
 */
#include "web/publish/ui/WebExportTGRolloverDlg.h"

#include <algorithm>
#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "web/publish/ui/WebObjectPropSheet.h"

WebExportTGRolloverDlg::WebExportTGRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document,
                                               ThemeGraphicObjectRollover* object, int state)
    : WebExportImageDlg(IDD_IMAGE, sheet, document, object,
                        std::clamp(state, 0, 1) == 0 ? WebObjectPropSheet::ThemeNormalKind
                                                     : WebObjectPropSheet::ThemeOverKind,
                        nullptr),
      m_pRollover(object), m_nState(std::clamp(state, 0, 1))
{
    // The base got null for its settings because the record depends on the clamped state; it is
    // looked up and read here instead. Without an object the page reads null settings.
    const WebExportInfo* settings = !object ? nullptr
                                    : m_nState == 0 ? object->GetWebExportInfo(false)
                                                    : object->GetOverWebExportInfo(false);
    ReadSettings(settings);
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = LoadResString(m_nState == 0 ? IDS_NORMAL : IDS_OVER);
    m_strExplanation = LoadResString(m_nState == 0 ? IDS_NORMAL_TEXT : IDS_OVER_TEXT);
}

WebExportTGRolloverDlg::~WebExportTGRolloverDlg() = default;

CString WebExportTGRolloverDlg::DefaultFileName() const
{
    // A path that already names a file is kept. An empty one, or one ending in a slash, names only
    // a folder and still needs a file name.
    const QString current = m_Values.path.ToQString();
    if (!current.isEmpty() && !current.endsWith(u'/'))
        return m_Values.path;
    // Both states would otherwise be offered the same file.
    QString name = WebExportImageDlg::DefaultFileName().ToQString();
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString suffix = m_nState == 0 ? QStringLiteral("_normal") : QStringLiteral("_over");
    // The suffix goes before the extension: "images/pic.gif" becomes "images/pic_over.gif". A dot
    // before the last slash belongs to a folder, so "a.b/pic" becomes "a.b/pic_over".
    if (dot > slash)
        name.insert(dot, suffix);
    else
        name += suffix;
    return CString(name);
}

void WebExportTGRolloverDlg::Apply(WebExportInfo& settings, bool& changed)
{
    if (m_nState == 0)
        WebExportImageDlg::Apply(settings, changed);
}

void WebExportTGRolloverDlg::Finish(CmdTransaction& transaction)
{
    if (m_nState != 1 || !m_pRollover || !IsInitialised() || !IsPageChanged())
        return;
    // Asked for with true here, where the constructor passed false. The answer may still be null,
    // and then nothing is written.
    WebExportInfo* target = m_pRollover->GetOverWebExportInfo(true);
    if (!target)
        return;
    auto replacement = std::make_unique<WebExportInfo>(*target);
    bool changed = false;
    WebExportImageDlg::Apply(*replacement, changed);
    // The command takes over the copy through release; an unchanged copy is freed with the
    // unique_ptr.
    if (changed)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*target, replacement.release())));
}

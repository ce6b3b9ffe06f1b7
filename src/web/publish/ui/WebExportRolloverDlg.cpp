/*
 * Edits the image settings of one rollover state, and decides where they are written by whether
 * m_pTarget is set. Without a target, Apply writes into the caller's record. With one, Apply does
 * nothing and Finish later replaces the target through a document command in the sheet's
 * transaction. The pop-up variant changes only the state range and the texts.
 */
#include "web/publish/ui/WebExportRolloverDlg.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/WebObjectPropSheet.h"

namespace {
struct StateTexts
{
    UINT title;
    UINT explanation;
};
// Indexed by state, so the constructors' clamping to 0 to 3, or 0 to 1 for pop-ups, has to match
// the lengths of these tables.
constexpr StateTexts kRolloverStates[] = {{5111, 6203}, {5112, 6204}, {5109, 6201}, {5110, 6202}};
constexpr StateTexts kPopupStates[] = {{5111, 6199}, {5112, 6200}};
} // namespace

WebExportRolloverDlg::WebExportRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                                           int state, const WebExportInfo& settings, WebExportInfo* target,
                                           const CString& fileName)
    : WebExportPictureDlg(sheet, document, object, WebObjectPropSheet::NormalStateKind + std::clamp(state, 0, 3),
                          &settings),
      m_nState(std::clamp(state, 0, 3)), m_pTarget(target), m_strFileName(fileName)
{
    CString name;
    if (!fileName.IsEmpty())
        name = MakeWebFileName(WebFileNamingOptions(document), fileName);
    // With no usable file name the page shows a numbered default, counted from 1: state 0 gives
    // number 1.
    if (name.IsEmpty())
        name.Format(LoadResString(IDS_DEFAULT_NAME), m_nState + 1);
    SetOriginalName(name, false);
    ReadSettings(&settings);
    SetStateTexts(kRolloverStates[m_nState].title, kRolloverStates[m_nState].explanation);
}

WebExportRolloverDlg::~WebExportRolloverDlg() = default;

void WebExportRolloverDlg::SetStateTexts(UINT title, UINT explanation)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = LoadResString(title);
    m_strExplanation = LoadResString(explanation);
}

int WebExportRolloverDlg::OriginalFormat() const
{
    // Goes by the file name as passed in, not by the web name shown on the page, which may be the
    // numbered default.
    return FormatOfName(m_strFileName);
}

void WebExportRolloverDlg::Apply(WebExportInfo& settings, bool& changed)
{
    // In the full sheet the object's own record is not this page's.
    if (!m_pTarget)
        WebExportPictureDlg::Apply(settings, changed);
}

void WebExportRolloverDlg::Finish(CmdTransaction& transaction)
{
    if (!m_pTarget || !IsInitialised() || !IsPageChanged())
        return;
    // The page writes into a copy, so the live record stays as it is until the command runs. If
    // nothing changed, the copy is simply freed.
    auto replacement = std::make_unique<WebExportInfo>(*m_pTarget);
    bool changed = false;
    // The base version is named because this class's own Apply does nothing when there is a
    // target.
    WebExportPictureDlg::Apply(*replacement, changed);
    if (changed)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*m_pTarget, replacement.release())));
}

WebExportPopupRolloverDlg::WebExportPopupRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document,
                                                     DrawObject* object, int state, const WebExportInfo& settings,
                                                     WebExportInfo* target, const CString& fileName)
    : WebExportRolloverDlg(sheet, document, object, std::clamp(state, 0, 1), settings, target, fileName)
{
    // The base constructor has already set the ordinary rollover texts; these replace them.
    const int popupState = std::clamp(state, 0, 1);
    SetStateTexts(kPopupStates[popupState].title, kPopupStates[popupState].explanation);
}

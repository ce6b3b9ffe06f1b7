/*
 * Keeps one modeless sheet whose document, view and active page live in file-level variables, so
 * they outlast the window and seed the next sheet. GetInstance builds the object and its pages,
 * but the window is made on the first Show, after the settings have been read from the user's
 * registry. SetDocument rebinds both pages when the document or view changes. Closing goes through
 * OnSheetClosing, which saves the settings, unbinds the pages and schedules the deletion.
 */
#include "dialogs/resources/ResourceManSheet.h"

#include <QPushButton>

#include "dialogs/resources/ResourceManPageFonts.h"
#include "dialogs/resources/ResourceManPageMain.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/RegistryPropertyTree.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/DialogResults.h"

namespace {

ResourceManSheet* g_pInstance = nullptr;
VUIPropSheet::ActivePageMemory g_Memory;
// The document and view the last sheet was bound to.
DornelDoc* g_pDocument = nullptr;
CView* g_pView = nullptr;

constexpr const char16_t* kNode = u"ResourceManager";

} // namespace

ResourceManSheet* ResourceManSheet::GetInstance(bool create)
{
    if (!g_pInstance && create)
        g_pInstance = new ResourceManSheet;
    return g_pInstance;
}

void ResourceManSheet::CloseInstance()
{
    if (g_pInstance)
        g_pInstance->reject();
}

void ResourceManSheet::ResetRemembered()
{
    g_Memory = {};
    g_pDocument = nullptr;
    g_pView = nullptr;
}

ResourceManSheet::ResourceManSheet() : VUIPropSheet(IdsCaption, nullptr, 0)
{
    // OnSheetClosing deletes the sheet through deleteLater, so Qt must not delete it on close as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    HideButtons(true, true, false);
    SetHelpId(0);
    m_pMain = new ResourceManPageMain(g_pDocument, g_pView);
    m_pFonts = new ResourceManPageFonts(g_pDocument, g_pView);
    AddPage(m_pMain);
    AddPage(m_pFonts);
    RememberActivePage(&g_Memory);
}

ResourceManSheet::~ResourceManSheet()
{
    // A newer sheet may already be registered when a deferred deletion gets here, so the pointer
    // is cleared only if it still names this one.
    if (g_pInstance == this)
        g_pInstance = nullptr;
    delete m_pFonts;
    delete m_pMain;
}

void ResourceManSheet::SetDocument(DornelDoc* document, CView* view, bool show, int page)
{
    // OnSheetClosing unbinds the pages but leaves the globals set, so the page's own document is
    // compared too; the globals alone would look unchanged.
    if (document != g_pDocument || view != g_pView || m_pMain->GetDocument() != document) {
        g_pDocument = document;
        g_pView = view;
        m_pMain->SetDocument(document, view);
        m_pFonts->SetDocument(document, view);
    }
    if (show)
        Show(page);
}

bool ResourceManSheet::Show(int page)
{
    if (!m_bCreated) {
        LoadSettings();
        // LoadSettings has just put the stored page into g_Memory, so a requested page has to be
        // applied after it; -1 keeps the stored one.
        if (page >= 0)
            g_Memory.m_nActivePage = page;
        if (!InitDialog())
            return false;
        if (QPushButton* close = GetButton(IDCANCEL))
            close->setText(LoadResString(IdsClose).ToQString());
        setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
        m_bCreated = true;
    }
    // The index can come from the registry, so it is checked against the pages there are: -1 or an
    // index past the last page selects nothing here.
    if (g_Memory.m_nActivePage >= 0 && g_Memory.m_nActivePage < GetPageCount())
        SetActivePage(g_Memory.m_nActivePage);
    show();
    raise();
    activateWindow();
    return true;
}

void ResourceManSheet::OnDocumentClosed(DornelDoc* document)
{
    if (document == g_pDocument)
        SetDocument(nullptr, nullptr, false);
}

void ResourceManSheet::LoadSettings()
{
    const VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    VCClassPropertySession session(nullptr, false, true);
    VCClassProperty* root = session.GetRoot();
    if (!LoadPropertiesFromReg(*registry, CString(kNode), *root))
        return;
    IClassProperty* node = root->FindChild(kNode);
    if (!node)
        return;
    ReadIntProperty(node, u"ActivePage", g_Memory.m_nActivePage, -1);
    RECT placement{};
    // RECT ends one past its last pixel while a QRect corner lies inside, hence the minus 1: left
    // 100 and right 500 give a width of 400, and SaveSettings writes 100 + 400 = 500 back.
    if (ReadRectProperty(node, u"Dimensions", placement, RECT{}))
        g_Memory.m_rcPlacement = QRect(QPoint(placement.left, placement.top),
                                       QPoint(placement.right - 1, placement.bottom - 1));
    m_pMain->LoadSettings(node->FindChild(u"Resources"));
}

void ResourceManSheet::SaveSettings() const
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    VCClassPropertySession session(nullptr, true);
    VCClassProperty* root = session.GetRoot();
    IClassProperty* node = root->AddChild(kNode);
    WriteIntProperty(node, u"ActivePage", g_Memory.m_nActivePage);
    const QRect& place = g_Memory.m_rcPlacement;
    const RECT placement{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
    node->SetValue(u"Dimensions", CVariant(placement));
    m_pMain->SaveSettings(node->AddChild(u"Resources"));
    node->AddChild(u"Fonts");
    SavePropertiesToReg(*registry, CString(kNode), *root);
}

void ResourceManSheet::OnSheetClosing(int result)
{
    VUIPropSheet::OnSheetClosing(result);
    SaveSettings();
    m_pMain->SetDocument(nullptr, nullptr);
    m_pFonts->SetDocument(nullptr, nullptr);
    // The destructor runs only once the event loop handles deleteLater; clearing the pointer now
    // lets GetInstance(true) make a new sheet in the meantime.
    if (g_pInstance == this)
        g_pInstance = nullptr;
    deleteLater();
}

/*
 * Keeps the table of the studio's docking panels and builds the panes, the fields at the four
 * edges and the default arrangement from it. LoadLayout sets things up in order: fields, panes,
 * pane numbers, then the saved state or a reset. A panel whose class cannot be made has no pane,
 * so the later steps ask GetPane and pass over a null.
 */
#include "ui/panels/TZDockTabManager.h"

#include <QMainWindow>

#include "platform/common/ResourceStrings.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/DNDockPane.h"

namespace {
constexpr CSize kSmall(251, 114);
constexpr CSize kMedium(251, 146);
// The Line tab's seven rows of controls need more height than the others.
constexpr CSize kLineSize(251, 162);
constexpr CSize kTall(251, 150);
constexpr CSize kWide(252, 250);
constexpr CSize kHuge(1000, 1000);
} // namespace

// One row describes one pane, with its minimum, best and dream sizes in that order. The rows
// marked as fixed repeat one size three times. The table is built on the first call and shared
// afterwards, by CreatePanes and LoadLayout.
const std::vector<TZDockTabManager::PaneRow>& TZDockTabManager::GetPaneRows()
{
    // In creation order; Master Pages, index 11, comes last.
    static const std::vector<PaneRow> rows = {
        {kColour, 2030, kMedium, kMedium, kMedium, true, "CColourPropertiesDlg", 20050, 0},
        {kLine, 2031, kLineSize, kLineSize, kLineSize, true, "CStrokePropertiesDlg", 20458, 1},
        {kTransparency, 2041, kMedium, kMedium, kMedium, false, "COpacityPropertiesDlg", 20300, 2},
        {kSite, 2045, kTall, kWide, kHuge, false, "CSitePropertiesDlg", 20445, 3},
        {kSwatches, 2047, kMedium, CSize(251, 235), CSize(251, 235), false, "CSwatchPropertiesDlg", 20461, 4},
        {kStyles, 2046, kTall, kWide, kHuge, false, "CStylesPropertiesDlg", 20460, 5},
        {kGallery, 2034, kTall, kWide, kHuge, false, "CGalleryPropertiesDlg", 20179, 6},
        {kAlign, 2028, kSmall, kSmall, kSmall, true, "CAlignPropertiesDlg", 20005, 8},
        {kTransform, 2050, kSmall, kSmall, kSmall, false, "TransformDockDialog", 20527, 9},
        {kCharacter, 2029, kSmall, kSmall, kSmall, true, "CChangebarPropertiesDlg", 20042, 10},
        {kSchemes, 2044, kMedium, CSize(251, 250), kHuge, false, "CSchemesPropertiesDlg", 20436, 11},
        {kHowTo, 2035, kSmall, kHuge, kHuge, false, "CHowtoPropertiesDlg", 20194, 12},
        {kTextStyles, 2049, kSmall, kWide, kHuge, false, "CTextStylesPropertiesDlg", 20490, 13},
        {kFonts, 2033, kSmall, kWide, kHuge, false, "CFontPropertiesDlg", 20096, 14},
        {kMediaBar, 2038, kSmall, kWide, kHuge, false, "CMediaBar", 20263, 15},
        {kZodavOvederaBar, 2043, kSmall, kWide, kHuge, false, "ZodavOvederaBar", 20408, 16},
        {kMasterPages, 7103, kSmall, kSmall, kSmall, false, "MasterPageDockDlg", 20060, 11},
        // The Layers tab, which the layer commands look up by its command.
        {kLayers, 5535, kTall, kWide, kHuge, false, "LayersDockDlg", 0, 17},
        {kObjects, 2040, kTall, kWide, kHuge, false, "ObjectBrowserDlg", 20291, 18},
        {kEffects, 2305, kMedium, kWide, kHuge, false, "CEffectPropertiesDlg", 20088, 19},
    };
    return rows;
}

TZDockTabManager::TZDockTabManager(QMainWindow* frame, CCmdTarget* commands, IHintFrame* hintFrame,
                                   HintManager* hints)
    : DockTabManager(frame, commands, hintFrame, hints)
{
    m_nDefaultFieldSize = kFieldSize;
}

TZDockTabManager::~TZDockTabManager() = default;

// The size is set before the field it is meant for is added, which is why it is raised for the
// left field and then put back. The right field is added first and the bottom one third;
// BuildDefaultLayout asks for them as fixed fields 0 and 2, so keep the order.
void TZDockTabManager::InitFields()
{
    SetFieldSize(kFieldSize);
    DNDockFarm::InitFields();
    AddField(kRightField);
    SetFieldSize(kFieldSize + kLeftFieldExtra);
    AddField(kLeftField);
    SetFieldSize(kFieldSize);
    AddField(kBottomField);
    AddField(kTopField);
}

void TZDockTabManager::CreatePanes()
{
    DNDockDialogBase::Context context;
    context.frame = m_pHintFrame;
    context.hints = m_pHints;
    context.manager = this;
    for (const PaneRow& row : GetPaneRows()) {
        // Panes that exist are kept, so a repeated call only fills in the missing ones.
        if (GetPane(row.index))
            continue;
        // The panel is made by its class name, so RegisterUiPanelsClasses has to run before this
        // for the classes it adds. Without a panel the row gets no pane.
        DNDockDialogBase* panel = DNDockDialogBase::Create(row.panelClass, context);
        if (!panel)
            continue;
        auto* pane = new DNDockPane(row.index, row.index == kColour ? 0 : 1, LoadResString(row.title).ToQString(),
                                    row.minimum, row.best, row.dream);
        if (row.fixed)
            pane->SetAsFixedSize(true);
        if (GetFrame())
            pane->setParent(GetFrame());
        pane->hide();
        // A refused pane has no owner yet, and its panel has not been attached to it, so both are
        // deleted here.
        if (!InsertPane(row.index, pane)) {
            delete panel;
            delete pane;
            continue;
        }
        // The panel is initialised only once its pane has been accepted, and is then placed in it.
        panel->InitDialog();
        pane->SetPanel(panel);
    }
}

void TZDockTabManager::LoadLayout()
{
    InitFields();
    CreatePanes();
    // The numbers are given before the saved state is read, and again on each load, to panes that
    // already existed as well.
    for (const PaneRow& row : GetPaneRows())
        if (DNDockPane* pane = GetPane(row.index))
            pane->SetNumber(row.number);
    if (LoadState(GetDockStatePath()))
        UpdateLayout();
    else
        ResetToDefault();
    ApplySettings();
}

// Groups the panes that exist, in the order given, and adds nothing when none do. The front index
// should be one of the listed ones; if its pane is missing the first existing one takes its place,
// so without kAlign the group kAlign, kTransform, kCharacter opens on kTransform.
void TZDockTabManager::AddDefaultShed(int field, std::initializer_list<int> indexes, int front, const CSize& size)
{
    std::vector<DNDockPane*> panes;
    for (const int index : indexes)
        if (DNDockPane* pane = GetPane(index))
            panes.push_back(pane);
    if (panes.empty())
        return;
    DNDockPane* frontPane = GetPane(front);
    AddShed(field, panes, frontPane ? frontPane : panes.front(), size);
}

// Starts from fresh fields but makes no panes, so CreatePanes must have run before. The groups are
// added to a field in the order of the calls: three on the right, one in fixed field 1 and one at
// the bottom.
void TZDockTabManager::BuildDefaultLayout()
{
    InitFields();
    const int right = GetFixedField(0);
    AddDefaultShed(right, {kSwatches, kColour, kLine, kTransparency}, kSwatches, CSize(220, 235));
    // Schemes is hidden but still listed in the second group below, so it has its place there when
    // it is shown.
    if (DNDockPane* schemes = GetPane(kSchemes))
        schemes->SetVisible(false, false);
    // The Layers, Objects and Effects tabs join the second group, Site
    // staying in front.
    AddDefaultShed(right, {kSite, kStyles, kGallery, kSchemes, kMasterPages, kLayers, kObjects, kEffects}, kSite,
                   CSize(251, 250));
    AddDefaultShed(right, {kAlign, kTransform, kCharacter}, kAlign, CSize(251, 114));
    AddDefaultShed(GetFixedField(1), {kHowTo, kTextStyles, kFonts}, kHowTo, CSize(251, 250));
    const int bottom = GetFixedField(2);
    AddDefaultShed(bottom, {kMediaBar, kZodavOvederaBar}, kMediaBar, CSize(251, 250));
    // Shown from Studio Tabs: a second tab in the bottom field gives it a tab
    // bar, whose height its kept size does not yet come back with after a
    // restart.
    if (DNDockPane* quickBuilder = GetPane(kZodavOvederaBar))
        quickBuilder->SetVisible(false, false);
    SetFieldHeight(bottom, kBottomFieldHeight);
    UpdateLayout();
    // The extents are applied at once only to a frame that is on screen; for one not yet shown
    // this step is left out.
    if (GetFrame() && GetFrame()->isVisible())
        ApplyFieldExtents();
}

/*
 * Edits the settings of a site map navigation bar: link target, columns, indent and a text style
 * for each level, with a live preview. The constructor fills the members from defaults and then
 * from an existing map, if one is given; OnInitDialog builds the controls from those members.
 * While the dialog is open, the boxes and lengths live in the controls, whereas OnModify replaces
 * the style deltas in the members at once. OnOK copies the controls back, after which CreateObject
 * can build a new object from the members alone.
 */
#include "dialogs/SiteMapNavBarDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "platform/ui/services/DialogButtons.h"
#include "dialogs/HyperlinkTargetControls.h"
#include "dialogs/SiteMapPreviewWnd.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {
const char16_t* const kLevelNames[SiteMapNavBarDlg::kLevels] = {u"Top level", u"Second level",
                                                                 u"Third and subsequent levels"};
constexpr int kTopLevelSpacing = 6000;
constexpr int kSecondLevelIndent = 7500;
constexpr int kThirdLevelIndent = 11250;
constexpr int kBold = 700;

// The size of the document's default text, in the engine's unit.
int DefaultTextSize(DornelDoc* document)
{
    constexpr int kFallback = 12000;
    // A missing document, story root or style sheet leads to the fallback of 12000, as does a
    // resolved size of 0 or less, so callers can scale the result without a check.
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (!sheet)
        return kFallback;
    const Kernel::CPtr<const Story::CGlyphAtts> atts =
        sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName());
    const int size = atts ? atts->Get(Story::GlyphInt::Size) : 0;
    return size > 0 ? size : kFallback;
}
} // namespace

SiteMapNavBarDlg::SiteMapNavBarDlg(DornelDoc* document, Spread* spread, int, QWidget* parent,
                                   const SiteMapNavBarObject* map)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pSpread(spread)
{
    // The top level's size is derived from the document's default text, so m_pDocument has to be
    // set already, as the initialiser list does. The defaults stay in force when there is no map.
    SetDefaultStyles();
    if (!map)
        return;
    m_bIncludeAnchors = map->GetIncludeAnchors();
    m_Target = map->GetTarget();
    // Brings the count into the range the spin box accepts. The test below uses the map's own
    // number, not the clamped one.
    m_nColumns = std::clamp(map->GetNumColumns(), kMinColumns, kMaxColumns);
    // A one-column map keeps the defaults of the multi-column settings.
    if (map->GetNumColumns() >= 2) {
        m_nColumnMargin = map->GetColumnMargin();
        m_bKeepTogether = map->GetKeepBlocksTogether();
    }
    m_nIndent = map->GetIndent();
    for (int level = 0; level < kLevels; ++level) {
        m_GlyphDeltas[size_t(level)] = map->GetGlyphDelta(level);
        m_ParaDeltas[size_t(level)] = map->GetParaDelta(level);
        m_bSchemeColours[size_t(level)] = map->GetUseDefaultColour(level);
        m_bUnderlined[size_t(level)] = map->GetUseUnderline(level);
    }
}

SiteMapNavBarDlg::~SiteMapNavBarDlg() = default;

void SiteMapNavBarDlg::SetDefaultStyles()
{
    auto top = Kernel::CPtr<Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta);
    // One and a half times the default text: the fallback of 12000 gives 18000.
    top->Add(Story::GlyphInt::Size, static_cast<int>(std::lround(DefaultTextSize(m_pDocument) * 1.5)));
    top->Add(Story::GlyphInt::Weight, kBold);
    auto topPara = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
    topPara->Add(Story::ParaInt::SpaceBefore, kTopLevelSpacing);
    auto second = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
    second->Add(Story::ParaInt::FirstIndent, kSecondLevelIndent);
    second->Add(Story::ParaInt::LeftIndent, kSecondLevelIndent);
    auto third = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
    third->Add(Story::ParaInt::FirstIndent, kThirdLevelIndent);
    third->Add(Story::ParaInt::LeftIndent, kThirdLevelIndent);
    // The lower levels get empty deltas rather than null ones: they change no glyph attribute, and
    // differ from the top level through their paragraph indents.
    m_GlyphDeltas = {top, Kernel::CPtr<const Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta),
                     Kernel::CPtr<const Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta)};
    m_ParaDeltas = {topPara, second, third};
}

BOOL SiteMapNavBarDlg::OnInitDialog()
{
    // The base class goes first, and its answer is what this method returns once the controls are
    // built.
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(LoadResString(IDS_TITLE).ToQString());
    // Names a control after its numeric id and hands it back with its own type, so that creating,
    // naming and storing fit in one expression.
    const auto named = [](auto* control, UINT id) {
        control->setObjectName(QString::number(id));
        return control;
    };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pAnchors = named(new QCheckBox(QStringLiteral("Include anchors"), this), IDC_INCLUDE_ANCHORS);
    m_pAnchors->setChecked(m_bIncludeAnchors);
    form->addRow(QString(), m_pAnchors);
    m_pTargetType = named(new QComboBox(this), IDC_TARGET_TYPE);
    m_pTargetName = named(new QComboBox(this), IDC_TARGET_NAME);
    m_pTargetName->setEditable(true);
    auto* target = new QHBoxLayout;
    target->addWidget(m_pTargetType);
    target->addWidget(m_pTargetName, 1);
    form->addRow(QStringLiteral("Target Frame / Window"), target);
    m_pColumns = named(new QSpinBox(this), IDC_COLUMNS);
    m_pColumns->setRange(kMinColumns, kMaxColumns);
    m_pColumns->setValue(m_nColumns);
    form->addRow(QStringLiteral("Number of columns:"), m_pColumns);
    m_pKeepTogether =
        named(new QCheckBox(QStringLiteral("Keep Top-Level items with their children"), this), IDC_KEEP_TOGETHER);
    m_pKeepTogether->setChecked(m_bKeepTogether);
    form->addRow(QString(), m_pKeepTogether);
    // Both length fields run from 0 to kMaxLength document units, the same bounds to which
    // ReadControls clamps what it gets from them.
    const VCUnit none(0, VCUnit::DocumentUnits);
    const VCUnit most(kMaxLength, VCUnit::DocumentUnits);
    const VCUnit points(1, VCUnit::Points);
    m_pMargin = named(new VUIUnitEdit(this), IDC_MARGIN);
    m_pMargin->Initialise(none, most, VCUnit(0, VCUnit::Points), points);
    m_pMargin->SetValue(m_nColumnMargin);
    form->addRow(QStringLiteral("Column margin:"), m_pMargin);
    m_pIndent = named(new VUIUnitEdit(this), IDC_INDENT);
    m_pIndent->Initialise(none, most, VCUnit(0, VCUnit::Points), points);
    m_pIndent->SetValue(m_nIndent);
    form->addRow(QStringLiteral("Indent child items at subsequent levels by an extra:"), m_pIndent);
    layout->addLayout(form);
    auto* levels = new QGroupBox(QStringLiteral("Text styles"), this);
    auto* grid = new QGridLayout(levels);
    for (int level = 0; level < kLevels; ++level) {
        const size_t i = size_t(level);
        grid->addWidget(new QLabel(QString::fromUtf16(kLevelNames[level]), levels), level, 0);
        // The ids of a row are the first id plus the level, so level 2 gets IDC_MODIFY_FIRST + 2.
        // The ids following each first one must therefore stay free for the other levels.
        m_pModify[i] = named(new QPushButton(QStringLiteral("Modify"), levels), IDC_MODIFY_FIRST + UINT(level));
        // Qt makes push buttons in a dialog auto-default; left that way, Enter could open a style
        // dialog instead of accepting this one.
        m_pModify[i]->setAutoDefault(false);
        m_pScheme[i] = named(new QCheckBox(QStringLiteral("Use scheme hyperlink colors"), levels),
                             IDC_SCHEME_FIRST + UINT(level));
        m_pScheme[i]->setChecked(m_bSchemeColours[i]);
        m_pUnderline[i] = named(new QCheckBox(QStringLiteral("Hyperlink is underlined"), levels),
                                IDC_UNDERLINE_FIRST + UINT(level));
        m_pUnderline[i]->setChecked(m_bUnderlined[i]);
        grid->addWidget(m_pModify[i], level, 1);
        grid->addWidget(m_pScheme[i], level, 2);
        grid->addWidget(m_pUnderline[i], level, 3);
        // The level is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(m_pModify[i], &QPushButton::clicked, this, [this, level] { OnModify(level); });
    }
    layout->addWidget(levels);
    layout->addWidget(new QLabel(QStringLiteral("Text Style Preview:"), this));
    m_pPreview = named(new SiteMapPreviewWnd(this), IDC_PREVIEW);
    m_pPreview->setMinimumSize(240, 120);
    layout->addWidget(m_pPreview, 1);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    // The helper works on the two combo boxes made above. Its change handler is connected only
    // after SetTarget, so showing the stored target does not run that handler through this
    // connection.
    m_pTargetControls = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, true);
    m_pTargetControls->OnInitDialog();
    m_pTargetControls->SetTarget(m_Target);
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this, [this] { m_pTargetControls->OnTargetTypeChanged(); });
    connect(m_pColumns, &QSpinBox::valueChanged, this, [this] { UpdateColumnEnabling(); });
    for (int level = 0; level < kLevels; ++level) {
        // The boxes received their states before these connections were made, so filling them did
        // not refresh a half-built dialog; the explicit calls at the end bring everything up to
        // date once.
        connect(m_pScheme[size_t(level)], &QCheckBox::toggled, this, [this] { UpdatePreview(); });
        connect(m_pUnderline[size_t(level)], &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    }
    for (VUIUnitEdit* edit : {m_pMargin, m_pIndent}) {
        // Typing refreshes the preview only when the edit is finished, by Enter or by leaving the
        // field, not at each keystroke.
        connect(edit, &QLineEdit::editingFinished, this, [this] { UpdatePreview(); });
        connect(edit, &VUIUnitEdit::stepped, this, [this] { UpdatePreview(); });
    }
    UpdateColumnEnabling();
    // Without a document the preview gets neither colour scheme nor story root, but the levels are
    // still passed to it below.
    if (m_pDocument) {
        m_pPreview->SetColourScheme(m_pDocument->GetColourScheme());
        m_pPreview->Init(m_pDocument->GetStoryRoot());
    }
    UpdatePreview();
    return answer;
}

void SiteMapNavBarDlg::UpdatePreview()
{
    if (!m_pPreview)
        return;
    std::array<SiteMapPreviewWnd::Level, kLevels> levels;
    for (int level = 0; level < kLevels; ++level) {
        const size_t i = size_t(level);
        // Plain pointers are passed on; the deltas remain owned by this dialog's arrays.
        levels[i].glyphs = m_GlyphDeltas[i].get();
        levels[i].paras = m_ParaDeltas[i].get();
        levels[i].schemeColours = m_pScheme[i]->isChecked();
        levels[i].underlined = m_pUnderline[i]->isChecked();
    }
    // Starts from the member's indent and lets the field supply the current one. The result is
    // rounded and clamped: 7500.4 gives 7500, and a negative value gives 0.
    double indent = m_nIndent;
    m_pIndent->GetValue(indent);
    m_pPreview->ShowLevels(levels, std::clamp(static_cast<int>(std::lround(indent)), 0, kMaxLength));
}

void SiteMapNavBarDlg::UpdateColumnEnabling()
{
    // Margin and keep-together matter only between columns, so one column disables them. Their
    // values are not cleared and come back into use when the count is raised again.
    const bool several = m_pColumns->value() > 1;
    m_pKeepTogether->setEnabled(several);
    m_pMargin->setEnabled(several);
}

void SiteMapNavBarDlg::OnModify(int level)
{
    const size_t i = size_t(level);
    // The style dialog starts from the level's deltas, or from empty ones when there are none.
    // Only IDOK changes anything, and then the pointers are replaced rather than the deltas
    // edited, so a map passed to the constructor keeps its own styles.
    TextStyleOptionsManager dialog(m_pDocument, 0, TextStyleOptionsManager::SiteMapNavBar, false, this);
    dialog.SetGlyphAtts(m_GlyphDeltas[i] ? *m_GlyphDeltas[i] : Story::CGlyphAttsDelta());
    dialog.SetParaAtts(m_ParaDeltas[i] ? *m_ParaDeltas[i] : Story::CParaAttsDelta());
    if (dialog.DoModal() != IDOK)
        return;
    m_GlyphDeltas[i] = dialog.GetGlyphEditDelta();
    m_ParaDeltas[i] = dialog.GetParaEditDelta();
    UpdatePreview();
}

void SiteMapNavBarDlg::ReadControls()
{
    m_bIncludeAnchors = m_pAnchors->isChecked();
    m_nColumns = std::clamp(m_pColumns->value(), kMinColumns, kMaxColumns);
    m_bKeepTogether = m_pKeepTogether->isChecked();
    double value = 0;
    // A length that cannot be read leaves the member at its former value; a readable one is
    // rounded and clamped, so 1499.6 becomes 1500.
    if (m_pMargin->GetValue(value))
        m_nColumnMargin = std::clamp(static_cast<int>(std::lround(value)), 0, kMaxLength);
    if (m_pIndent->GetValue(value))
        m_nIndent = std::clamp(static_cast<int>(std::lround(value)), 0, kMaxLength);
    for (int level = 0; level < kLevels; ++level) {
        m_bSchemeColours[size_t(level)] = m_pScheme[size_t(level)]->isChecked();
        m_bUnderlined[size_t(level)] = m_pUnderline[size_t(level)]->isChecked();
    }
}

void SiteMapNavBarDlg::OnOK()
{
    // All members are filled before the base class closes the dialog, since CreateObject reads
    // them and never the controls. The target takes its own path: the helper's OnOK runs first,
    // then its result is fetched.
    ReadControls();
    m_pTargetControls->OnOK();
    m_Target = m_pTargetControls->GetTarget();
    VCResourceDialog::OnOK();
}

SiteMapNavBarObject* SiteMapNavBarDlg::CreateObject() const
{
    // These arrays last only for this call, and the deltas they point to stay owned by the dialog.
    const Story::CGlyphAttsDelta* glyphs[kLevels];
    const Story::CParaAttsDelta* paras[kLevels];
    bool scheme[kLevels];
    bool underline[kLevels];
    for (int level = 0; level < kLevels; ++level) {
        glyphs[level] = m_GlyphDeltas[size_t(level)].get();
        paras[level] = m_ParaDeltas[size_t(level)].get();
        scheme[level] = m_bSchemeColours[size_t(level)];
        underline[level] = m_bUnderlined[size_t(level)];
    }
    // Nothing here keeps the new object, so the caller takes it over; each call makes another one.
    return new SiteMapNavBarObject(m_bIncludeAnchors, m_Target, m_nColumns, m_nColumnMargin, m_bKeepTogether,
                                   m_nIndent, glyphs, paras, scheme, underline);
}

/*
 * Runs the set-up dialog for a pop-up rollover and writes each choice into the rollover it was
 * given. OnInitDialog fills the controls from the rollover and from values remembered for the
 * program run. The export, position and OK paths go through CheckAndImport, which reads the
 * controls, refuses bad input, then imports pictures and sets the caption. Positions are worked
 * out only after that, since they depend on the size of the imported pictures and the measured
 * text. Two globals, g_Caption and g_Positions, carry the last caption style and starting places
 * from one dialog to the next.
 */
#include "web/objects/ui/PopupRolloverDlg.h"

#include <cmath>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/VUIDlgUtils.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/ui/PopupRolloverPositionDlg.h"
#include "web/objects/ui/RolloverPictureChooser.h"

namespace {
// The constructor reads this attribute for the first state of the embed box; OnOK writes it back,
// so a cancelled dialog leaves it as it was.
const CString kEmbedAttribute(u"Popup Rollover Embed");
constexpr const char* kExportOptionsDialog = "WebExportOptionsRequest";
constexpr UINT kHistorySection = 4880;
constexpr UINT kFailedToLoad = 2381;
const CString kNormalHistory(u"PopupRolloverNormalPic%d");
const CString kOverHistory(u"PopupRolloverOverPic%d");
const CString kCaptionHistory(u"PopupRolloverTextDesc%d");
// The same scale as PopupPreviewWnd::kUnitsPerPixel, so the pixels in the position summary agree
// with those of the preview. For example, 75000 units are 100 pixels.
constexpr double kUnitsPerPixel = 750.0;
// The colour flyout opens this far in from the button's right edge.
constexpr int kFlyoutInset = 34;
constexpr UINT kColourTarget = 2;

// What the last caption used, for the next rollover of this program run.
struct CaptionDefaults
{
    CString font = CString(u"Arial");
    int size = 15;
    bool bold = false;
    bool italic = false;
    bool applyBackground = false;
    COLORREF text = 0;
    COLORREF background = 0xFFFFFF;
};
// OnInitDialog fills the caption controls from this, whether or not the rollover has a caption of
// its own; it therefore has to be up to date before they are built.
CaptionDefaults g_Caption;

// Copies the style but not the words of the caption. It runs on opening a rollover that shows a
// caption and again on OK, so either one sets what the next new rollover starts with.
void RememberCaption(const PopupRolloverTextObject& caption)
{
    g_Caption.font = caption.GetFontType();
    g_Caption.size = caption.GetTextSize();
    g_Caption.bold = caption.GetIsBold();
    g_Caption.italic = caption.GetIsItalic();
    g_Caption.applyBackground = caption.GetUseBackgroundColour();
    g_Caption.text = caption.GetTextColour().GetRGB();
    g_Caption.background = caption.GetBackgroundColour().GetRGB();
}

// Where the Normal picture, the Over picture and the caption start, in
// units; read once a run from the position dialog's histories.
struct DefaultPositions
{
    // Set by the first read of the histories or by an OK in the position dialog. After that the
    // histories are not consulted again until ResetDefaultPositions.
    bool read = false;
    // In units, in the order Normal, Over, caption. The parts arrays in PlaceAtDefaultPositions
    // and OnSetPosition must keep that order.
    CPoint place[3];
};
DefaultPositions g_Positions;

// One line of the size list. A word of 0 means that the points stand alone; otherwise the string
// with that id follows them in brackets.
struct SizeEntry
{
    int points;
    UINT word;
};
// These are only suggestions: the combo is editable and CheckAndImport takes whole sizes from
// kMinTextSize to kMaxTextSize. An entry added above 75 would be offered and then refused.
const SizeEntry kSizes[] = {
    {14, PopupRolloverDlg::IDS_SMALL}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0},
    {23, 0}, {24, 0}, {25, PopupRolloverDlg::IDS_MEDIUM}, {30, 0}, {35, 0}, {40, 0}, {45, 0},
    {50, PopupRolloverDlg::IDS_LARGE}, {55, 0}, {60, 0}, {65, 0}, {70, 0}, {75, PopupRolloverDlg::IDS_VERY_LARGE},
};

// Where the object's transform puts its origin, rounded to whole units. On a mirrored axis this is
// the far edge, not the left or top one, so callers that need the visual corner have to correct
// it.
CPoint Translation(const DrawObject& object)
{
    const V2DLtGeneral& transform = object.GetTransform();
    return CPoint(static_cast<LONG>(std::lround(transform.GetDx())), static_cast<LONG>(std::lround(transform.GetDy())));
}

// The part at a top-left corner, its size kept.
void PlaceAt(DrawObject& object, const CPoint& topLeft)
{
    // Only the width and height of the box are used; where the part stood before has no effect.
    const CRect box = BaseSquare::MappedBox(object);
    object.FitToRect(CRect(topLeft.x, topLeft.y, topLeft.x + box.Width(), topLeft.y + box.Height()), false);
}

// "l t w h" of a part in pixels, a mirrored axis measured from its far edge.
CString PartSummary(UINT word, const DrawObject& object)
{
    // The scale is negative on a mirrored axis, and then the translation is the right or bottom
    // edge. With a translation of 150000 and a width of -75000 the left edge is 75000, shown as
    // 100 pixels, and the width is shown as 100.
    const V2DLtGeneral& transform = object.GetTransform();
    const double w = object.GetScale().GetX() * BaseSquare::kSide;
    const double h = object.GetScale().GetY() * BaseSquare::kSide;
    const double left = transform.GetDx() + (w < 0 ? w : 0);
    const double top = transform.GetDy() + (h < 0 ? h : 0);
    CString values;
    values.Format(u" %d %d %d %d", static_cast<int>(std::lround(left / kUnitsPerPixel)),
                  static_cast<int>(std::lround(top / kUnitsPerPixel)),
                  static_cast<int>(std::lround(std::abs(w) / kUnitsPerPixel)),
                  static_cast<int>(std::lround(std::abs(h) / kUnitsPerPixel)));
    return LoadResString(word) + values;
}

// Reads the number at the start of a size entry, after any spaces: "25 pt" gives 25 and "pt 25"
// gives -1. Digits too long for an int give 0. Both -1 and 0 lie below kMinTextSize, so the size
// check refuses them without a separate test.
int LeadingNumber(const QString& text)
{
    int end = 0;
    while (end < text.size() && text[end].isSpace())
        ++end;
    const int start = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return end > start ? text.mid(start, end - start).toInt() : -1;
}
} // namespace

PopupRolloverDlg::PopupRolloverDlg(DornelDoc* document, IDornelView* view, Spread* spread,
                                   PopupRolloverObject* rollover, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pView(view), m_pSpread(spread), m_pRollover(rollover)
{
    setObjectName(QStringLiteral("PopupRolloverDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
    // The starting value is chosen in steps: true, then the saved attribute, and last the state of
    // the picture the rollover already holds. An existing rollover therefore opens with its own
    // setting, not the one last used.
    bool embed = true;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(kEmbedAttribute, embed);
    m_bEmbed = embed;
    if (m_pRollover && m_pRollover->GetPopupResource())
        m_bEmbed = m_pRollover->GetPopupResource()->IsEmbedded();
}

PopupRolloverDlg::~PopupRolloverDlg() = default;

// Clears the remembered caption style as well as the places. With the read flag false again, the
// next default placing goes back to the position histories.
void PopupRolloverDlg::ResetDefaultPositions()
{
    g_Positions = DefaultPositions();
    g_Caption = CaptionDefaults();
}

BOOL PopupRolloverDlg::OnInitDialog()
{
    // Stops before any control is built, because the handlers connected below use the rollover
    // without testing it.
    if (!m_pRollover)
        return FALSE;
    PopupRolloverTextObject& caption = m_pRollover->GetPopupTextObject();
    if (VorelGDI::DocResource* normal = m_pRollover->GetPopupResource())
        m_strNormalPath = normal->GetFileName();
    if (VorelGDI::DocResource* over = m_pRollover->GetPopupDrawObject().GetPopupResource())
        m_strOverPath = over->GetFileName();
    // Has to come before the controls are built: it puts this caption's style into g_Caption, from
    // which they are set. Without a shown caption they start with the style last used.
    if (caption.GetIncludeText()) {
        m_strCaption = caption.GetTextDescription();
        RememberCaption(caption);
    }
    const CString section = LoadResString(kHistorySection);
    auto* layout = new QVBoxLayout(this);

    auto* linkGroup = new QGroupBox(QStringLiteral("Hyperlink"), this);
    auto* linkRow = new QHBoxLayout(linkGroup);
    m_pLink = new QLineEdit(linkGroup);
    m_pLink->setReadOnly(true);
    m_pSetLink = new QPushButton(QStringLiteral("&Set..."), linkGroup);
    linkRow->addWidget(m_pLink, 1);
    linkRow->addWidget(m_pSetLink);
    layout->addWidget(linkGroup);

    auto* images = new QGroupBox(QStringLiteral("Rollover images"), this);
    auto* grid = new QGridLayout(images);
    // Builds an editable combo with its history. The path is set after the list is filled, so the
    // field shows the rollover's own picture, or nothing when it has none, whatever the filling
    // left there.
    const auto pathCombo = [&](const CString& history, const CString& path) {
        auto* combo = new QComboBox(images);
        combo->setEditable(true);
        combo->setMinimumContentsLength(30);
        VUIDlgUtils::FillHistory(combo, section, history);
        combo->setEditText(path.ToQString());
        return combo;
    };
    m_pNormal = pathCombo(kNormalHistory, m_strNormalPath);
    m_pOver = pathCombo(kOverHistory, m_strOverPath);
    m_pNormalBrowse = new QPushButton(QStringLiteral("&Browse..."), images);
    m_pOverBrowse = new QPushButton(QStringLiteral("B&rowse..."), images);
    m_pNormalExport = new QPushButton(QStringLiteral("E&xport Options..."), images);
    m_pOverExport = new QPushButton(QStringLiteral("E&xport Options..."), images);
    grid->addWidget(new QLabel(QStringLiteral("Normal:"), images), 0, 0);
    grid->addWidget(m_pNormal, 0, 1);
    grid->addWidget(m_pNormalBrowse, 0, 2);
    grid->addWidget(m_pNormalExport, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Over:"), images), 1, 0);
    grid->addWidget(m_pOver, 1, 1);
    grid->addWidget(m_pOverBrowse, 1, 2);
    grid->addWidget(m_pOverExport, 1, 3);
    m_pEmbed = new QCheckBox(QStringLiteral("Embed image &files in site"), images);
    m_pEmbed->setChecked(m_bEmbed);
    grid->addWidget(m_pEmbed, 2, 1);
    layout->addWidget(images);

    auto* text = new QGroupBox(QStringLiteral("Rollover text"), this);
    auto* textGrid = new QGridLayout(text);
    m_pShowCaption = new QCheckBox(QStringLiteral("Display caption with Over image"), text);
    m_pShowCaption->setChecked(caption.GetIncludeText());
    textGrid->addWidget(m_pShowCaption, 0, 0, 1, 4);
    m_pCaption = new QComboBox(text);
    m_pCaption->setEditable(true);
    VUIDlgUtils::FillHistory(m_pCaption, section, kCaptionHistory);
    m_pCaption->setEditText(m_strCaption.ToQString());
    textGrid->addWidget(new QLabel(QStringLiteral("Caption:"), text), 1, 0);
    textGrid->addWidget(m_pCaption, 1, 1, 1, 3);
    m_pFont = new QComboBox(text);
    m_pFont->addItems(RolloverPictureChooser::InstalledFaceNames());
    RolloverPictureChooser::SelectFace(*m_pFont, g_Caption.font.ToQString());
    textGrid->addWidget(new QLabel(QStringLiteral("Font:"), text), 2, 0);
    textGrid->addWidget(m_pFont, 2, 1);
    m_pBold = new QCheckBox(QStringLiteral("Bold"), text);
    m_pItalic = new QCheckBox(QStringLiteral("Italic"), text);
    m_pBold->setChecked(g_Caption.bold);
    m_pItalic->setChecked(g_Caption.italic);
    textGrid->addWidget(m_pBold, 2, 2);
    textGrid->addWidget(m_pItalic, 2, 3);
    m_pSize = new QComboBox(text);
    m_pSize->setEditable(true);
    for (const SizeEntry& size : kSizes)
        m_pSize->addItem(size.word ? QStringLiteral("%1 pt (%2)").arg(size.points).arg(LoadResString(size.word).ToQString())
                                   : QStringLiteral("%1 pt").arg(size.points));
    // Set as text and not by index, because a remembered size such as 48 need not be in the list.
    m_pSize->setEditText(QStringLiteral("%1 pt").arg(g_Caption.size));
    textGrid->addWidget(new QLabel(QStringLiteral("Size:"), text), 3, 0);
    textGrid->addWidget(m_pSize, 3, 1);
    m_pTextColour = new VUIColourButton(text);
    m_pTextColour->SetFlat(true);
    m_pTextColour->SetColour(g_Caption.text);
    textGrid->addWidget(new QLabel(QStringLiteral("Text Color:"), text), 3, 2);
    textGrid->addWidget(m_pTextColour, 3, 3);
    m_pApplyBackground = new QCheckBox(QStringLiteral("Apply Background Color"), text);
    m_pApplyBackground->setChecked(g_Caption.applyBackground);
    m_pBackgroundColour = new VUIColourButton(text);
    m_pBackgroundColour->SetFlat(true);
    m_pBackgroundColour->SetColour(g_Caption.background);
    textGrid->addWidget(m_pApplyBackground, 4, 0, 1, 2);
    textGrid->addWidget(m_pBackgroundColour, 4, 3);
    layout->addWidget(text);

    auto* positionGroup = new QGroupBox(QStringLiteral("Rollover Position"), this);
    auto* positionRow = new QHBoxLayout(positionGroup);
    m_pPosition = new QPushButton(QStringLiteral("Set Rollover Position..."), positionGroup);
    m_pPosition->setObjectName(QStringLiteral("26441"));
    positionRow->addWidget(m_pPosition);
    positionRow->addStretch(1);
    layout->addWidget(positionGroup);
    layout->addWidget(MakeOkCancelButtons(*this));

    // The signals are connected only after the controls have their first values. Otherwise setting
    // the Normal path would overwrite a different Over path as the dialog opens. From here on each
    // change to Normal replaces Over, so a separate Over picture has to be chosen after it.
    connect(m_pSetLink, &QPushButton::clicked, this, [this] { OnSetHyperlink(); });
    connect(m_pNormalBrowse, &QPushButton::clicked, this, [this] { OnBrowse(true); });
    connect(m_pOverBrowse, &QPushButton::clicked, this, [this] { OnBrowse(false); });
    connect(m_pNormalExport, &QPushButton::clicked, this, [this] { OnExportOptions(true); });
    connect(m_pOverExport, &QPushButton::clicked, this, [this] { OnExportOptions(false); });
    // Both pictures start as the same one.
    connect(m_pNormal, &QComboBox::editTextChanged, this, [this](const QString& path) { m_pOver->setEditText(path); });
    // The rollover is told at once, not on OK, so the position summary in the tooltip gains or
    // loses its caption part straight away.
    connect(m_pShowCaption, &QCheckBox::toggled, this, [this](bool on) {
        m_pRollover->GetPopupTextObject().SetIncludeText(on);
        UpdateCaptionControls();
    });
    connect(m_pApplyBackground, &QCheckBox::toggled, this, [this](bool on) {
        g_Caption.applyBackground = on;
        UpdateCaptionControls();
    });
    connect(m_pTextColour, &VUIColourButton::clicked, this, [this] { OnColour(m_pTextColour); });
    connect(m_pBackgroundColour, &VUIColourButton::clicked, this, [this] { OnColour(m_pBackgroundColour); });
    connect(m_pPosition, &QPushButton::clicked, this, [this] { OnSetPosition(); });
    for (QWidget* tipped : {static_cast<QWidget*>(m_pNormalExport), static_cast<QWidget*>(m_pOverExport),
                            static_cast<QWidget*>(m_pPosition)})
        tipped->installEventFilter(this);
    // The export dialog is created by class name and may not be registered in this program; the
    // buttons are then greyed.
    const bool exportOptions = CRuntimeClass::FromName(kExportOptionsDialog) != nullptr;
    m_pNormalExport->setEnabled(exportOptions);
    m_pOverExport->setEnabled(exportOptions);
    ShowLink();
    UpdateCaptionControls();
    return TRUE;
}

// Works out a tooltip at the moment it is asked for, then lets the event go on so that the widget
// shows the fresh text. File names come from the pictures in the rollover, so a path just typed
// does not appear until it has been imported. A missing picture gives an empty tip.
bool PopupRolloverDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_pRollover) {
        CString tip;
        if (watched == m_pPosition)
            tip = GetPositionSummary();
        else if (VorelGDI::DocResource* picture = watched == m_pNormalExport
                                                      ? m_pRollover->GetPopupResource()
                                                      : m_pRollover->GetPopupDrawObject().GetPopupResource())
            tip = picture->GetFileName();
        static_cast<QWidget*>(watched)->setToolTip(tip.ToQString());
    }
    return VCResourceDialog::eventFilter(watched, event);
}

// Copies the controls into the members that HoldsEmbedded and the import work from. Call it before
// either of them, or they judge an old path or embed choice.
void PopupRolloverDlg::ReadControls()
{
    m_strNormalPath = CString(m_pNormal->currentText());
    m_strOverPath = CString(m_pOver->currentText());
    m_strCaption = CString(m_pCaption->currentText());
    m_bEmbed = m_pEmbed->isChecked();
}

// The background colour needs both ticks, the caption's and its own, so it is handled apart from
// the other controls. Called again whenever either tick changes.
void PopupRolloverDlg::UpdateCaptionControls()
{
    const bool on = m_pShowCaption->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_pCaption), static_cast<QWidget*>(m_pFont),
                             static_cast<QWidget*>(m_pSize), static_cast<QWidget*>(m_pBold),
                             static_cast<QWidget*>(m_pItalic), static_cast<QWidget*>(m_pTextColour),
                             static_cast<QWidget*>(m_pApplyBackground)})
        control->setEnabled(on);
    m_pBackgroundColour->setEnabled(on && m_pApplyBackground->isChecked());
}

void PopupRolloverDlg::OnBrowse(bool normal)
{
    // Brings m_bEmbed up to date before the chooser is given it.
    ReadControls();
    CString path;
    if (!RolloverPictureChooser::Choose(m_bEmbed, path))
        return;
    m_pEmbed->setChecked(m_bEmbed);
    // The Normal combo passes its path on to the Over one.
    (normal ? m_pNormal : m_pOver)->setEditText(path.ToQString());
}

void PopupRolloverDlg::OnExportOptions(bool normal)
{
    // Only the picture whose button was pressed is checked and imported, and the caption is left
    // out, so an empty caption or a missing file for the other state does not stand in the way.
    if (!CheckAndImport(normal, !normal, false))
        return;
    std::unique_ptr<IWebExportOptionsDlg> dialog(CreateDialogByName<IWebExportOptionsDlg>(kExportOptionsDialog));
    if (!dialog)
        return;
    // A reference into the rollover or its Over part, so what the dialog changes there needs no
    // copying back. The state passed along is 0 for Normal and 1 for Over.
    WebExportInfo& settings =
        normal ? m_pRollover->GetImageExportInfo() : m_pRollover->GetPopupDrawObject().GetImageExportInfo();
    dialog->EditRolloverState(m_pDocument, m_pRollover, normal ? 0 : 1, settings,
                              normal ? m_strNormalPath : m_strOverPath, this);
}

void PopupRolloverDlg::OnSetHyperlink()
{
    WebHyperlinkSetup dialog(m_pDocument, m_pSpread, 0, this);
    const Hyperlink* link = m_pRollover->GetHyperlink();
    dialog.SetSourcePage(m_pRollover, link ? link->GetType() : 0);
    dialog.SetHyperlink(link);
    if (dialog.DoModal() != IDOK)
        return;
    // The old link is deleted only after the dialog, which was given it, has been accepted. The
    // local link pointer must not be used from here on.
    delete m_pRollover->GetHyperlink();
    m_pRollover->SetHyperlink(dialog.CreateHyperlink());
    ShowLink();
}

void PopupRolloverDlg::ShowLink()
{
    CString text;
    if (const Hyperlink* link = m_pRollover->GetHyperlink())
        link->GetDescription(text, m_pDocument, false);
    m_pLink->setText(text.ToQString());
}

// The chosen colour stays in the button until CheckAndImport copies it into the caption; a
// dismissed flyout leaves the button as it was.
void PopupRolloverDlg::OnColour(VUIColourButton* button)
{
    COLORREF colour = button->GetColour();
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - kFlyoutInset, button->height()));
    if (FillSwatchFlyout::PickColour(m_pDocument, kColourTarget, colour, corner, this))
        button->SetColour(colour);
}

bool PopupRolloverDlg::HoldsEmbedded(bool normal, const CString& path) const
{
    VorelGDI::DocResource* held =
        normal ? m_pRollover->GetPopupResource() : m_pRollover->GetPopupDrawObject().GetPopupResource();
    // Such a picture needs neither its file on disk nor a new import. The UNC form is compared
    // too, since OnOK turns paths into that form. With the embed box unticked the answer is false,
    // so the file must exist and is imported again.
    return held && held->IsEmbedded() && m_bEmbed &&
           (held->GetFileName() == path || held->GetFileName() == VCFileName::ToUNC(path));
}

// Works in a fixed order: read the controls, check the input, import the pictures, set the
// caption, place the parts. Each refusal shows its message and returns false, and callers must
// then stop.
bool PopupRolloverDlg::CheckAndImport(bool normal, bool over, bool captionChecks)
{
    ReadControls();
    struct Picture
    {
        bool asked;
        bool normal;
        const CString& path;
        QComboBox* combo;
    };
    // The paths are references to the members ReadControls has just filled. Normal comes first, so
    // when both are wrong its message is the one shown.
    const Picture pictures[] = {{normal, true, m_strNormalPath, m_pNormal}, {over, false, m_strOverPath, m_pOver}};
    // Files are checked for both pictures before either is imported, so a missing Over file does
    // not leave a new Normal picture behind.
    for (const Picture& picture : pictures)
        if (picture.asked && !VCFileName::Exists(picture.path) && !HoldsEmbedded(picture.normal, picture.path)) {
            VUIDlgUtils::InvalidInput(picture.combo, IDS_FILE_MISSING);
            return false;
        }
    const bool showCaption = m_pShowCaption->isChecked();
    const int size = LeadingNumber(m_pSize->currentText());
    if (captionChecks && showCaption && m_strCaption.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pCaption, IDS_ENTER_CAPTION);
        return false;
    }
    // Both limits are allowed: 5 and 75 pass, 4 and 76 do not. Text without a leading number
    // arrives as -1 and is refused here.
    if (captionChecks && (size < kMinTextSize || size > kMaxTextSize)) {
        VUIDlgUtils::InvalidInput(m_pSize, IDS_BAD_TEXT_SIZE);
        return false;
    }
    ResourceManager* manager = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    IFilterManager* filters = ModelServices::GetFilterManager();
    for (const Picture& picture : pictures) {
        // An embedded picture that is kept also keeps its size and place, because the resizing
        // below is skipped with it.
        if (!picture.asked || HoldsEmbedded(picture.normal, picture.path))
            continue;
        // Pictures go in one at a time: if Over cannot be loaded, a Normal picture imported just
        // before it stays in the rollover.
        Kernel::CPtr<VorelGDI::DocResource> resource =
            filters ? filters->ImportResource(picture.path, manager, m_bEmbed) : nullptr;
        if (!resource) {
            QString message = LoadResString(kFailedToLoad).ToQString();
            message.replace(QStringLiteral("%s"), picture.path.ToQString());
            MessageBoxService::ShowText(kFailedToLoad, CString(message), MB_OK | MB_ICONWARNING);
            return false;
        }
        if (dynamic_cast<AnimatedGIFResource*>(resource.get()))
            CreateResourcePreview(resource.get());
        DrawObject& part = picture.normal ? static_cast<DrawObject&>(*m_pRollover)
                                          : static_cast<DrawObject&>(m_pRollover->GetPopupDrawObject());
        // Has to be read before SetImage replaces it. When the import answers the same resource
        // that is already held, the size the user gave the part is left alone.
        VorelGDI::DocResource* before =
            picture.normal ? m_pRollover->GetPopupResource() : m_pRollover->GetPopupDrawObject().GetPopupResource();
        const bool changed = before != resource.get();
        if (picture.normal)
            m_pRollover->SetImage(resource.get());
        else
            m_pRollover->GetPopupDrawObject().SetImage(resource.get());
        // A new picture comes at its own size where the old one stood.
        if (changed) {
            // With the old picture at (75000, 75000) and a natural size of 150000 by 75000, the
            // new one covers (75000, 75000) to (225000, 150000).
            const CPoint at = Translation(part);
            const CSize natural = part.GetDefaultSize();
            part.FitToRect(CRect(at.x, at.y, at.x + natural.cx, at.y + natural.cy), false);
        }
    }
    // The text, font, size and style all go in before MeasureCaption, since the measured size
    // depends on them. An undisplayed caption is stored too but not measured.
    if (captionChecks) {
        PopupRolloverTextObject& caption = m_pRollover->GetPopupTextObject();
        caption.SetIncludeText(showCaption);
        caption.SetTextDescription(m_strCaption);
        caption.SetFontType(CString(m_pFont->currentText()));
        caption.SetTextSize(size);
        caption.SetIsBold(m_pBold->isChecked());
        caption.SetIsItalic(m_pItalic->isChecked());
        caption.SetUseBackgroundColour(m_pApplyBackground->isChecked());
        caption.SetTextColour(new VorelGDI::CRGBColour(m_pTextColour->GetColour()));
        caption.SetBackgroundColour(new VorelGDI::CRGBColour(m_pBackgroundColour->GetColour()));
        if (showCaption)
            MeasureCaption();
    }
    // Only a full check places the parts, because it needs both pictures and the caption. Once
    // initialised, the pop-ups are moved by their offsets from the Normal picture; the relative
    // flag is on just for that call and then gets its old value back. Before that, the default
    // places are applied afresh at each full check.
    if (normal && over && captionChecks) {
        if (m_pRollover->GetIsInitialised()) {
            const bool relative = m_pRollover->GetIsPositionRelative();
            m_pRollover->SetIsPositionRelative(true);
            m_pRollover->PositionPopupsRelative();
            m_pRollover->SetIsPositionRelative(relative);
        } else {
            PlaceAtDefaultPositions();
        }
    }
    return true;
}

void PopupRolloverDlg::MeasureCaption()
{
    // Nothing is drawn on this one-pixel bitmap; it only gives the text measuring a context with
    // the document's fonts.
    VorelGDI::CBitmapRC context(1, 1);
    if (m_pDocument)
        context.SetFontMap(m_pDocument->GetFontMap());
    PopupRolloverTextObject& caption = m_pRollover->GetPopupTextObject();
    // Kept so that the caption stays where it was while its box takes the size of the new text.
    const CPoint at = Translation(caption);
    caption.MeasureText(context);
    PlaceAt(caption, at);
}

// Gives a rollover that was never positioned its first layout: find the starting corners, scale
// down wide pictures, move the parts, then record the offsets that later relative placing uses.
void PopupRolloverDlg::PlaceAtDefaultPositions()
{
    if (!g_Positions.read) {
        g_Positions.read = true;
        using Position = PopupRolloverPositionDlg;
        // The Top value of the first entry serves as the test for a stored history: 0 counts as
        // none and selects the built-in places. Entries are numbered from 1 and hold pixels, so a
        // Left of 20 becomes 15000 units.
        if (Position::GetHistoryEntry(Position::Top, 1) != 0) {
            for (int i = 0; i < 3; ++i)
                g_Positions.place[i] =
                    CPoint(static_cast<LONG>(Position::GetHistoryEntry(Position::Left, i + 1) * kUnitsPerPixel),
                           static_cast<LONG>(Position::GetHistoryEntry(Position::Top, i + 1) * kUnitsPerPixel));
        } else {
            // The built-in corners are 100, 200 and 20 pixels in from the left and the top.
            g_Positions.place[0] = CPoint(75000, 75000);
            g_Positions.place[1] = CPoint(150000, 150000);
            g_Positions.place[2] = CPoint(15000, 15000);
        }
    }
    // Without a spread or a page the width is 0, which switches off the scaling below.
    const int pageWidth = m_pSpread && m_pSpread->GetPageCount() > 0 ? m_pSpread->GetPageRect(0).Width() : 0;
    DrawObject* parts[3] = {m_pRollover, &m_pRollover->GetPopupDrawObject(), &m_pRollover->GetPopupTextObject()};
    // Pictures wider than the page are scaled down: the Normal one to a
    // quarter of the page, the Over one to the page.
    const double share[2] = {0.25, 1.0};
    // The caption is left out of the scaling. On a page 600000 wide, a Normal picture of 1200000
    // by 800000 gets the factor 0.125 and becomes 150000 by 100000; the same Over picture gets 0.5
    // and becomes 600000 by 400000. One exactly as wide as the page is not touched. The corner at
    // 0, 0 is temporary, as the next loop moves each part.
    for (int i = 0; i < 2; ++i) {
        const CRect box = BaseSquare::MappedBox(*parts[i]);
        if (pageWidth > 0 && box.Width() > pageWidth && parts[i]->CanResizeFreely()) {
            const double factor = share[i] * pageWidth / box.Width();
            parts[i]->FitToRect(CRect(0, 0, static_cast<LONG>(box.Width() * factor),
                                      static_cast<LONG>(box.Height() * factor)),
                                false);
        }
    }
    for (int i = 0; i < 3; ++i)
        PlaceAt(*parts[i], g_Positions.place[i]);
    // Read after the parts have moved, so the offsets match the layout. With the built-in places
    // and no mirroring, Over lies 75000 and the caption -60000 from Normal on both axes.
    const CPoint normal = Translation(*m_pRollover);
    m_pRollover->GetPopupDrawObject().SetRelativeOffset(Translation(m_pRollover->GetPopupDrawObject()) - normal);
    m_pRollover->GetPopupTextObject().SetRelativeOffset(Translation(m_pRollover->GetPopupTextObject()) - normal);
}

CString PopupRolloverDlg::GetPositionSummary() const
{
    CString summary = PartSummary(IDS_NORMAL, *m_pRollover);
    summary += CString(u"  -  ") + PartSummary(IDS_OVER, m_pRollover->GetPopupDrawObject());
    if (m_pRollover->GetPopupTextObject().GetIncludeText())
        summary += CString(u"  -  ") + PartSummary(IDS_CAPTION, m_pRollover->GetPopupTextObject());
    return summary;
}

void PopupRolloverDlg::OnSetPosition()
{
    // The full check comes first because the position dialog works on the rollover itself, which
    // needs its pictures, its measured caption and a first layout by then.
    if (!CheckAndImport(true, true, true))
        return;
    // The copy is taken after the import, so Cancel brings back the places but keeps the newly
    // chosen pictures and caption.
    const std::unique_ptr<PopupRolloverObject> kept(static_cast<PopupRolloverObject*>(m_pRollover->Clone()));
    const bool shown = isVisible();
    // Must be set before hide(), which ends the modal loop: RunModalLoop reads the flag to tell
    // this from a real close. A dialog that was not visible is not shown afterwards either.
    m_bHiddenForPosition = shown;
    hide();
    // Takes this dialog's parent as its own, since this dialog is hidden meanwhile.
    PopupRolloverPositionDlg dialog(m_pDocument, m_pView, m_pSpread, m_pRollover, parentWidget());
    dialog.SetOriginal(m_pOriginal);
    if (dialog.DoModal() == IDOK) {
        DrawObject* parts[3] = {m_pRollover, &m_pRollover->GetPopupDrawObject(), &m_pRollover->GetPopupTextObject()};
        g_Positions.read = true;
        for (int i = 0; i < 3; ++i) {
            // The corners become the defaults for the next new rollover of this run. A mirrored
            // axis is corrected: a translation of 150000 with a box 75000 wide is stored as 75000.
            const CRect box = BaseSquare::MappedBox(*parts[i]);
            const CPoint at = Translation(*parts[i]);
            // The visual top-left corner.
            g_Positions.place[i] = CPoint(at.x + (parts[i]->GetScale().GetX() < 0 ? -box.Width() : 0),
                                          at.y + (parts[i]->GetScale().GetY() < 0 ? -box.Height() : 0));
        }
    } else {
        m_pRollover->CopyPopupRollover(*kept);
    }
    // Cancel counts as well: the places put back are accepted as the position, so OnOK no longer
    // asks for one.
    m_pRollover->SetIsInitialised(true);
    if (shown)
        show();
}

int PopupRolloverDlg::RunModalLoop()
{
    do {
        // Cleared before each round, so only a hide during that round asks for another. A real
        // close ends the loop through IsEnded, whatever the flag says.
        m_bHiddenForPosition = false;
        VCResourceDialog::RunModalLoop();
    } while (!IsEnded() && m_bHiddenForPosition);
    return GetEndResult();
}

void PopupRolloverDlg::OnOK()
{
    // Checks and imports again, because the controls may have changed since the last check. Each
    // early return leaves the dialog open.
    if (!CheckAndImport(true, true, true))
        return;
    // Default places do not count as a position; the flag is set in OnSetPosition, so a new
    // rollover has to go through that dialog once.
    if (!m_pRollover->GetIsInitialised()) {
        MessageBoxService::Show(IDS_SET_POSITION_FIRST, MB_OK, this);
        return;
    }
    const CString section = LoadResString(kHistorySection);
    // Converted before saving, so the histories hold the UNC form of the paths, the one
    // HoldsEmbedded also accepts.
    m_strNormalPath = VCFileName::ToUNC(m_strNormalPath);
    m_strOverPath = VCFileName::ToUNC(m_strOverPath);
    VUIDlgUtils::SaveHistory(m_strNormalPath, section, kNormalHistory);
    VUIDlgUtils::SaveHistory(m_strOverPath, section, kOverHistory);
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(kEmbedAttribute, m_bEmbed);
    PopupRolloverTextObject& caption = m_pRollover->GetPopupTextObject();
    // A caption that is not displayed changes neither the caption history nor the style remembered
    // for the next rollover.
    if (caption.GetIncludeText()) {
        VUIDlgUtils::SaveHistory(m_strCaption, section, kCaptionHistory);
        RememberCaption(caption);
        MeasureCaption();
    }
    VCResourceDialog::OnOK();
}

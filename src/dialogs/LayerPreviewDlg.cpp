/*
 * Runs a panel that previews one layer of a document and follows changes through the document's
 * update hints. Toggle looks for an open panel in the container and then closes it, points it at
 * another layer or creates a new one. Until OnInitDialog has built the child widgets the layer
 * waits in m_pInitialLayer; afterwards the preview window holds it. The panel listens to the
 * document from construction until OnDestroy or the destructor, and the shared s_LastRect hands
 * its position on to the next panel.
 */
#include "dialogs/LayerPreviewDlg.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <utility>

#include "dialogs/DialogContainer.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "ui/previews/LayerPreviewWnd.h"

namespace {

constexpr UINT kStrPreview = 4661;
constexpr UINT kStrShowMaster = 24439;
constexpr int kInset = 5;
constexpr int kBottomRoom = 25;
constexpr QSize kFirstSize(260, 220);

enum : LONG
{
    kHintObjectsChanged = 7,
    kHintObjectsDrawn = 8,
    kHintRedrawArea = 10,
    kHintSpreadChanged = 14,
};

// Null for no layer and for a layer whose parent is not a Spread; ShowMasterBoxFor takes null as
// "not a master" and shows the box.
Spread* SpreadOf(Layer* layer)
{
    return layer ? dynamic_cast<Spread*>(layer->GetParent()) : nullptr;
}

} // namespace

QRect LayerPreviewDlg::s_LastRect;

LayerPreviewDlg::LayerPreviewDlg(DialogContainer* container, DornelDoc* document, Layer* layer,
                                 CurrentSpread currentSpread, QWidget* parent)
    : BaseDialog(container, kTemplateId, parent), m_pDocument(document), m_pInitialLayer(layer),
      m_CurrentSpread(std::move(currentSpread))
{
    setObjectName(QStringLiteral("LayerPreviewDlg"));
    setSizeGripEnabled(true);
    if (m_pDocument)
        m_pDocument->AddListener(this);
}

LayerPreviewDlg::~LayerPreviewDlg()
{
    if (m_pDocument)
        m_pDocument->RemoveListener(this);
}

LayerPreviewDlg* LayerPreviewDlg::Toggle(DialogContainer& container, DornelDoc* document, Layer* layer,
                                         CurrentSpread currentSpread, QWidget* parentFrame)
{
    if (auto* open = dynamic_cast<LayerPreviewDlg*>(container.FindDialog(kTemplateId))) {
        if (open->GetLayer() == layer) {
            open->OnCancel();
            return nullptr;
        }
        open->SetLayer(layer);
        return open;
    }
    auto* dialog = new LayerPreviewDlg(&container, document, layer, std::move(currentSpread));
    container.AddDialog(dialog, parentFrame);
    dialog->show();
    dialog->activateWindow();
    dialog->setFocus();
    return dialog;
}

BOOL LayerPreviewDlg::OnInitDialog()
{
    m_pPreview = new LayerPreviewWnd(m_pDocument, this);
    m_pPreview->setObjectName(QString::number(kPreviewId));
    m_pShowMaster = new QCheckBox(LoadResString(kStrShowMaster).ToQString(), this);
    m_pShowMaster->setObjectName(QString::number(kShowMasterId));
    RzAddControl(m_pPreview, StretchWidth | StretchHeight);
    RzAddControl(m_pShowMaster, FollowBottom);
    // An empty rectangle means no position has been saved yet. The panel then takes its first size
    // and is centred on its owner: with the owner's centre at (500, 400) and a 260 by 220 panel,
    // whose own centre is (129, 109), the corner goes to (371, 291).
    if (s_LastRect.isEmpty()) {
        resize(kFirstSize);
        if (QWidget* owner = parentWidget())
            move(owner->geometry().center() - rect().center());
    } else {
        RzLoadPosition(this, s_LastRect);
    }
    m_pPreview->SetLayer(m_pInitialLayer);
    UpdateCaption();
    ShowMasterBoxFor(SpreadOf(m_pInitialLayer));
    // The box is ticked before its signal is connected, so the handler does not run here and the
    // preview's flag has to be set by hand on the next line.
    m_pShowMaster->setChecked(true);
    m_pPreview->m_bShowMasterPages = true;
    connect(m_pShowMaster, &QCheckBox::toggled, this, [this](bool on) {
        m_pPreview->m_bShowMasterPages = on;
        m_pPreview->FitToWindow();
        m_pPreview->update();
    });
    return TRUE;
}

void LayerPreviewDlg::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // A resize can arrive before OnInitDialog has made the children, when there is nothing to lay
    // out.
    if (!m_pPreview)
        return;
    const QSize size = event->size();
    // For a 260 by 220 panel the preview is 250 by 190 at (5, 5) and the check box 250 by 19 at
    // (5, 198). The lower bound of 1 keeps the preview's size positive when the panel is smaller
    // than its margins.
    m_pPreview->setGeometry(kInset, kInset, std::max(1, size.width() - 2 * kInset),
                            std::max(1, size.height() - kInset - kBottomRoom));
    m_pShowMaster->setGeometry(kInset, size.height() - kBottomRoom + 3, size.width() - 2 * kInset,
                               kBottomRoom - 6);
}

Layer* LayerPreviewDlg::GetLayer() const
{
    return m_pPreview ? m_pPreview->GetLayer() : m_pInitialLayer;
}

void LayerPreviewDlg::SetLayer(Layer* layer)
{
    if (m_pPreview)
        m_pPreview->SetLayer(layer);
    else
        m_pInitialLayer = layer;
    // The caption is built from GetLayer(), so it is refreshed only after the new layer has been
    // stored.
    UpdateCaption();
}

void LayerPreviewDlg::UpdateCaption()
{
    Layer* layer = GetLayer();
    const LayerInfo* info = layer ? layer->GetInfo() : nullptr;
    QString caption = LoadResString(kStrPreview).ToQString();
    if (info)
        caption += QStringLiteral(": ") + info->GetName().ToQString();
    setWindowTitle(caption);
}

// Changes only the visibility of the box; its tick and the preview's master page flag stay as they
// were.
void LayerPreviewDlg::ShowMasterBoxFor(Spread* spread)
{
    if (m_pShowMaster)
        m_pShowMaster->setVisible(!(spread && spread->IsMasterSpread()));
}

void LayerPreviewDlg::OnDocumentUpdate(CView*, LONG hint, CObject*)
{
    if (!m_pPreview)
        return;
    switch (hint) {
    case kHintObjectsChanged:
    case kHintObjectsDrawn:
    case kHintRedrawArea:
        if (isVisible())
            m_pPreview->update();
        break;
    case kHintSpreadChanged:
        // The callback may be empty, and calling an empty std::function throws, so it is tested
        // first. Without a spread the preview keeps the layer it has.
        if (Spread* spread = m_CurrentSpread ? m_CurrentSpread() : nullptr) {
            // The end of the new spread's layer chain.
            m_pPreview->SetLayer(spread->GetLastLayer());
            UpdateCaption();
            ShowMasterBoxFor(spread);
        }
        break;
    default:
        break;
    }
}

void LayerPreviewDlg::OnDestroy()
{
    s_LastRect = RzSavePosition(this);
    // The panel is deleted later; its document may close before that.
    if (DornelDoc* document = std::exchange(m_pDocument, nullptr))
        document->RemoveListener(this);
    BaseDialog::OnDestroy();
}

#include "dialogs/page/GuidesDlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "commands/CmdTransaction.h"
#include "commands/pages/GuideCmd.h"
#include "dialogs/page/GuidesGroupBox.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/visitors/MultiGuideStickVisitor.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

constexpr UINT kHelpContext = 1;

// The integer a row's text starts with, as the C library reads it.
long LeadingInteger(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::strtol(bytes.constData(), nullptr, 10);
}

std::vector<QString> Rows(const QListWidget& list)
{
    std::vector<QString> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.push_back(list.item(i)->text());
    return rows;
}

int FindExact(const QListWidget& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text)
            return i;
    return -1;
}

} // namespace

GuidesDlg::GuidesDlg(IDornelView* view, DornelDoc* document, bool stickyGuides)
    : CPropertyPage(IDD), m_pView(view), m_pDocument(document), m_bStickyGuides(stickyGuides),
      m_Display(1.0, document ? document->GetDefaultUnits() : VCUnit::Inches)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Guides");
    if (Spread* spread = view ? view->GetCurrentSpread() : nullptr)
        for (Tree* child = spread->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* layer = dynamic_cast<Layer*>(child); layer && layer->GetInfo()->IsPrimaryLayer()) {
                m_pLayerInfo = layer->GetInfo();
                break;
            }
}

GuidesDlg::~GuidesDlg() = default;

int GuidesDlg::SortedRow(const std::vector<QString>& rows, const QString& text)
{
    const long value = LeadingInteger(text);
    if (value <= 0)
        return 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (LeadingInteger(rows[i]) >= value)
            return int(i);
    return int(rows.size());
}

BOOL GuidesDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    const auto group = [this, groups](bool horizontal) {
        auto* frame =
            new GuidesGroupBox(horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical"), this);
        frame->setObjectName(QString::number(horizontal ? IDC_HORIZONTAL_FRAME : IDC_VERTICAL_FRAME));
        auto* inside = new QVBoxLayout(frame);
        auto* edit = new VUIUnitEdit(frame);
        edit->setObjectName(QString::number(horizontal ? IDC_HORIZONTAL : IDC_VERTICAL));
        edit->Initialise(VCUnit(INT_MIN, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), m_Display);
        edit->EnableUnits();
        auto* list = new QListWidget(frame);
        list->setObjectName(QString::number(horizontal ? IDC_HORIZONTAL_LIST : IDC_VERTICAL_LIST));
        inside->addWidget(edit);
        inside->addWidget(list);
        groups->addWidget(frame);
        edit->installEventFilter(this);
        list->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
        connect(list, &QListWidget::currentRowChanged, this, [this, horizontal] { OnRowChosen(horizontal); });
        (horizontal ? m_pHorizontalFrame : m_pVerticalFrame) = frame;
        (horizontal ? m_pHorizontal : m_pVertical) = edit;
        (horizontal ? m_pHorizontalList : m_pVerticalList) = list;
    };
    group(false);
    group(true);
    layout->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* text, UINT id, void (GuidesDlg::*handler)()) {
        auto* push = new QPushButton(QString::fromLatin1(text), this);
        push->setObjectName(QString::number(id));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        connect(push, &QPushButton::clicked, this, handler);
        return push;
    };
    m_pAdd = button("&Add", IDC_ADD, &GuidesDlg::OnAdd);
    m_pChange = button("&Change", IDC_CHANGE, &GuidesDlg::OnChange);
    m_pRemove = button("&Remove", IDC_REMOVE, &GuidesDlg::OnRemove);
    m_pRemoveAll = button("R&emove All", IDC_REMOVE_ALL, &GuidesDlg::OnRemoveAll);
    layout->addLayout(buttons);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(
        QStringLiteral("Hint\nUse the guides to help position and align objects in your layout."));
    layout->addWidget(hint);
    for (GuidesGroupBox* frame : {m_pVerticalFrame, m_pHorizontalFrame})
        frame->SetColours(Qt::black, Qt::black);
    m_pVertical->SetValue(0);
    m_pHorizontal->SetValue(0);
    FillList(false);
    FillList(true);
    SetHorizontalActive(true);
    return TRUE;
}

QString GuidesDlg::Format(int position) const
{
    return VUIUnitEdit::FormatValue(position, m_Display);
}

void GuidesDlg::InsertSorted(QListWidget* list, const QString& text)
{
    list->insertItem(SortedRow(Rows(*list), text), text);
}

void GuidesDlg::FillList(bool horizontal)
{
    QListWidget* list = GetList(horizontal);
    const QSignalBlocker block(list);
    list->clear();
    Spread* spread = m_pView ? m_pView->GetCurrentSpread() : nullptr;
    const Layer* layer = spread && m_pLayerInfo ? spread->FindLayer(m_pLayerInfo) : nullptr;
    const int vertical = horizontal ? 0 : 1;
    for (int i = 0; layer && i < layer->GetGuideCount(vertical); ++i) {
        int position = 0;
        // A hidden guide is not drawn, and not listed.
        if (layer->GetGuide(vertical, i, position) && layer->IsGuideVisible(vertical, position))
            InsertSorted(list, Format(position));
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void GuidesDlg::SetHorizontalActive(bool horizontal)
{
    m_bHorizontalActive = horizontal;
    m_pHorizontalFrame->SetHighlight(horizontal);
    m_pVerticalFrame->SetHighlight(!horizontal);
    UpdateButtons();
}

bool GuidesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_pHorizontal || watched == m_pHorizontalList)
            SetHorizontalActive(true);
        else if (watched == m_pVertical || watched == m_pVerticalList)
            SetHorizontalActive(false);
    }
    return CPropertyPage::eventFilter(watched, event);
}

void GuidesDlg::UpdateButtons()
{
    if (!m_pAdd)
        return;
    const QListWidget* list = GetList(m_bHorizontalActive);
    const bool selected = list->currentRow() >= 0 && list->currentItem() && list->currentItem()->isSelected();
    m_pAdd->setEnabled(!GetEdit(m_bHorizontalActive)->text().isEmpty());
    m_pChange->setEnabled(selected);
    m_pRemove->setEnabled(selected);
    m_pRemoveAll->setEnabled(list->count() > 0);
}

void GuidesDlg::OnRowChosen(bool horizontal)
{
    QListWidget* list = GetList(horizontal);
    if (QListWidgetItem* row = list->currentItem())
        GetEdit(horizontal)->setText(row->text());
    VUIUnitEdit* edit = GetEdit(horizontal);
    edit->setFocus();
    edit->selectAll();
    UpdateButtons();
}

void GuidesDlg::FocusEdit()
{
    VUIUnitEdit* edit = GetEdit(m_bHorizontalActive);
    edit->setFocus();
    edit->selectAll();
}

bool GuidesDlg::ActiveText(QString& text) const
{
    double value = 0;
    if (!GetEdit(m_bHorizontalActive)->GetValue(value))
        return false;
    text = Format(int(std::trunc(value)));
    return true;
}

void GuidesDlg::OnAdd()
{
    QString text;
    if (ActiveText(text)) {
        QListWidget* list = GetList(m_bHorizontalActive);
        const QSignalBlocker block(list);
        if (FindExact(*list, text) < 0)
            InsertSorted(list, text);
        list->setCurrentRow(FindExact(*list, text));
    }
    FocusEdit();
    UpdateButtons();
}

void GuidesDlg::OnChange()
{
    QString text;
    if (ActiveText(text)) {
        QListWidget* list = GetList(m_bHorizontalActive);
        const QSignalBlocker block(list);
        if (FindExact(*list, text) < 0) {
            if (list->currentRow() >= 0)
                delete list->takeItem(list->currentRow());
            InsertSorted(list, text);
            list->setCurrentRow(FindExact(*list, text));
        } else {
            list->setCurrentRow(FindExact(*list, text));
        }
    }
    FocusEdit();
    UpdateButtons();
}

void GuidesDlg::OnRemove()
{
    QListWidget* list = GetList(m_bHorizontalActive);
    const int row = list->currentRow();
    if (row < 0) {
        FocusEdit();
        return;
    }
    {
        const QSignalBlocker block(list);
        delete list->takeItem(row);
        if (list->count() == 0)
            GetEdit(m_bHorizontalActive)->SetValue(0);
        else
            list->setCurrentRow(row < list->count() ? row : row - 1);
    }
    OnRowChosen(m_bHorizontalActive);
}

void GuidesDlg::OnRemoveAll()
{
    QListWidget* list = GetList(m_bHorizontalActive);
    if (list->count() > 0) {
        const QSignalBlocker block(list);
        list->clear();
        GetEdit(m_bHorizontalActive)->SetValue(0);
    }
    FocusEdit();
    UpdateButtons();
}

void GuidesDlg::OnOK()
{
    // Only the page in front acts.
    if (GetSheet() && GetSheet()->GetActivePage() != this)
        return;
    Spread* spread = m_pView ? m_pView->GetCurrentSpread() : nullptr;
    Layer* layer = spread && m_pLayerInfo ? spread->FindLayer(m_pLayerInfo) : nullptr;
    if (!m_pDocument || !layer)
        return;
    CmdTransaction transaction(m_pDocument, CString());
    MultiGuideStickVisitor stick(m_pDocument, m_bStickyGuides);
    for (const bool horizontal : {false, true}) {
        const int vertical = horizontal ? 0 : 1;
        // The rows as positions; a position listed twice is one guide.
        std::vector<int> positions;
        const QListWidget* list = GetList(horizontal);
        for (int i = 0; i < list->count(); ++i) {
            VCUnit unit;
            int position = 0;
            if (VCUnit::ParseUnits(list->item(i)->text(), m_Display.GetUnitType(), unit))
                position = int(std::trunc(unit.GetValue(VCUnit::DocumentUnits)));
            if (std::find(positions.begin(), positions.end(), position) == positions.end())
                positions.push_back(position);
        }
        for (int index = layer->GetGuideCount(vertical) - 1; index >= 0; --index) {
            int old = 0;
            layer->GetGuide(vertical, index, old);
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new GuideCmd(GuideCmd::Delete, index, old, old, vertical, layer)));
        }
        for (const int position : positions) {
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new GuideCmd(GuideCmd::Add, -1, position, position, vertical, layer)));
            stick.AddGuide(vertical != 0, position);
        }
    }
    // Objects on the new guides stick to them.
    stick.VisitSpread(spread);
    transaction.FastUpdate();
}

void GuidesDlg::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpTopic, kHelpContext);
}

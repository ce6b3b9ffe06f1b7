/*
 * Runs the wizard page on which a form's controls, labels and hidden values are listed, added,
 * edited and ordered. LoadForm fills m_Committed from the form, FillList turns that into m_Rows
 * with duplicated objects, and the buttons work on m_Rows. Commit, on Next, writes the rows back
 * to m_Committed and m_Hidden; ApplyContents then puts them into the form and gives up ownership.
 * Until then m_Rows owns its objects, while m_Committed merely shares the pointers after a Commit.
 */
#include "web/forms/ui/WebFormWizContents.h"

#include "web/forms/ui/CWebFormWizListCtrl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "commands/CmdTransaction.h"
#include "dialogs/NameValueDlg.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/commands/LocatedObjectReplacer.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/EditWebFormObjectInfoCmd.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/ui/WebFormButtonEditDlg.h"
#include "web/forms/ui/WebFormCaptchaEditDlg.h"
#include "web/forms/ui/WebFormCheckboxEditDlg.h"
#include "web/forms/ui/WebFormComboboxEditDlg.h"
#include "web/forms/ui/WebFormEditPropertySheet.h"
#include "web/forms/ui/WebFormFileEditDlg.h"
#include "web/forms/ui/WebFormRadioEditDlg.h"
#include "web/forms/ui/WebFormStdObjectDlg.h"
#include "web/forms/ui/WebFormTextAreaEditDlg.h"
#include "web/forms/ui/WebFormWizNewControlDlg.h"
#include "web/forms/ui/WebFormWizVisitor.h"
#include "web/forms/ui/WebFormWizard.h"
#include "platform/ui/CPropertySheet.h"
#include "web/export/ObjectLocation.h"
#include "web/forms/ui/WebFormActionDlg.h"

namespace {

enum : UINT
{
    IDS_HIDDEN_VALUE = 6768,
    IDS_HIDDEN_CAPTION = 6770,
    IDS_EDIT_BOX = 6761,
    IDS_TEXT_AREA = 6800,
    IDS_FILE = 6766,
    IDS_COMBO = 6751,
    IDS_CHECK = 6746,
    IDS_RADIO = 6787,
    IDS_CAPTCHA = 6745,
    IDS_SUBMIT_ROW = 6797,
    IDS_RESET_ROW = 6792,
    IDS_IMAGE_BUTTON = 6771,
    IDS_BUTTON = 6741,
    IDS_SUBMIT_LABEL = 6744,
    IDS_RESET_LABEL = 6743,
    IDS_NO_SUBMIT = 6784,
    IDS_LOSE_CHANGES = 4798,
    IDS_COLUMN_CONTROL = 6802,
    IDS_COLUMN_NAME = 6803,
    IDS_COLUMN_LABEL = 6805,
    IDS_COLUMN_PREVIEW = 6804,
};
// The standard objects "Pre-defined" offers: complex and simple ones.
constexpr int kPredefinedFilter = 6;
// Page ids returned by OnWizardNext and OnWizardBack, where a positive answer names the page to
// open and -1 stays on this one.
constexpr UINT kStandardPage = 20743;
constexpr UINT kStartPage = 20742;
constexpr UINT kSubmissionPage = 20731;
constexpr int kInvalidateDelay = 250;

// The widths of the columns, kept for every wizard of the running program.
int g_ColumnWidths[WebFormWizContents::ColumnCount] = {90, 100, 90, 110};

struct ControlButton
{
    UINT id;
    const char16_t* caption;
    UINT typeText;
};

// The table's order is the buttons' order from top to bottom. An id needs a case in NewControl, or
// a click on its button adds nothing.
const ControlButton kControlButtons[] = {
    {WebFormWizContents::IDC_EDIT_BOX, u"&Edit Box", IDS_EDIT_BOX},
    {WebFormWizContents::IDC_TEXT_AREA, u"&Text Area", IDS_TEXT_AREA},
    {WebFormWizContents::IDC_FILE, u"&File Browser", IDS_FILE},
    {WebFormWizContents::IDC_COMBO, u"&Combobox", IDS_COMBO},
    {WebFormWizContents::IDC_CHECK, u"C&heckbox", IDS_CHECK},
    {WebFormWizContents::IDC_RADIO, u"R&adio Button", IDS_RADIO},
    {WebFormWizContents::IDC_CAPTCHA, u"CAPTCHA", IDS_CAPTCHA},
};

DrawObject* NewControl(UINT id)
{
    switch (id) {
    case WebFormWizContents::IDC_EDIT_BOX:
        return new WebFormEditObject;
    case WebFormWizContents::IDC_TEXT_AREA:
        return new WebFormTextAreaObject;
    case WebFormWizContents::IDC_FILE:
        return new WebFormFileObject;
    case WebFormWizContents::IDC_COMBO:
        return new WebFormComboboxObject;
    case WebFormWizContents::IDC_CHECK:
        return new WebFormCheckboxObject;
    case WebFormWizContents::IDC_RADIO:
        return new WebFormRadioObject;
    case WebFormWizContents::IDC_CAPTCHA:
        return new WebFormCaptchaObject;
    default:
        return nullptr;
    }
}

// What column 1 shows: a radio button's value, another control's name.
CString NameText(const WebFormWizContentItem& item)
{
    if (!item.object)
        return item.hiddenName;
    // Tested before the general control, which would answer with GetName: for a radio button that
    // is its group, which several rows can share.
    if (auto* radio = dynamic_cast<WebFormRadioObject*>(item.object))
        return radio->GetValue();
    if (auto* control = dynamic_cast<WebFormBaseObject*>(item.object))
        return control->GetName();
    return CString();
}

// Loads the control, runs the dialog and returns a newly built object that the caller owns, or
// null on cancel. The old control must stay alive until this returns, since a dialog may build
// from it.
template <class Dialog, class Control> DrawObject* RunEdit(Dialog& dialog, const Control& control)
{
    dialog.Load(control);
    if (DialogService::RunModal(dialog) != IDOK)
        return nullptr;
    return dialog.BuildControl().release();
}

} // namespace

WebFormWizContents::WebFormWizContents(WebFormWizard& wizard) : CPropertyPage(IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("WebFormWizContents"));
}

WebFormWizContents::~WebFormWizContents()
{
    // Applying hands the rows' objects to the form; rows still here (a
    // wizard cancelled after Next) went into none.
    for (WebFormWizContentItem& row : m_Rows)
        delete row.object;
}

QPushButton* WebFormWizContents::GetButton(UINT id) const
{
    for (const auto& [buttonId, button] : m_Buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

BOOL WebFormWizContents::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QHBoxLayout(this);
    m_pList = new CWebFormWizListCtrl(m_Wizard.GetDocument(), this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({LoadResString(IDS_COLUMN_CONTROL).ToQString(), LoadResString(IDS_COLUMN_NAME).ToQString(),
                              LoadResString(IDS_COLUMN_LABEL).ToQString(),
                              LoadResString(IDS_COLUMN_PREVIEW).ToQString()});
    int columnsWidth = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        m_pList->setColumnWidth(column, g_ColumnWidths[column]);
        columnsWidth += g_ColumnWidths[column];
    }
    // Wide enough to show the previews without scrolling.
    m_pList->setMinimumWidth(columnsWidth + 2 * m_pList->frameWidth() +
                             m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addWidget(m_pList, 1);
    auto* side = new QVBoxLayout;
    // Each button goes into m_Buttons with its id, which is how GetButton and UpdateButtons find
    // it later.
    const auto addButton = [&](UINT id, const QString& caption, auto action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::number(id));
        // Qt makes push buttons in a dialog auto-default, and Enter in the list could then press
        // one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        side->addWidget(button);
        m_Buttons.emplace_back(id, button);
    };
    for (const ControlButton& control : kControlButtons)
        addButton(control.id, QString::fromUtf16(control.caption), [this, id = control.id] { AddControl(id); });
    addButton(IDC_SUBMIT, QStringLiteral("&Submit Button"), [this] { AddPushButton(true); });
    addButton(IDC_RESET, QStringLiteral("&Reset Button"), [this] { AddPushButton(false); });
    addButton(IDC_HIDDEN, QStringLiteral("&Hidden Value"), [this] { AddHiddenValue(); });
    addButton(IDC_PREDEFINED, QStringLiteral("Pre-defined"), [this] { AddPredefined(); });
    addButton(IDC_MOVE_UP, QStringLiteral("Move Up"), [this] { MoveSelected(true); });
    addButton(IDC_MOVE_DOWN, QStringLiteral("Move Down"), [this] { MoveSelected(false); });
    addButton(IDC_EDIT_CONTROL, QStringLiteral("E&dit Control..."), [this] { EditItem(GetSelectedRow()); });
    addButton(IDC_EDIT_LABEL, QStringLiteral("Edit &Label..."), [this] { EditLabel(GetSelectedRow()); });
    addButton(IDC_DELETE, QStringLiteral("Delete"), [this] { DeleteSelected(); });
    side->addStretch(1);
    layout->addLayout(side);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { EditItem(m_pList->indexOfTopLevelItem(row)); });
    m_pList->installEventFilter(this);
    return answer;
}

// Appends to m_Committed, so it belongs before the activation that fills the list. The items still
// point to the form's own objects here; FillList duplicates them so that edits leave the form
// alone. A null form adds nothing.
void WebFormWizContents::LoadForm(WebFormObject* form)
{
    if (!form)
        return;
    WebFormWizVisitor visitor;
    visitor.Collect(form);
    for (int i = 0; i < visitor.GetCount(); ++i) {
        DrawObject* object = visitor.GetLocations()[i].GetDrawObject();
        if (!object)
            continue;
        WebFormWizContentItem item;
        item.object = object;
        // The visitor's own index is kept even when an earlier entry was skipped, because
        // ApplyContents collects the form again and finds the old place by this number.
        item.sourceIndex = i;
        if (Frame* label = visitor.GetLabels()[i])
            item.label = WebFormLayoutMgrBase::GetFrameText(label);
        m_Committed.push_back(item);
    }
    m_Hidden.Assign(form->GetHiddenValues());
}

// Clears m_Rows without deleting, so the rows must own nothing by then. OnSetActive calls this
// only while m_bFilled is unset, and ApplyContents and ClearList empty the vector when they unset
// it. Hidden values are listed after the controls.
void WebFormWizContents::FillList()
{
    m_Rows.clear();
    int preselected = -1;
    for (const WebFormWizContentItem& committed : m_Committed) {
        WebFormWizContentItem row = committed;
        row.object = DrawObject::Duplicate(committed.object);
        if (!row.object)
            continue;
        // Compared with the committed object, since the row holds a duplicate at another address.
        // The size before push_back is the index the row is about to get.
        if (m_pPreselected && committed.object == m_pPreselected)
            preselected = static_cast<int>(m_Rows.size());
        m_Rows.push_back(row);
    }
    for (const NameValueList::Pair& pair : m_Hidden.GetPairs()) {
        WebFormWizContentItem row;
        row.hiddenName = pair.first;
        row.hiddenValue = pair.second;
        m_Rows.push_back(row);
    }
    m_Wizard.SetChanged(false);
    m_bFilled = true;
    ShowRows();
    if (preselected >= 0) {
        SelectRow(preselected);
        UpdateButtons();
    }
    m_pPreselected = nullptr;
}

// Rebuilds the widget from m_Rows, so callers change the vector first. The selection is carried
// over by index and capped: with index 4 selected and only four rows left, min(4, 3) selects row
// 3. An empty vector gives -1, which selects nothing.
void WebFormWizContents::ShowRows()
{
    if (!m_pList)
        return;
    const int selected = GetSelectedRow();
    m_pList->clear();
    for (const WebFormWizContentItem& item : m_Rows) {
        m_pList->AddRow({GetControlTypeText(item).ToQString(), NameText(item).ToQString(), item.label.ToQString()},
                        item.object, item.hiddenValue.ToQString());
    }
    SelectRow(std::min(selected, static_cast<int>(m_Rows.size()) - 1));
    UpdateButtons();
}

int WebFormWizContents::GetSelectedRow() const
{
    if (!m_pList)
        return -1;
    const QList<QTreeWidgetItem*> rows = m_pList->selectedItems();
    return rows.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(rows.front());
}

// A negative or too large row only clears the selection. The current item is set as well, so that
// the arrow keys go on from there.
void WebFormWizContents::SelectRow(int row)
{
    if (!m_pList)
        return;
    m_pList->clearSelection();
    if (QTreeWidgetItem* item = row >= 0 ? m_pList->topLevelItem(row) : nullptr) {
        item->setSelected(true);
        m_pList->setCurrentItem(item);
    }
}

// What the chain does not name, such as a file field, a radio button or a captcha, falls back to
// the object's own description.
CString WebFormWizContents::GetControlTypeText(const WebFormWizContentItem& item)
{
    DrawObject* object = item.object;
    UINT text = 0;
    if (!object)
        text = IDS_HIDDEN_VALUE;
    else if (dynamic_cast<WebFormEditObject*>(object))
        text = IDS_EDIT_BOX;
    else if (dynamic_cast<WebFormTextAreaObject*>(object))
        text = IDS_TEXT_AREA;
    else if (dynamic_cast<WebFormComboboxObject*>(object))
        text = IDS_COMBO;
    else if (dynamic_cast<WebFormCheckboxObject*>(object))
        text = IDS_CHECK;
    else if (auto* button = dynamic_cast<WebFormButtonObject*>(object);
             button && button->GetButtonType() == WebFormButtonType::Submit)
        text = IDS_SUBMIT_ROW;
    else if (button && button->GetButtonType() == WebFormButtonType::Reset)
        text = IDS_RESET_ROW;
    else if (const WebFormObjectInfo* info = object->GetWebFormObjectInfo(false); info && info->GetImageButton())
        text = IDS_IMAGE_BUTTON;
    const CString shown = text ? LoadResString(text) : CString();
    return shown.IsEmpty() && object ? object->GetDescription() : shown;
}

// Group names in row order without repeats: rows with the groups A, B, A give A, B.
std::vector<CString> WebFormWizContents::RadioGroups() const
{
    std::vector<CString> groups;
    for (const WebFormWizContentItem& item : m_Rows)
        if (auto* radio = dynamic_cast<WebFormRadioObject*>(item.object))
            if (std::find(groups.begin(), groups.end(), radio->GetName()) == groups.end())
                groups.push_back(radio->GetName());
    return groups;
}

// New rows go below the selected one, or at the end when none is selected: with 5 rows, selecting
// row 1 gives 2 and no selection gives 5.
int WebFormWizContents::InsertPosition() const
{
    const int selected = GetSelectedRow();
    return selected < 0 ? static_cast<int>(m_Rows.size()) : selected + 1;
}

void WebFormWizContents::InsertRow(int position, const WebFormWizContentItem& item)
{
    position = std::clamp(position, 0, static_cast<int>(m_Rows.size()));
    m_Rows.insert(m_Rows.begin() + position, item);
    // ShowRows brings back the old selection, so the new row is selected after it; AddControl
    // relies on that when it goes on to edit the row.
    ShowRows();
    SelectRow(position);
    SetChanged();
}

void WebFormWizContents::SetChanged()
{
    m_Wizard.SetChanged(true);
    UpdateButtons();
}

// Asks for a name and label, then inserts the new control below the selection. The unique_ptr
// frees the control on an early return; release() hands it to a row.
void WebFormWizContents::AddControl(UINT buttonId)
{
    std::unique_ptr<DrawObject> control(NewControl(buttonId));
    if (!control)
        return;
    const int position = InsertPosition();
    DornelDoc* document = m_Wizard.GetDocument();
    auto* radio = dynamic_cast<WebFormRadioObject*>(control.get());
    // The id has to exist before the dialog opens, as it is proposed as the name. Radio buttons
    // get none here: their dialog asks for a group and a value.
    if (!radio && document && document->GetHtmlIds())
        document->GetHtmlIds()->AssignId(control.get());
    std::unique_ptr<WebFormWizNewControlDlg> dialog;
    std::vector<CString> groups;
    if (radio) {
        groups = RadioGroups();
        // The group of the last radio button up to the insertion point.
        CString group;
        bool found = false;
        // The loop runs on after a match, so the last radio button in the range decides. With none
        // there, the first group of the whole list is proposed, or an empty name when there are no
        // groups.
        for (int i = 0; i < static_cast<int>(m_Rows.size()) && i <= position; ++i)
            if (auto* before = dynamic_cast<WebFormRadioObject*>(m_Rows[i].object)) {
                group = before->GetName();
                found = true;
            }
        if (!found && !groups.empty())
            group = groups.front();
        dialog = std::make_unique<WebFormWizNewControlDlg>(&groups, group, this);
    } else {
        const CString proposed =
            dynamic_cast<WebFormCaptchaObject*>(control.get()) ? CString(u"captcha") : control->GetObjectID();
        dialog = std::make_unique<WebFormWizNewControlDlg>(proposed, this);
    }
    // Two answers add the control: OK, and the button that also opens its editor. Cancelling that
    // editor still leaves the new row in the list.
    const INT_PTR result = DialogService::RunModal(*dialog);
    if (result != IDOK && result != WebFormWizNewControlDlg::IDC_EDIT_CONTROL)
        return;
    if (radio) {
        radio->SetName(dialog->GetGroup());
        radio->SetValue(dialog->GetName());
    } else if (auto* base = dynamic_cast<WebFormBaseObject*>(control.get())) {
        base->SetName(dialog->GetName());
    }
    WebFormWizContentItem item;
    item.object = control.release();
    item.label = dialog->GetLabel();
    InsertRow(position, item);
    if (result == WebFormWizNewControlDlg::IDC_EDIT_CONTROL)
        EditItem(GetSelectedRow());
}

// No dialog is shown and the row starts without a label. The caption is set before
// FitToNaturalSize, so the size is worked out with it in place.
void WebFormWizContents::AddPushButton(bool submit)
{
    auto* button = new WebFormButtonObject;
    button->SetButtonLabel(LoadResString(submit ? IDS_SUBMIT_LABEL : IDS_RESET_LABEL));
    button->SetButtonType(submit ? WebFormButtonType::Submit : WebFormButtonType::Reset);
    button->FitToNaturalSize();
    WebFormWizContentItem item;
    item.object = button;
    InsertRow(InsertPosition(), item);
}

void WebFormWizContents::AddHiddenValue()
{
    NameValueDlg dialog(LoadResString(IDS_HIDDEN_CAPTION), this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    WebFormWizContentItem item;
    item.hiddenName = dialog.GetName();
    item.hiddenValue = dialog.GetValue();
    InsertRow(InsertPosition(), item);
}

// A library group is taken apart: its controls become rows of their own, with their label texts.
// Any other object becomes a single row as it is.
void WebFormWizContents::AddPredefined()
{
    DornelDoc* document = m_Wizard.GetDocument();
    WebFormStdObjectDlg dialog(document, kPredefinedFilter, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    std::unique_ptr<DrawObject> chosen(dialog.GetObject());
    if (!chosen)
        return;
    HtmlIdAllocator* ids = document ? document->GetHtmlIds() : nullptr;
    int position = InsertPosition();
    // The id is assigned first because the name is taken from it. A radio button keeps its name,
    // which ties it to the others in its group.
    const auto named = [ids](DrawObject* object) {
        if (ids)
            ids->AssignId(object);
        auto* control = dynamic_cast<WebFormBaseObject*>(object);
        if (control && !dynamic_cast<WebFormRadioObject*>(object))
            control->SetName(object->GetObjectID());
    };
    if (chosen->GetRuntimeClass()->m_lpszClassName == std::string_view("GroupObject")) {
        WebFormWizVisitor visitor;
        // The visitor's locations lead into the chosen group, so the rows get duplicates and the
        // group stays alive until the function ends, when the unique_ptr frees it.
        visitor.CollectGroup(chosen.get());
        for (int i = 0; i < visitor.GetCount(); ++i) {
            DrawObject* found = visitor.GetLocations()[i].GetDrawObject();
            if (!found)
                continue;
            WebFormWizContentItem item;
            item.object = DrawObject::Duplicate(found);
            if (!item.object)
                continue;
            named(item.object);
            if (Frame* label = visitor.GetLabels()[i])
                item.label = WebFormLayoutMgrBase::GetFrameText(label);
            m_Rows.insert(m_Rows.begin() + std::min<int>(position, m_Rows.size()), item);
            ++position;
        }
        ShowRows();
        // The position now stands past the last row added: three controls inserted at 2 fill rows
        // 2 to 4 and leave it at 5, so row 4 is selected.
        SelectRow(position - 1);
    } else {
        WebFormWizContentItem item;
        item.object = chosen.release();
        named(item.object);
        m_Rows.insert(m_Rows.begin() + std::min<int>(position, m_Rows.size()), item);
        ShowRows();
        SelectRow(position);
    }
    SetChanged();
}

void WebFormWizContents::MoveSelected(bool up)
{
    const int row = GetSelectedRow();
    const int other = up ? row - 1 : row + 1;
    if (row < 0 || other < 0 || other >= static_cast<int>(m_Rows.size()))
        return;
    // Keys are set from the current order, then the two neighbours trade theirs. Moving C up in A,
    // B, C gives the keys 0, 2, 1 and so the order A, C, B.
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i)
        m_Rows[i].orderKey = i;
    std::swap(m_Rows[row].orderKey, m_Rows[other].orderKey);
    std::stable_sort(m_Rows.begin(), m_Rows.end(),
                     [](const WebFormWizContentItem& a, const WebFormWizContentItem& b) { return a.orderKey < b.orderKey; });
    ShowRows();
    SelectRow(other);
    SetChanged();
}

// Edits a hidden value in place, but replaces a control by the new object its editor builds. The
// label and sourceIndex stay, so ApplyContents still puts the control in its old place. A double
// click can bring in an object with no editor here, for which nothing happens.
void WebFormWizContents::EditItem(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Rows.size()))
        return;
    WebFormWizContentItem& item = m_Rows[row];
    if (!item.object) {
        NameValueDlg dialog(item.hiddenName, item.hiddenValue, LoadResString(IDS_HIDDEN_CAPTION), this);
        if (DialogService::RunModal(dialog) != IDOK)
            return;
        item.hiddenName = dialog.GetName();
        item.hiddenValue = dialog.GetValue();
        ShowRows();
        SetChanged();
        return;
    }
    DrawObject* edited = nullptr;
    if (auto* button = dynamic_cast<WebFormButtonObject*>(item.object)) {
        WebFormButtonEditDlg dialog(false, nullptr);
        edited = RunEdit(dialog, *button);
    } else if (auto* field = dynamic_cast<WebFormEditObject*>(item.object)) {
        WebFormEditPropertySheet sheet(this);
        sheet.Load(*field);
        if (sheet.Run(true) == IDOK)
            edited = sheet.BuildControl().release();
    } else if (auto* captcha = dynamic_cast<WebFormCaptchaObject*>(item.object)) {
        WebFormCaptchaEditDlg dialog(nullptr);
        edited = RunEdit(dialog, *captcha);
    } else if (auto* area = dynamic_cast<WebFormTextAreaObject*>(item.object)) {
        WebFormTextAreaEditDlg dialog(true, this);
        edited = RunEdit(dialog, *area);
    } else if (auto* check = dynamic_cast<WebFormCheckboxObject*>(item.object)) {
        WebFormCheckboxEditDlg dialog(true, this);
        edited = RunEdit(dialog, *check);
    } else if (auto* combo = dynamic_cast<WebFormComboboxObject*>(item.object)) {
        WebFormComboboxEditDlg dialog(true, this);
        edited = RunEdit(dialog, *combo);
    } else if (auto* file = dynamic_cast<WebFormFileObject*>(item.object)) {
        WebFormFileEditDlg dialog(true, this);
        edited = RunEdit(dialog, *file);
    } else if (auto* radio = dynamic_cast<WebFormRadioObject*>(item.object)) {
        const std::vector<CString> groups = RadioGroups();
        WebFormRadioEditDlg dialog(true, &groups, this);
        edited = RunEdit(dialog, *radio);
    }
    if (!edited)
        return;
    // The dialogs above are out of scope by now, so none still refers to the old control.
    delete item.object;
    item.object = edited;
    item.object->InvalidateBounds(kInvalidateDelay);
    ShowRows();
    SetChanged();
}

// Hidden values have no label, so they are refused. The dialog also shows the name, but only the
// label is read back.
void WebFormWizContents::EditLabel(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Rows.size()) || !m_Rows[row].object)
        return;
    WebFormWizContentItem& item = m_Rows[row];
    WebFormWizNewControlDlg dialog(NameText(item), item.label, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    // A label alone is no change worth asking about.
    item.label = dialog.GetLabel();
    ShowRows();
}

// The form itself is not touched yet: the row's sourceIndex goes with it, and ApplyContents
// deletes the original that no row claims.
void WebFormWizContents::DeleteSelected()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    delete m_Rows[row].object;
    m_Rows.erase(m_Rows.begin() + row);
    ShowRows();
    // Selects the row that moved up into the gap, or the new last one: deleting row 3 of four
    // gives min(3, 2) = 2. An emptied list gives -1.
    SelectRow(std::min(row, static_cast<int>(m_Rows.size()) - 1));
    SetChanged();
}

void WebFormWizContents::UpdateButtons()
{
    const int s = GetSelectedRow();
    const int n = s < 0 ? 0 : 1;
    const WebFormWizContentItem* item = s >= 0 && s < static_cast<int>(m_Rows.size()) ? &m_Rows[s] : nullptr;
    const auto enable = [this](UINT id, bool on) {
        if (QPushButton* button = GetButton(id))
            button->setEnabled(on);
    };
    // A row whose object is no WebFormBaseObject can be labelled, moved and deleted, but not
    // edited.
    enable(IDC_EDIT_CONTROL, n == 1 && item && (!item->object || dynamic_cast<WebFormBaseObject*>(item->object)));
    enable(IDC_DELETE, n > 0);
    enable(IDC_EDIT_LABEL, n == 1 && item && item->object);
    enable(IDC_MOVE_UP, s > 0);
    enable(IDC_MOVE_DOWN, s != -1 && s < static_cast<int>(m_Rows.size()) - 1);
}

// Rebuilds both stores from the rows, so Next can be pressed again after coming back. The items in
// m_Committed share their objects with m_Rows. False, when the user declines to go on without a
// submit button, keeps the wizard on this page.
bool WebFormWizContents::Commit()
{
    m_Hidden.RemoveAll();
    m_Committed.clear();
    bool hasSubmit = false;
    bool hasFile = false;
    for (const WebFormWizContentItem& row : m_Rows) {
        if (!row.object) {
            m_Hidden.AppendValue(row.hiddenName, row.hiddenValue);
            continue;
        }
        m_Committed.push_back(row);
        if (auto* button = dynamic_cast<WebFormButtonObject*>(row.object);
            button && button->GetButtonType() == WebFormButtonType::Submit)
            hasSubmit = true;
        if (dynamic_cast<WebFormFileObject*>(row.object))
            hasFile = true;
    }
    if (m_Wizard.IsNewForm() && !hasSubmit && MessageBoxService::Show(IDS_NO_SUBMIT, MB_YESNO, this) != IDYES)
        return false;
    m_Wizard.GetSubmissionPage().SetHasFileField(hasFile);
    return true;
}

// Puts the committed rows into the form, once per Commit, as it hands the objects over. Rows with
// a sourceIndex go to their old place, and what no row claims is deleted. For a form of three
// controls with the second deleted and one added, the indexes are 0, 2 and -1: places 0 and 2 are
// reused, place 1 is deleted and its label emptied.
void WebFormWizContents::ApplyContents(CmdTransaction* transaction, WebFormObject& form, EditWebFormCmd* command,
                                       WebFormLayoutMgrBase& layout)
{
    if (command)
        command->SetHiddenValues(m_Hidden);
    else
        form.GetHiddenValues().Assign(m_Hidden);
    WebFormWizVisitor visitor;
    visitor.Collect(&form);
    const size_t n = std::max({visitor.GetLocations().size(), visitor.GetLabels().size(), m_Committed.size()});
    visitor.GetLocations().resize(n);
    visitor.GetLabels().resize(n, nullptr);
    std::vector<bool> used(n, false);
    DornelDoc* document = layout.GetDocument();
    for (size_t i = 0; i < m_Committed.size(); ++i) {
        WebFormWizContentItem& item = m_Committed[i];
        const int k = item.sourceIndex;
        const bool slot = k >= 0 && static_cast<size_t>(k) < n;
        if (slot)
            used[k] = true;
        // The number counts controls only: with an edit box, a hidden value and a button, the
        // button gets 1.
        PlaceNumberedRow(transaction, layout, slot ? &visitor.GetLocations()[k] : nullptr,
                         slot ? visitor.GetLabels()[k] : nullptr, item.object, item.label, static_cast<int>(i));
        // The object belongs to the form now.
        item.object = nullptr;
    }
    // Deletion waits until the rows have claimed their places, since a row further down may claim
    // an early one.
    for (size_t j = 0; j < n; ++j) {
        if (used[j])
            continue;
        LocatedObjectReplacer::Delete(transaction, document, visitor.GetLocations()[j]);
        if (visitor.GetLabels()[j])
            layout.SetLabelText(visitor.GetLabels()[j], CString());
    }
    // The rows' objects went into the form with the committed items.
    m_Rows.clear();
    m_bFilled = false;
}

// Gives the control and its label the same index and marks them as control and prompt. Option and
// radio index are reset, so numbers from an earlier use do not remain.
void WebFormWizContents::PlaceNumberedRow(CmdTransaction* transaction, WebFormLayoutMgrBase& layout,
                                          const ObjectLocation* slot, Frame* oldLabel, DrawObject* object,
                                          const CString& text, int index)
{
    // Written directly, as the object is not in the layout yet; the label frame is, so its info
    // goes through a command when there is a transaction.
    WebFormObjectInfo* info = object->GetWebFormObjectInfo(true);
    info->SetECommType(WebFormObjectInfo::ECommWizControl);
    info->SetItemIndex(index);
    info->SetOption(0);
    info->SetRadioIndex(0);
    LocatedObjectReplacer::ReplaceInLayout(layout, slot, object, true);
    Frame* label = layout.SetLabelText(oldLabel, text);
    if (!label)
        return;
    // Starts from the label's existing info, so settings not named below are kept.
    WebFormObjectInfo labelInfo;
    if (const WebFormObjectInfo* old = label->GetWebFormObjectInfo(false))
        labelInfo = *old;
    labelInfo.SetLabelNextWebFormItem(true);
    labelInfo.SetECommType(WebFormObjectInfo::ECommWizPrompt);
    labelInfo.SetItemIndex(index);
    labelInfo.SetOption(0);
    labelInfo.SetRadioIndex(0);
    if (transaction)
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebFormObjectInfoCmd(*label, labelInfo)));
    else
        *label->GetWebFormObjectInfo(true) = labelInfo;
}

// With deleteObjects false the objects and hidden values are left alone and only the rows go.
// Unsetting m_bFilled makes the next activation fill the list anew from m_Committed.
void WebFormWizContents::ClearList(bool deleteObjects)
{
    if (deleteObjects) {
        for (WebFormWizContentItem& row : m_Rows)
            delete row.object;
        m_Hidden.RemoveAll();
    }
    m_Rows.clear();
    m_bFilled = false;
    if (m_pList)
        m_pList->clear();
}

bool WebFormWizContents::AskToLoseChanges()
{
    return !m_Wizard.IsChanged() || MessageBoxService::Show(IDS_LOSE_CHANGES, MB_YESNO | MB_ICONWARNING, this) == IDYES;
}

BOOL WebFormWizContents::OnSetActive()
{
    // Coming back from the submission page finds m_bFilled set, so the edited rows stay as they
    // were.
    if (!m_bFilled)
        FillList();
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(m_Wizard.IsNewForm() ? (PSWIZB_BACK | PSWIZB_NEXT) : PSWIZB_NEXT);
    if (m_Wizard.IsNewForm())
        m_Wizard.SetResult(WebFormWizard::ResultPlaceForm);
    UpdateButtons();
    return TRUE;
}

BOOL WebFormWizContents::OnKillActive()
{
    if (m_pList)
        for (int column = 0; column < ColumnCount; ++column)
            g_ColumnWidths[column] = m_pList->columnWidth(column);
    return TRUE;
}

LRESULT WebFormWizContents::OnWizardNext()
{
    return Commit() ? kSubmissionPage : -1;
}

LRESULT WebFormWizContents::OnWizardBack()
{
    if (!AskToLoseChanges())
        return -1;
    // After a Next, m_Committed points to the same objects, so it is emptied along with the rows.
    ClearList(true);
    m_Committed.clear();
    return m_Wizard.HasStandardForm() ? kStandardPage : kStartPage;
}

BOOL WebFormWizContents::OnQueryCancel()
{
    if (!AskToLoseChanges())
        return FALSE;
    // Frees the rows' objects now and empties m_Rows, so the destructor has nothing left to
    // delete.
    ClearList(true);
    return TRUE;
}

void WebFormWizContents::OnHelp()
{
    m_Wizard.ShowHelp(HelpId);
}

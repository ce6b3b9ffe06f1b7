#pragma once

#include <vector>

#include "platform/common/VCUnit.h"
#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class GuidesGroupBox;
class IDornelView;
class LayerInfo;
class QListWidget;
class QPushButton;
class VUIUnitEdit;

// "Guides" of the Layout Guides sheet: the ruler guides of the current
// spread's primary layer as two lists of positions, edited with Add,
// Change, Remove and Remove All; OK puts the lists on the layer as one
// undo step and lets objects stick to the new guides.
class GuidesDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20187,
        IDC_HINT = 25132,
        IDC_VERTICAL = 27263,
        IDC_HORIZONTAL = 25143,
        IDC_VERTICAL_LIST = 27269,
        IDC_HORIZONTAL_LIST = 25145,
        IDC_VERTICAL_FRAME = 27264,
        IDC_HORIZONTAL_FRAME = 25144,
        IDC_ADD = 26639,
        IDC_CHANGE = 24364,
        IDC_REMOVE = 24445,
        IDC_REMOVE_ALL = 24448,
        kHelpTopic = 83,
    };

    GuidesDlg(IDornelView* view, DornelDoc* document, bool stickyGuides);
    ~GuidesDlg() override;

    // Where a row of that text goes in a list of those rows: by the
    // integer its text starts with, 0 and below first.
    static int SortedRow(const std::vector<QString>& rows, const QString& text);

    void OnOK() override;
    void OnHelp() override;

    bool IsHorizontalActive() const { return m_bHorizontalActive; }
    // The direction the buttons act on, as focusing its edit does.
    void SetHorizontalActive(bool horizontal);
    VUIUnitEdit* GetEdit(bool horizontal) const { return horizontal ? m_pHorizontal : m_pVertical; }
    QListWidget* GetList(bool horizontal) const { return horizontal ? m_pHorizontalList : m_pVerticalList; }
    GuidesGroupBox* GetFrame(bool horizontal) const
    {
        return horizontal ? m_pHorizontalFrame : m_pVerticalFrame;
    }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetChangeButton() const { return m_pChange; }
    QPushButton* GetRemoveButton() const { return m_pRemove; }
    QPushButton* GetRemoveAllButton() const { return m_pRemoveAll; }

    void OnAdd();
    void OnChange();
    void OnRemove();
    void OnRemoveAll();

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Format(int position) const;
    void FillList(bool horizontal);
    void InsertSorted(QListWidget* list, const QString& text);
    void UpdateButtons();
    void OnRowChosen(bool horizontal);
    void FocusEdit();
    // The active edit's value formatted, or false when it reads nothing.
    bool ActiveText(QString& text) const;

    IDornelView* m_pView;
    DornelDoc* m_pDocument;
    bool m_bStickyGuides;
    VCUnit m_Display;
    LayerInfo* m_pLayerInfo = nullptr;
    bool m_bHorizontalActive = true;
    VUIUnitEdit* m_pVertical = nullptr;
    VUIUnitEdit* m_pHorizontal = nullptr;
    QListWidget* m_pVerticalList = nullptr;
    QListWidget* m_pHorizontalList = nullptr;
    GuidesGroupBox* m_pVerticalFrame = nullptr;
    GuidesGroupBox* m_pHorizontalFrame = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pChange = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pRemoveAll = nullptr;
};

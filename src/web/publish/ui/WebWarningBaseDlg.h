#pragma once

#include <functional>
#include <memory>

#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class DornelDoc;
class HTMLExport;
class StoryNavigator;
class WebEditCommand;
class QUrl;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// The common part of the windows that end a publish: the list of the
// export's warnings with its Display and Edit buttons, hidden when there is
// nothing to show. Derived windows put their own controls above it
// (GetTopLayout).
class WebWarningBaseDlg : public VCResourceDialog, public VUIResizeDlgUtils, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 20720,
        IDC_WARNINGS_LABEL = 26200,
        IDC_WARNING_LIST = 27303,
        IDC_DISPLAY = 24649,
        IDC_EDIT = 24842,
        IDC_SEPARATOR_TOP = 27317,
        IDC_SEPARATOR_BOTTOM = 27318,
        IDS_WARNING_COLUMN = 6727,
    };

    // The navigator (not owned, may be null) is what the warnings' actions
    // show their source with.
    WebWarningBaseDlg(UINT templateId, StoryNavigator* navigator, HTMLExport* exporter,
                      QWidget* parent = nullptr);

    virtual bool HasWarnings() const { return true; }

    // An address typed or stored for viewing, as it may be opened: an http
    // or https address, or a page inside the published folder. Anything
    // else (a program, a file elsewhere, another scheme) gives an empty
    // URL, so a document can never make the desktop start a program.
    static QUrl ViewableAddress(const QString& text, const QString& publishedFolder);
    virtual void UpdateButtons();

    HTMLExport* GetExporter() const { return m_pExporter; }
    StoryNavigator* GetNavigator() const { return m_pNavigator; }
    // The action of the selected warning; null for none.
    WebEditCommand* GetSelectedCommand() const;
    // A navigator on the exporter's document and the main window's page
    // view, as the summaries need; null without one.
    static std::unique_ptr<StoryNavigator> MakeNavigator(HTMLExport* exporter);
    QTreeWidget* GetWarningList() const { return m_pWarningList; }
    QWidget* GetControl(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    // Display and Edit of the selected warning.
    virtual void OnDisplay();
    virtual void OnEdit();
    void resizeEvent(QResizeEvent* event) override;

    QVBoxLayout* GetTopLayout() const { return m_pTopLayout; }
    // The summaries' "View this URL ->" button before an editable address
    // combo (Enter in it views too), added to the top part.
    QComboBox* AddViewUrlRow(UINT buttonId, UINT comboId, std::function<void()> view);
    // The Close button under everything, as Cancel.
    void AddCloseButton();
    bool GetHasWarningsField() const { return m_bHasWarnings; }

private:
    void FitColumn();

    QTreeWidget* m_pWarningList;
    HTMLExport* m_pExporter;
    StoryNavigator* m_pNavigator;
    bool m_bHasWarnings;
    int m_nColumnWidth = 0;

    QVBoxLayout* m_pTopLayout;
    QLabel* m_pWarningsLabel;
    QPushButton* m_pDisplay;
    QPushButton* m_pEdit;
};

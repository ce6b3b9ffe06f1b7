#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Spread;
class WebFormActionDlg;
class WebFormObject;
class WebFormWizContents;
class WebFormWizStandard;
class WebFormWizStart;

// The form wizard: a form designed as a list of labelled controls and
// hidden values, built (or rebuilt) from it and laid out. A new form starts
// on the page that asks how to make it; an existing one on its contents.
class WebFormWizard : public VUIPropSheet
{
    Q_OBJECT

public:
    enum Result
    {
        ResultNothing = 0,
        ResultPlaceForm = 1,
        ResultBlankForm = 2
    };
    enum : UINT
    {
        IDS_REFORMAT = 6791,
        IDS_CAPTION = 35367,
        IDS_EDIT_FORM_PROPERTIES = 1587,
    };

    WebFormWizard(DornelDoc* document, Spread* spread, QWidget* parent = nullptr);
    ~WebFormWizard() override;

    // An existing form: its contents and submission settings.
    void LoadForm(WebFormObject* form);
    // The contents list opens with this control of the loaded form selected.
    void PreselectControl(DrawObject* control);
    // Runs the wizard on an existing form; on Finish its changes are one
    // step ("Edit Form Properties"). False when cancelled.
    static bool EditForm(DornelDoc* document, Spread* spread, WebFormObject* form, DrawObject* control,
                         QWidget* parent);
    // The chosen standard form (or none); the one held before is deleted.
    void SetStandardForm(WebFormObject* form);
    INT_PTR DoModal() override;
    // Builds the held form from the pages, through the transaction when
    // there is one.
    void Apply(CmdTransaction* transaction);
    // The designed form, which the caller then owns.
    WebFormObject* BuildNewForm();

    DornelDoc* GetDocument() const { return m_pDocument; }
    WebFormObject* GetForm() const { return m_pForm; }
    bool IsNewForm() const { return m_bNewForm; }
    bool HasStandardForm() const { return m_bHasStandardForm; }
    int GetResult() const { return m_nResult; }
    void SetResult(int result) { m_nResult = result; }
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }
    WebFormActionDlg& GetSubmissionPage() const { return *m_pSubmission; }
    WebFormWizContents& GetContentsPage() const { return *m_pContents; }
    WebFormWizStart& GetStartPage() const { return *m_pStart; }
    WebFormWizStandard& GetStandardPage() const { return *m_pStandard; }
    // The application's help for a page's topic.
    void ShowHelp(UINT topic);

private:
    DornelDoc* m_pDocument;
    bool m_bNewForm = true;
    bool m_bHasStandardForm = false;
    WebFormObject* m_pForm = nullptr;
    int m_nResult = ResultNothing;
    bool m_bChanged = false;
    std::unique_ptr<WebFormWizStart> m_pStart;
    std::unique_ptr<WebFormWizStandard> m_pStandard;
    std::unique_ptr<WebFormWizContents> m_pContents;
    std::unique_ptr<WebFormActionDlg> m_pSubmission;
};

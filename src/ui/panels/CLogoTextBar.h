#pragma once

#include "platform/mfc/CString.h"
#include "ui/panels/DNDockDialogBase.h"

class DornelDoc;
class IDornelView;
class QPlainTextEdit;
class Selection;

namespace Story {
class CChangeStoryEvent;
class CShowCaretEvent;
class CStory;
} // namespace Story

namespace VorelUiGdi {
class FlexiDlgButton;
}

// The logo designer's text panel: the text of the selected text object
// (or of the story that holds the caret) in a box; typing there changes
// the object, one undoable change per edit, and with no text object
// selected "Add New Text" places the typed text as a new artistic text in
// the middle of the page.
class CLogoTextBar : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CLogoTextBar)

public:
    static constexpr UINT IDD = 20244;
    static constexpr UINT kCommandId = 38031;
    enum : UINT
    {
        IDC_TEXT = 24767,
        IDC_ADD_TEXT = 31333,
    };

    CLogoTextBar();
    ~CLogoTextBar() override;

    void RepositionControls() override {}
    UINT GetCommandId() const override { return kCommandId; }
    void OnHint(int hint, CObject* object) override;
    void RefreshColours() override;

    QPlainTextEdit* GetEdit() const { return m_pEdit; }
    VorelUiGdi::FlexiDlgButton* GetAddButton() const { return m_pAdd; }
    // The panel text as the box holds it, line breaks as CR LF.
    const CString& GetPanelText() const { return m_strText; }

    // The box's text applied to the selected text object.
    void ApplyText();
    // The panel text as a new artistic text in the middle of the page.
    void AddNewText();

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IDornelView* PanelView();
    DornelDoc* PanelDocument();
    void ListenToText();
    void StopListening();
    void OnShowCaret(const Story::CShowCaretEvent* event);
    void OnChangeStory(const Story::CChangeStoryEvent* event);
    void ShowStoryText(Story::CStory* story);
    // Replaces the box's text without counting as an edit.
    void SetBoxText(const CString& text);
    void UpdateButton(Selection* selection);

    QPlainTextEdit* m_pEdit = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pAdd = nullptr;
    CString m_strText;
    bool m_bCaretHidden = false;
    bool m_bSettingText = false;
    DornelDoc* m_pListened = nullptr;
};

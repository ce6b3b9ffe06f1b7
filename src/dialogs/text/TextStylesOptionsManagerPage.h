#pragma once

#include "platform/ui/VUIPageDlg.h"

class DornelDoc;
class QComboBox;
class QHBoxLayout;
class QLabel;
class StoryPreviewChar;
class StoryPreviewPara;
class StoryPreviewWnd;
class TextStyleOptionsManager;
class VCUnit;

namespace Story {
class CGlyphAttsFlat;
class CParaAttsFlat;
} // namespace Story

// A page of the text format dialog. Pages never touch the text: they read
// the attributes in force from complete sets and write what the user set
// back into such sets, from which the dialog takes the differences. A page
// writes only what its controls hold a determinate value for.
class TextStylesOptionsManagerPage : public VUIPageDlg
{
    Q_OBJECT

public:
    TextStylesOptionsManagerPage(DornelDoc* document, UINT templateId, TextStyleOptionsManager* dialog);
    ~TextStylesOptionsManagerPage() override;

    virtual void SetDocument(DornelDoc* document) { m_pDocument = document; }
    virtual DornelDoc* GetDocument() const { return m_pDocument; }
    TextStyleOptionsManager* GetDialog() const { return m_pDialog; }

    // Whether the page's content allows OK.
    virtual bool IsValid() { return true; }
    virtual void WriteParaAtts(Story::CParaAttsFlat& atts) { (void)atts; }
    virtual void ReadParaAtts(const Story::CParaAttsFlat& atts) { (void)atts; }
    virtual void WriteGlyphAtts(Story::CGlyphAttsFlat& atts) { (void)atts; }
    virtual void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) { (void)atts; }

    // The unit services of the pages, on VUIUnitEdit, VUIUnitSpin and
    // VUIUnitCombo controls (any other kind is left alone). Values are in
    // document units.
    static void InitUnitControl(QWidget* control, const VCUnit& minimum, const VCUnit& maximum, const VCUnit& third,
                                const VCUnit& display);
    static void InitUnitControl(QWidget* control, int value, const VCUnit& display);
    // Determinate: shows the value, except that -1 outside the control's
    // range leaves it as it was; indeterminate: empties the control.
    static void SetUnitValue(QWidget* control, double value, bool determinate);
    // Empty text is indeterminate. The int form rounds to nearest for a
    // whole-number display unit and truncates otherwise.
    static void GetUnitValue(QWidget* control, double& value, bool& determinate);
    static void GetUnitValue(QWidget* control, int& value, bool& determinate);
    // A drop-down list of names: saving takes its text; loading selects the
    // entry that matches exactly, or sets the text when none does.
    static void ExchangeExactString(QComboBox* combo, CString& name, bool save);

protected:
    // The sample windows of the pages: the paragraph preview (list mode
    // for the list pages) and the character preview, named by their id.
    StoryPreviewPara* MakeParaPreview(UINT id, bool list);
    StoryPreviewChar* MakeCharPreview(UINT id);
    // The document's text root, given once, before any format reaches it.
    void InitPreview(StoryPreviewWnd* preview) const;
    // The formats in force with this page's pending writes, the samples
    // around the previewed paragraph in the same character format.
    void UpdateParaPreview(StoryPreviewPara* preview);
    // The character formats in force with this page's pending writes, on
    // the font's name.
    void UpdateCharPreview(StoryPreviewChar* preview);
    // The character formats in force with this page's pending writes.
    Story::CGlyphAttsFlat PendingGlyphAtts();

    // A label whose access key moves to the control it names.
    QLabel* MakeLabel(const QString& text, QWidget* buddy);
    // An edit with its up-down beside it, the edit taking the room.
    static QHBoxLayout* MakePairRow(QWidget* edit, QWidget* spin);

private:
    DornelDoc* m_pDocument;
    TextStyleOptionsManager* m_pDialog;
};

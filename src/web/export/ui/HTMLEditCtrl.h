#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/story/CCrystalEditView.h"

class HTMLAnnotationElement;
class HTMLEditTextBuffer;

// The HTML code editor: colours HTML by tags, attributes, strings,
// comments, entities and script blocks, lets only the code items'
// sections be edited, and offers the placeholder words in its menu.
class HTMLEditCtrl : public CCrystalEditView
{
    Q_OBJECT

public:
    static constexpr int kControlId = 31105;
    static constexpr UINT kFirstToken = 38400;
    static constexpr UINT kLastToken = 38484;
    // Colouring state bits; the section counter sits above them.
    enum : DWORD
    {
        STATE_LINE_COMMENT = 0x01,
        STATE_TAG = 0x02,
        STATE_COMMENT = 0x04,
        STATE_DQ_STRING = 0x08,
        STATE_SQ_STRING = 0x10,
        STATE_ENTITY = 0x20,
        STATE_SCRIPT = 0x40,
        STATE_SECTION = 0x80,
    };

    explicit HTMLEditCtrl(QWidget* parent = nullptr);
    ~HTMLEditCtrl() override;

    void SetBuffer(HTMLEditTextBuffer* buffer);
    HTMLEditTextBuffer* GetBuffer() const { return m_pBuffer; }

    // Every section emptied, with Show Default Text refilled with its
    // default; a single-item buffer gets its element's default text.
    void ResetSections(bool showDefault);
    // On: empty sections get their default text; off: sections that hold
    // their default are emptied.
    void ShowDefaultTexts(bool show);
    // The element's section becomes the text, with CR LF line ends.
    bool PasteIntoSection(const HTMLAnnotationElement& element, const CString& text);
    // Puts the token's placeholder word at the caret inside a section.
    bool InsertToken(UINT commandId);
    // The placeholder word of a token command; empty for another id.
    static CString GetTokenText(UINT commandId);

    // Searches on from the selection (from the start after a miss) within
    // the scope (-1: the whole text) and selects the match; false for none.
    bool FindNext(const QString& what, DWORD flags, int scopeStart = -1, int scopeEnd = -1);
    // Replaces every editable match in the scope, the scope's end moving
    // with each replacement; the number replaced.
    int ReplaceAll(const QString& what, const QString& with, DWORD flags, int scopeStart, int& scopeEnd);
    const QString& GetLastFind() const { return m_strLastFind; }
    DWORD GetLastFindFlags() const { return m_nFindFlags; }

    // Whether the Insert Token menu shows the E-Commerce group.
    void SetECommerceEnabled(bool on) { m_bECommerce = on; }

    DWORD GetParseCookie(int lineIndex) const override;
    DWORD ParseLine(DWORD cookie, const QString& line, std::vector<TEXTBLOCK>& blocks) const override;
    QColor GetColor(int colorIndex) const override;
    // The section markers, drawn as a bracket opening or closing the
    // section in the marker colour.
    bool IsMarkChar(QChar c) const override;
    void DrawMarkChar(QPainter& painter, const QRectF& cell, const QTextBlock& block, int position) const override;
    static QColor GetMarkerColor() { return QColor(192, 96, 0); }
    // Whether the marker at the position of the block opens a section.
    bool OpensSection(const QTextBlock& block, int position) const;
    void FillContextMenu(QMenu& menu, const QPoint& point) override;
    void OnEditFind() override;
    void OnEditReplace() override;

    // Whether a word is on the keyword lists, without regard to case.
    static bool IsHtmlTagName(const QString& word);
    static bool IsHtmlAttrName(const QString& word);
    static bool IsHtmlEntityName(const QString& word);
    static bool IsHtmlNumber(const QString& word);

protected:
    // The section under the click point, for the derived menu.
    bool SectionAtPoint(const QPoint& point, int& index) const;

private:
    void ReplaceSectionText(int start, int end, const CString& text);

    HTMLEditTextBuffer* m_pBuffer = nullptr;
    bool m_bECommerce = true;
    // After a miss the next search starts from the beginning.
    bool m_bFindRestart = false;
    QString m_strLastFind;
    DWORD m_nFindFlags = 0;
};

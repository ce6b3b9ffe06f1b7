#pragma once

#include <array>
#include <memory>

#include "platform/mfc/Types.h"
#include "platform/ui/VUIPropSheet.h"

class AnimatedMarqueeObject;
class AnimatedMarqueePage;
class DornelDoc;
class QComboBox;
class Spread;
class VUIColourButton;

// "Insert Animated Marquee": the sheet that makes and edits a marquee. The
// number of lines and the background colour sit above the tabs; each line
// is a page. It changes no document data; after OK, CreateObject builds
// the marquee it describes.
class AnimatedMarqueeDlg : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 3505,
        HelpTopic = 188,
    };
    static constexpr int kMaxLines = 3;

    // With a marquee the sheet starts from copies of its lines, their count
    // and its background, on the start page (-1: the first).
    AnimatedMarqueeDlg(DornelDoc* document, Spread* spread, const AnimatedMarqueeObject* marquee, int startPage,
                       QWidget* parent = nullptr);
    ~AnimatedMarqueeDlg() override;

    int GetLineCount() const { return m_nLineCount; }
    // Before the sheet opens: 1 to 3 lines.
    void SetLineCount(int count);
    COLORREF GetBackgroundColour() const { return m_BackgroundColour; }
    void SetBackgroundColour(COLORREF colour) { m_BackgroundColour = colour; }
    AnimatedMarqueePage* GetLinePage(int index) const { return m_Pages[static_cast<std::size_t>(index)].get(); }

    // After OK: a copy of the edited marquee, or a new one for the
    // document, with the sheet's background and one message per line.
    AnimatedMarqueeObject* CreateObject() const;

    QComboBox* GetLineCountCombo() const { return m_pLineCount; }
    VUIColourButton* GetBackgroundButton() const { return m_pBackground; }

    // The line-count list changed: pages are added or taken away at the end.
    void OnLineCountChanged();
    // The background colour button: the colour flyout under it.
    void OnBackgroundColour();

protected:
    BOOL OnInitDialog() override;
    void OnSheetClosing(int result) override;

private:
    DornelDoc* m_pDocument;
    const AnimatedMarqueeObject* m_pMarquee;
    int m_nLineCount = 1;
    COLORREF m_BackgroundColour = 0;
    std::array<std::unique_ptr<AnimatedMarqueePage>, kMaxLines> m_Pages;
    QComboBox* m_pLineCount = nullptr;
    VUIColourButton* m_pBackground = nullptr;
};

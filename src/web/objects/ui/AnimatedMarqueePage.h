#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class AnimatedMarqueeParam;
class DornelDoc;
class DrawObject;
class Hyperlink;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Spread;
class VUIColourButton;

// One line of the marquee sheet: its text, link, place, font, size,
// colour, style, direction and speed. The page holds its own copy of the
// line and of its link; OK writes the controls back into them.
class AnimatedMarqueePage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20215,
    };

    // The line number (from 1) names the tab and gives a new line its place:
    // line 1 at the top, line 2 in the middle, line 3 at the bottom.
    AnimatedMarqueePage(DornelDoc* document, Spread* spread, int lineNumber);
    ~AnimatedMarqueePage() override;

    // The marquee the links belong to, or null for a new one.
    void SetLinkSource(DrawObject* marquee) { m_pLinkSource = marquee; }

    // Takes a copy of the line; its link becomes the page's link.
    void SetParam(const AnimatedMarqueeParam& param);
    // The line as the page last stored it (after OK: as the user left it).
    const AnimatedMarqueeParam& GetParam() const { return *m_pParam; }
    // The link, or null when the line has none.
    const Hyperlink* GetLink() const { return m_pLink.get(); }
    // A copy of the line with a copy of its link, for the marquee to own.
    AnimatedMarqueeParam* CreateParam() const;

    // What the link field shows for the link in the document.
    static CString DescribeLink(const Hyperlink* link, DornelDoc* document);
    // The points at the start of a size text ("14 pt (Small)" is 14); 0
    // when it does not start with a number.
    static int ParseSize(const QString& text);

    QLineEdit* GetTextEdit() const { return m_pText; }
    QLineEdit* GetLinkEdit() const { return m_pLinkText; }
    QPushButton* GetLinkButton() const { return m_pLinkButton; }
    QRadioButton* GetPositionButton(int position) const { return m_pPosition[position]; }
    QComboBox* GetFontCombo() const { return m_pFont; }
    QComboBox* GetSizeCombo() const { return m_pSize; }
    VUIColourButton* GetColourButton() const { return m_pColour; }
    QCheckBox* GetBoldCheck() const { return m_pBold; }
    QCheckBox* GetItalicCheck() const { return m_pItalic; }
    QComboBox* GetDirectionCombo() const { return m_pDirection; }
    QComboBox* GetSpeedCombo() const { return m_pSpeed; }

    // "...": the hyperlink dialog on the line's link.
    void OnLink();
    // "Text Color": the colour flyout under the button.
    void OnTextColour();

    void OnOK() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    // The line's text takes the keys when the page shows.
    void showEvent(QShowEvent* event) override;

private:
    void LoadParam();
    void ShowLink();

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    DrawObject* m_pLinkSource = nullptr;
    std::unique_ptr<AnimatedMarqueeParam> m_pParam;
    std::unique_ptr<Hyperlink> m_pLink;

    QLineEdit* m_pText = nullptr;
    QLineEdit* m_pLinkText = nullptr;
    QPushButton* m_pLinkButton = nullptr;
    QRadioButton* m_pPosition[3] = {};
    QComboBox* m_pFont = nullptr;
    QComboBox* m_pSize = nullptr;
    VUIColourButton* m_pColour = nullptr;
    QCheckBox* m_pBold = nullptr;
    QCheckBox* m_pItalic = nullptr;
    QComboBox* m_pDirection = nullptr;
    QComboBox* m_pSpeed = nullptr;
};

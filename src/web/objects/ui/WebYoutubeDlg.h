#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QLineEdit;
class VUIColourButton;
class YoutubeObject;

// "Embed YouTube Video": the video by its id, or by a link to it or the
// embed code copied from its page, and the player's options. It changes no
// document data; after OK, CreateObject builds the object.
class WebYoutubeDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20721,
        IDC_ADDRESS = 27645,
        IDC_COLOUR1 = 24491,
        IDC_COLOUR2 = 24492,
        IDC_AUTOPLAY = 24081,
        IDC_LOOP = 25462,
        IDC_SHOW_INFO = 25463,
        IDC_FULL_SCREEN = 24080,
        IDC_RELATED = 25250,
        IDC_HD = 26109,
        IDC_BORDER = 26669,
    };
    // The video site's domain, as links to its videos write it.
    static constexpr const char16_t* kDomain = u"youtube.com";
    // Units per pixel of the player's size.
    static constexpr int kUnitsPerPixel = 750;

    WebYoutubeDlg(DornelDoc* document, YoutubeObject* object, QWidget* parent = nullptr);
    ~WebYoutubeDlg() override;

    // The id, and for embed code the player's size in document units, from
    // what the user typed; an empty id when it holds none. Without a link
    // the size is the default player's (larger with a border).
    static void ParseAddress(const CString& text, bool border, CString& id, CSize& size);

    // After OK: a copy of the edited object or a new one (of the parsed
    // size), with the id and the options.
    YoutubeObject* CreateObject() const;

    const CString& GetVideoId() const { return m_strId; }
    const CSize& GetPlayerSize() const { return m_Size; }
    QLineEdit* GetAddressEdit() const { return m_pAddress; }
    QCheckBox* GetCheck(UINT id) const;
    VUIColourButton* GetColourButton(int index) const { return index == 0 ? m_pColour1 : m_pColour2; }
    DWORD GetColour(int index) const { return index == 0 ? m_Colour1 : m_Colour2; }

    // The fill-colour flyout under the button; a chosen colour is kept.
    void OnColour(int index);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateColourButtons();

    DornelDoc* m_pDocument;
    YoutubeObject* m_pObject;
    CString m_strId;
    bool m_bAutoPlay = false;
    bool m_bLoop = false;
    bool m_bShowInfo = true;
    bool m_bFullScreen = true;
    bool m_bRelated = true;
    bool m_bHd = false;
    bool m_bBorder = false;
    DWORD m_Colour1 = 0x4923;
    DWORD m_Colour2 = 0x9E4E;
    CSize m_Size{0, 0};

    QLineEdit* m_pAddress = nullptr;
    QCheckBox* m_pChecks[7] = {};
    VUIColourButton* m_pColour1 = nullptr;
    VUIColourButton* m_pColour2 = nullptr;
};

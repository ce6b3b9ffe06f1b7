#pragma once

#include <QObject>

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class VUIColourButton;
class VUIUnitSpinningEdit;
class WebBackgroundInfo;
class WebExportInfo;

// The colour and picture controls of a page's or master page's own
// background: the on-page and background colour buttons, the picture with
// its file, scrolling, repeat and position. Shared by the page sheet's and
// the master page sheet's Background pages.
class WebBackgroundControls : public QObject
{
    Q_OBJECT

public:
    // The control ids, in the order the members are declared below.
    struct Ids
    {
        UINT onPage, background, useImage, imageFile, browse, scrolls, exportOptions, repeat, position, x, y;
    };
    enum : UINT
    {
        IDS_IMPORT_PICTURE = 3417,
        IDS_IMAGE_MISSING = 53003,
        IDS_FAILED_TO_LOAD = 2381,
    };
    static constexpr int kCustomPosition = 9;

    WebBackgroundControls(DornelDoc* document, QWidget* parent);
    ~WebBackgroundControls() override;

    // Adds the controls to the grid from the row.
    void Build(QGridLayout* grid, int row, const Ids& ids);
    // Shows the record; the embed choice follows its picture.
    void Load(const WebBackgroundInfo& record);
    // own: the page's own background is in use.
    void UpdateEnabling(bool own);
    // Takes the controls into the record; false when a linked picture is
    // gone or a picture cannot be read, after saying so.
    bool Store(WebBackgroundInfo& record);

    void OnColourButton(VUIColourButton* button);
    void OnBrowse();
    // The picture's web export settings, kept until Store.
    void OnExportOptions();
    const WebExportInfo* GetExportInfo() const { return m_pExportInfo.get(); }
    void SetEmbed(bool embed) { m_bEmbed = embed; }

    VUIColourButton* m_pOnPage = nullptr;
    VUIColourButton* m_pBackground = nullptr;
    QCheckBox* m_pUseImage = nullptr;
    QLineEdit* m_pImageFile = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pScrolls = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QComboBox* m_pRepeat = nullptr;
    QComboBox* m_pPosition = nullptr;
    VUIUnitSpinningEdit* m_pX = nullptr;
    VUIUnitSpinningEdit* m_pY = nullptr;

signals:
    // A control changed: the owner refreshes its enabling.
    void changed();

private:
    DornelDoc* m_pDocument;
    QWidget* m_pParent;
    bool m_bEmbed = true;
    bool m_bOwn = true;
    std::unique_ptr<WebExportInfo> m_pExportInfo;
    bool m_bExportChanged = false;
    QLabel* m_pOnPageLabel = nullptr;
    QLabel* m_pBackgroundLabel = nullptr;
};

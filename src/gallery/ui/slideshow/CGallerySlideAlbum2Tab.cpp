/*
 * Builds the page for the grid of albums, the preview picture's style, size and stroke, and the
 * navigation colours. Rows and columns go to two places, the player parameters and the gallery's
 * own SetRows and SetColumns, and extra bindings keep the two in step. UpdateControlStates opens
 * the controls by three conditions: albums are enabled, which preview style is chosen, and whether
 * the gallery has more pages.
 */
#include "gallery/ui/slideshow/CGallerySlideAlbum2Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace Lists = SlideOptionLists;

namespace {

// Positions in the style combo box, compared with its current index. They have to follow the order
// of Lists::AlbumPreviewStyle.
constexpr int kFill = 2;
constexpr int kBanner = 3;

} // namespace

struct CGallerySlideAlbum2Tab::Controls
{
    NumberField* rows = nullptr;
    NumberField* columns = nullptr;
    OptionField* style = nullptr;
    NumberField* width = nullptr;
    NumberField* height = nullptr;
    QCheckBox* stroke = nullptr;
    GalleryColourButton* strokeColour = nullptr;
    std::vector<GalleryColourButton*> navigation;
};

CGallerySlideAlbum2Tab::CGallerySlideAlbum2Tab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                               CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("CGallerySlideAlbum2Tab"));
    Controls& c = *m_pControls;
    c.rows = &AddNumber(QStringLiteral("Rows"), 24053, u"ALBM_ROWS", 1, 8, 4);
    c.columns = &AddNumber(QStringLiteral("Columns"), 24050, u"ALBM_COLS", 1, 5, 2);
    // The gallery keeps the album grid's size too, loaded or stored.
    NumberField* rows = c.rows;
    NumberField* columns = c.columns;
    // Captures the field pointer by value, because the constructor's locals are gone by the time
    // this runs.
    const auto keepRows = [this, rows] { m_pGallery->SetRows(ReadInt(CString(rows->edit->text()))); };
    const auto keepColumns = [this, columns] { m_pGallery->SetColumns(ReadInt(CString(columns->edit->text()))); };
    // The loading function ignores the value it is given and reads the edit box, so the box must
    // already hold the loaded number. With 4 in the box, loading calls SetRows(4), and storing
    // does the same and returns the text "4".
    Bind(CString(u"ALBM_ROWS"), [keepRows](const CString&) { keepRows(); }, [keepRows, rows] {
        keepRows();
        return CString(rows->edit->text());
    });
    Bind(CString(u"ALBM_COLS"), [keepColumns](const CString&) { keepColumns(); }, [keepColumns, columns] {
        keepColumns();
        return CString(columns->edit->text());
    });
    c.style = &AddOption(QStringLiteral("Style"), 26180, u"ALBM_PREVSTYLE", Lists::AlbumPreviewStyle(), 0, 0, false,
                         true);
    c.width = &AddNumberEdit(QStringLiteral("Width"), 26182, 10, 200, 54);
    c.height = &AddNumberEdit(QStringLiteral("Height"), 26171, 10, 200, 40);
    // Width and height share one parameter, which is why neither edit is given a parameter name of
    // its own.
    AddSizePair(u"ALBM_PREVIEWSIZE", *c.width, *c.height);
    c.stroke = AddCheck(QStringLiteral("  Stroke color"), 26179);
    // AddCheck takes no parameter name, so the click has to store the value and refresh the states
    // here. Clicks before the page is ready are ignored.
    connect(c.stroke, &QCheckBox::clicked, this, [this] {
        if (!IsReady())
            return;
        StoreToParameters();
        UpdateControlStates();
    });
    QCheckBox* stroke = c.stroke;
    // The parameter is a weight but the control is a tick: a weight above 0 ticks the box, and
    // storing gives 1 or 0. A loaded weight of 3 therefore shows as ticked and is stored as 1.
    Bind(
        CString(u"ALBM_PREVSTROKEWEIGHT"), [stroke](const CString& value) { stroke->setChecked(ReadInt(value) > 0); },
        [stroke] { return CString(stroke->isChecked() ? u"1" : u"0"); });
    c.strokeColour = AddColour(QString(), 26178, u"ALBM_PREVSTROKCOL");
    c.navigation.push_back(AddColour(QStringLiteral("Cell active color"), 25661, u"ALBM_NAVACTIVECOL"));
    c.navigation.push_back(AddColour(QStringLiteral("Cell inactive color"), 25774, u"ALBM_NAVINACTIVECOL"));
    c.navigation.push_back(AddColour(QStringLiteral("Text color"), 25782, u"ALBM_NAVTEXTCOL"));
}

CGallerySlideAlbum2Tab::~CGallerySlideAlbum2Tab() = default;

// With albums on, the fill style closes width, height and both stroke controls, the banner style
// closes the width alone, and other styles leave width and height open. The stroke colour also
// needs its box ticked.
void CGallerySlideAlbum2Tab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const bool albums = m_pGallery->GetGalleryObject()->AreAlbumsEnabled();
    const int style = c.style->combo->currentIndex();
    Enable(*c.rows, albums);
    Enable(*c.columns, albums);
    Enable(*c.style, albums);
    Enable(*c.height, albums && style != kFill);
    c.stroke->setEnabled(albums && style != kFill);
    c.strokeColour->setEnabled(albums && style != kFill && c.stroke->isChecked());
    Enable(*c.width, albums && style != kFill && style != kBanner);
    // The navigation colours matter when the albums run over more than one page, so they need both
    // conditions.
    const bool pages = albums && m_pGallery->HasMorePages();
    for (GalleryColourButton* button : c.navigation)
        button->setEnabled(pages);
}

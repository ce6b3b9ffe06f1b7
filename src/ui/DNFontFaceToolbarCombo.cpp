/*
 * Fills a font box with recent, web-safe and other faces under section headers, and rebuilds the
 * whole list when either font source reports a change. Refresh rebuilds at once if a widget
 * exists; otherwise it sets m_bStale, and CreateWidget does the work later. InitFonts carries the
 * selection across a rebuild by name.
 */
#include "ui/DNFontFaceToolbarCombo.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "ui/DNFontComboFontCell.h"

namespace {

constexpr UINT kStrRecentFonts = 4824;
constexpr UINT kStrWebSafe = 6842;
constexpr UINT kStrOtherFonts = 4338;
constexpr int kBoxWidth = 160;
constexpr int kListWidth = 300;
constexpr int kListHeight = 400;

} // namespace

DNFontFaceToolbarCombo::DNFontFaceToolbarCombo(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    Initialise(CRect(0, 0, kBoxWidth, kListHeight), Parameters{});
    SetEditable(true);
    InitFonts();
    // A box that no bar shows lists the fonts again when it is shown.
    m_nRecentListener = VCMRUFonts::Instance().AddListener([this] { Refresh(); });
    VCFontCollections::Instance().AddListener(this);
}

// Both registrations refer to this object, so they must end before it does.
DNFontFaceToolbarCombo::~DNFontFaceToolbarCombo()
{
    VCFontCollections::Instance().RemoveListener(this);
    VCMRUFonts::Instance().RemoveListener(m_nRecentListener);
}

void DNFontFaceToolbarCombo::Refresh()
{
    if (GetWidget())
        InitFonts();
    else
        m_bStale = true;
}

void DNFontFaceToolbarCombo::OnFontsUpdated()
{
    Refresh();
}

QWidget* DNFontFaceToolbarCombo::CreateWidget(QWidget* parent)
{
    // The rebuild comes before the base class makes the widget, so that the widget starts from the
    // current list.
    if (m_bStale && !GetWidget())
        InitFonts();
    QWidget* made = CXTPControlComboBox::CreateWidget(parent);
    if (QComboBox* box = GetComboBox()) {
        box->view()->setMinimumWidth(kListWidth);
        // The box is the delegate's parent and deletes it; setItemDelegate does not take
        // ownership.
        box->setItemDelegate(new DNFontComboFontCell(box));
    }
    return made;
}

void DNFontFaceToolbarCombo::InitFonts()
{
    m_bStale = false;
    // The name is saved before the reset because row numbers shift when the recent fonts change. A
    // face no longer listed ends with no selection.
    const QString selected = GetCurSel() >= 0 ? GetLBText(GetCurSel()) : QString();
    ResetContent();
    AddRecentFonts();
    AddInstalledFonts();
    if (selected.isEmpty() || !SelectFace(selected))
        SetCurSel(-1);
}

void DNFontFaceToolbarCombo::AddRecentFonts()
{
    const std::vector<CString>& recent = VCMRUFonts::Instance().GetFonts();
    if (recent.empty())
        return;
    AddHeader(LoadResString(kStrRecentFonts).ToQString());
    for (const CString& face : recent)
        AddFontRow(face.ToQString());
}

void DNFontFaceToolbarCombo::AddInstalledFonts()
{
    const std::vector<VCFont> installed = VCInstalledFonts::GetAll();
    if (installed.empty())
        return;
    AddHeader(LoadResString(kStrWebSafe).ToQString());
    // Two passes over one list keep its order within each section. A recent font is listed again
    // here.
    for (const VCFont& font : installed)
        if (font.GetWebExportStrategy() == VCFont::WebSafe)
            AddFontRow(font.GetFaceName().ToQString());
    AddHeader(LoadResString(kStrOtherFonts).ToQString());
    for (const VCFont& font : installed)
        if (font.GetWebExportStrategy() != VCFont::WebSafe)
            AddFontRow(font.GetFaceName().ToQString());
}

void DNFontFaceToolbarCombo::AddFontRow(const QString& face)
{
    // AddString gives the new row's index, which ties the family to that row.
    SetItemFamily(AddString(face), face);
}

bool DNFontFaceToolbarCombo::SelectFace(const QString& face)
{
    // The match is exact and case-sensitive, and headers are skipped so that a title cannot be
    // taken for a face. A face listed twice selects its first row, the one among the recent fonts.
    for (int i = 0; i < GetCount(); ++i)
        if (!IsHeader(i) && GetLBText(i) == face) {
            SetCurSel(i);
            return true;
        }
    return false;
}

bool DNFontFaceToolbarCombo::FindFont(const QString& face, VCFont& font)
{
    const QString name = face.trimmed();
    // A blank name returns false without a lookup and leaves font untouched.
    return !name.isEmpty() && VCInstalledFonts::Find(CString(name), font);
}

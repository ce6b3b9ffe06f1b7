/*
 * Fills an editable combo box with font families and lets a face be picked or typed.
 * SetRestriction and SetCollection just store what is wanted; the list changes when Refill runs,
 * which gathers, filters and sorts the faces and keeps the typed text. Picking an entry emits
 * fontChosen, while GetChosenFace reads whatever the edit holds, listed or not.
 */
#include "platform/ui/story/CFontPreviewCombo.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QSet>

#include <algorithm>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

namespace {

// The families fontconfig knows in Type 1 files.
QSet<QString> Type1Families()
{
    QSet<QString> families;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("Type 1"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // The string belongs to the pattern, so it is copied into a QString before the set is
            // destroyed.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

} // namespace

CFontPreviewCombo::CFontPreviewCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed name stays in the edit and is not added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) { emit fontChosen(itemText(index)); });
}

void CFontPreviewCombo::SetRestriction(Restriction restriction, bool on)
{
    // Symbol and WebSafe together are 10; turning Symbol off leaves 8.
    m_nRestrictions = on ? m_nRestrictions | restriction : m_nRestrictions & ~unsigned(restriction);
}

void CFontPreviewCombo::SetCollection(std::vector<CString> names, bool limitToInstalled)
{
    m_collection = std::move(names);
    m_bLimitToInstalled = limitToInstalled;
}

void CFontPreviewCombo::Refill()
{
    const QString typed = currentText();
    const QSignalBlocker quiet(this);
    clear();
    std::vector<VCFont> installed = VCInstalledFonts::GetAll();
    QStringList faces;
    // A collection takes the place of the installed list, and the other restrictions are not
    // applied to it.
    if (HasRestriction(Collection)) {
        for (const CString& name : m_collection)
            if (!m_bLimitToInstalled || VCInstalledFonts::HasFont(name))
                faces.append(name.ToQString());
    } else {
        QSet<QString> webSafe;
        if (HasRestriction(WebSafe))
            for (const CString& face : GetWebSafeFonts())
                webSafe.insert(face.ToQString().toLower());
        const QSet<QString> type1 = HasRestriction(Type1) ? Type1Families() : QSet<QString>();
        // A face must pass every restriction that is set, so two of them narrow the list further
        // than one.
        for (const VCFont& font : installed) {
            const LOGFONT& log = font.GetLogFont();
            const QString face = font.GetFaceName().ToQString();
            // The low two bits hold the pitch; the family bits above them are masked off.
            if (HasRestriction(Monospaced) && (log.lfPitchAndFamily & 0x03) != FIXED_PITCH)
                continue;
            if (HasRestriction(Symbol) && log.lfCharSet != SYMBOL_CHARSET)
                continue;
            if (HasRestriction(Type1) && !type1.contains(face))
                continue;
            if (HasRestriction(WebSafe) && !webSafe.contains(face.toLower()))
                continue;
            faces.append(face);
        }
    }
    faces.sort(Qt::CaseInsensitive);
    faces.removeDuplicates();
    for (const QString& face : faces) {
        addItem(face);
        // Each entry is shown in its own face.
        setItemData(count() - 1, QFont(face), Qt::FontRole);
    }
    // Adding the first item makes it current. Resetting the index empties the edit, so the typed
    // text is put back after it.
    setCurrentIndex(-1);
    setEditText(typed);
}

int CFontPreviewCombo::FindStartingWith(const CString& name) const
{
    // An empty name matches the first entry.
    const QString start = name.ToQString();
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(start, Qt::CaseInsensitive))
            return i;
    return -1;
}

CString CFontPreviewCombo::GetChosenFace() const
{
    return CString(currentText());
}

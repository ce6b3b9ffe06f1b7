/*
 * Keeps a document's list of styles, the default style names and the note settings, and works out
 * the final attributes of text from them. Resolving starts at the built-in defaults, applies the
 * based-on chain from the top down, and puts local changes last. Edits to the list build a cloned
 * list and hand it to Change, which checks it, swaps it in and resolves the text again while
 * keeping its local changes. Reading builds everything in local variables and commits at the end,
 * so a refused read leaves the sheet as it was. The version number goes up with changes to the
 * content.
 */
#include "platform/story/style/CStyleSheet.h"

#include <map>
#include <set>
#include <stdexcept>

#include <QVector>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/PropertyObjects.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_SERIAL(CStyleSheet, VCObject, 0)

const CStyle* CStyleSheet::GetStyle(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("style index out of range");
    return m_styles[size_t(index)].get();
}

// Names are compared exactly, and Check keeps them unique within a list, so the first match is the
// sole one. Entries are dereferenced untested: a list read from outside must have its null entries
// refused before it gets here.
const CStyle* CStyleSheet::Find(const Styles& styles, const CString& name)
{
    for (const Kernel::CPtr<CStyle>& style : styles)
        if (style->GetName() == name)
            return style.get();
    return nullptr;
}

CStyle* CStyleSheet::Find(const CString& name) const
{
    return const_cast<CStyle*>(Find(m_styles, name));
}

const CStyle* CStyleSheet::Get(const CString& name) const
{
    return Find(name);
}

int CStyleSheet::GetIndex(const CString& name) const
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i]->GetName() == name)
            return int(i);
    return -1;
}

std::vector<const CStyle*> CStyleSheet::GetStyles() const
{
    std::vector<const CStyle*> out;
    for (const Kernel::CPtr<CStyle>& style : m_styles)
        out.push_back(style.get());
    return out;
}

// An empty name is accepted and means no default style; another name must belong to a paragraph
// style already in the list. So when loading a sheet or building one, the styles go in before the
// defaults.
void CStyleSheet::SetDefaultParaStyleName(const CString& name)
{
    const CStyle* style = Find(name);
    if (!name.IsEmpty() && (!style || !style->IsPara()))
        throw std::invalid_argument("no paragraph style of that name");
    m_strDefaultPara = name;
    ++m_nVersion;
}

void CStyleSheet::SetDefaultCharStyleName(const CString& name)
{
    const CStyle* style = Find(name);
    if (!name.IsEmpty() && (!style || style->IsPara()))
        throw std::invalid_argument("no character style of that name");
    m_strDefaultChar = name;
    ++m_nVersion;
}

const CNoteAtts& CStyleSheet::GetNoteAtts(int kind) const
{
    if (kind != 0 && kind != 1)
        throw std::out_of_range("note kind out of range");
    return *m_notes[kind];
}

// Kind 0 is footnotes and 1 is endnotes, the order of NoteKeys. The settings are cloned, so later
// changes to the caller's object don't reach the sheet. The stored object is replaced and not
// edited, which lets CopyFrom share it between sheets.
void CStyleSheet::SetNoteAtts(int kind, const CNoteAtts& atts)
{
    if (kind != 0 && kind != 1)
        throw std::out_of_range("note kind out of range");
    if (atts.GetType() != kind)
        throw std::invalid_argument("note settings of the other kind");
    m_notes[kind] = Kernel::CPtr<const CNoteAtts>(atts.Clone());
    ++m_nVersion;
}

// Tests a whole list before it is put to use: no null entry, names present and unique, no
// paragraph attributes on a character style, and based-on names that exist, are of the same kind
// and form no loop. It throws std::invalid_argument at the first break and changes nothing. The
// first pass must finish before the second, which looks names up and so relies on there being no
// null entries.
void CStyleSheet::Check(const Styles& styles)
{
    std::set<CString> names;
    for (const Kernel::CPtr<CStyle>& style : styles) {
        if (!style || style->GetName().IsEmpty())
            throw std::invalid_argument("style name missing");
        if (!names.insert(style->GetName()).second)
            throw std::invalid_argument("style name taken");
        if (!style->IsPara() && !style->GetParaAttsDelta().IsEmpty())
            throw std::invalid_argument("character style with paragraph attributes");
    }
    for (const Kernel::CPtr<CStyle>& style : styles) {
        if (style->GetBasedOn().IsEmpty())
            continue;
        const CStyle* base = Find(styles, style->GetBasedOn());
        if (!base)
            throw std::invalid_argument("based-on style missing");
        if (base->IsPara() != style->IsPara())
            throw std::invalid_argument("based-on style of the other kind");
        // A loop shows as a chain longer than the list.
        size_t steps = 0;
        // Steps count the styles that have a base. In a list of three, a sound chain takes at most
        // two steps, as its top has no base. With A on B and B on A in a list of two, the third
        // step exceeds the size and throws. A missing base further up just ends this walk; it is
        // reported when the outer loop reaches the style that names it.
        for (const CStyle* s = style.get(); s && !s->GetBasedOn().IsEmpty();
             s = Find(styles, s->GetBasedOn()))
            if (++steps > styles.size())
                throw std::invalid_argument("based-on styles form a loop");
    }
}

// With C based on B and B on A, the walk meets C, B, A and inserts each at the front, giving A, B,
// C. Applied in that order, the style itself has the last word over its bases. An unknown or empty
// name that matches no style gives an empty chain. The pointers belong to the list and last as
// long as its styles do.
std::vector<const CStyle*> CStyleSheet::Chain(const Styles& styles, const CString& name)
{
    // Top first. Lists are checked, so the chain ends; the bound is a guard.
    std::vector<const CStyle*> chain;
    for (const CStyle* s = Find(styles, name); s && chain.size() <= styles.size();
         s = s->GetBasedOn().IsEmpty() ? nullptr : Find(styles, s->GetBasedOn()))
        chain.insert(chain.begin(), s);
    return chain;
}

namespace {

Kernel::CPtr<const CParaAtts> ResolvePara(const std::vector<const CStyle*>& chain, const CString& name,
                                          const CParaAttsDelta* local)
{
    CAttsValues values = CParaAtts::GetDefault()->GetValues();
    for (const CStyle* s : chain)
        s->GetParaAttsDelta().ApplyTo(values);
    // The name is set after the chain, so it is the text's own name that ends up in the result,
    // even when no such style exists. Since Change resolves with the name the text already has,
    // the name never counts as a local change and can be renamed freely.
    values.Set(CAttKey(ParaString::StyleName), CAttValue(name));
    if (local)
        local->ApplyTo(values);
    return CParaAtts::Make(values);
}

// Later layers win: defaults, paragraph chain, character chain, local changes. If the paragraph
// style sets a value to 10 and the character style sets it to 12, the text gets 12, unless a local
// change sets it again.
Kernel::CPtr<const CGlyphAtts> ResolveGlyph(const std::vector<const CStyle*>& paraChain,
                                            const std::vector<const CStyle*>& charChain,
                                            const CString& charName, const CGlyphAttsDelta* local)
{
    CAttsValues values = CGlyphAtts::GetDefault()->GetValues();
    for (const CStyle* s : paraChain)
        s->GetGlyphAttsDelta().ApplyTo(values);
    // The character name is looked up without regard to kind, so it may hit a paragraph style;
    // such a chain is passed over here.
    for (const CStyle* s : charChain)
        if (!s->IsPara())
            s->GetGlyphAttsDelta().ApplyTo(values);
    values.Set(CAttKey(GlyphString::CharStyleName), CAttValue(charName));
    if (local)
        local->ApplyTo(values);
    return CGlyphAtts::Make(values);
}

} // namespace

// A name that is unknown or belongs to a character style resolves to the defaults plus the local
// changes, but the result still carries the name. That lets a style added later under this name
// take hold of the text.
Kernel::CPtr<const CParaAtts> CStyleSheet::ResolveParaAtts(const CString& style,
                                                           const CParaAttsDelta* local) const
{
    const CStyle* s = Find(style);
    return ResolvePara(s && s->IsPara() ? Chain(m_styles, style) : std::vector<const CStyle*>(), style,
                       local);
}

Kernel::CPtr<const CGlyphAtts> CStyleSheet::ResolveGlyphAtts(const CString& paraStyle,
                                                             const CString& charStyle,
                                                             const CGlyphAttsDelta* local) const
{
    const CStyle* p = Find(paraStyle);
    return ResolveGlyph(p && p->IsPara() ? Chain(m_styles, paraStyle) : std::vector<const CStyle*>(),
                        Chain(m_styles, charStyle), charStyle, local);
}

// Clones, not shared pointers: edits to the copy must not show in the current list, which Change
// still needs for measuring local changes.
CStyleSheet::Styles CStyleSheet::CopyStyles() const
{
    Styles copy;
    for (const Kernel::CPtr<CStyle>& style : m_styles)
        copy.push_back(style->Clone());
    return copy;
}

// Swaps in a new list and carries the text over. Local changes are the difference between what the
// text has and what its old styles give. If the old style gives 10 and a run has 12, the 12 is
// local and stays when the new style gives 11; a run that had 10 moves to 11. The list is checked
// first, so a refused one leaves sheet and text untouched. Rename maps old style names in the text
// to new ones.
void CStyleSheet::Change(Styles styles, const Rename& rename)
{
    Check(styles);
    struct Run
    {
        int first, last;
        CGlyphAttsDelta local;
    };
    struct Para
    {
        CParagraph* paragraph;
        CParaAttsDelta local;
        std::vector<Run> runs;
    };
    // Local changes against the old styles, taken before anything moves.
    std::vector<Para> paras;
    // A sheet without a root has no text to carry, so just the list is swapped.
    if (m_pRoot) {
        for (int i = 0; i < m_pRoot->GetStoryCount(); ++i) {
            CStory* story = m_pRoot->GetStory(i);
            for (int p = 0; p < story->GetParagraphCount(); ++p) {
                Para para{story->GetParagraph(p), {}, {}};
                const CString paraStyle = para.paragraph->GetStyleName();
                para.local.SetToDifference(para.paragraph->GetAtts()->GetValues(),
                                           ResolveParaAtts(paraStyle)->GetValues());
                // Walks run by run: GetRunEnd gives the position where the next run starts, so the
                // runs cover the paragraph without gaps. An empty paragraph yields no runs and
                // keeps just its paragraph changes.
                for (int g = 0; g < para.paragraph->size();) {
                    const int end = para.paragraph->GetRunEnd(g);
                    const CGlyphAtts* atts = (*para.paragraph)[g].GetAtts();
                    Run run{g, end, {}};
                    run.local.SetToDifference(
                        atts->GetValues(),
                        ResolveGlyphAtts(paraStyle, atts->Get(GlyphString::CharStyleName))->GetValues());
                    para.runs.push_back(std::move(run));
                    g = end;
                }
                paras.push_back(std::move(para));
            }
        }
    }
    // The resolve methods read m_styles, so this line divides the work: calls above it see the old
    // styles and calls below it the new ones.
    m_styles = std::move(styles);
    ++m_nVersion;
    for (Para& para : paras) {
        const CString paraStyle = rename(para.paragraph->GetStyleName());
        for (const Run& run : para.runs) {
            // The run's old character style name is read from the text itself, so this must come
            // before SetGlyphAtts overwrites it.
            const CString charStyle =
                rename((*para.paragraph)[run.first].GetAtts()->Get(GlyphString::CharStyleName));
            para.paragraph->SetGlyphAtts(run.first, run.last,
                                         ResolveGlyphAtts(paraStyle, charStyle, &run.local));
        }
        para.paragraph->SetAtts(ResolveParaAtts(paraStyle, &para.local));
    }
}

void CStyleSheet::Add(const CStyle& style)
{
    Styles styles = CopyStyles();
    styles.push_back(style.Clone());
    Check(styles);
    // Text that already named this style now resolves through it.
    Change(std::move(styles), [](const CString& name) { return name; });
}

// Makes sure the styles named by a kind's note settings are in the list. Index 0 names a character
// style and index 1 a paragraph style. A missing one is added with no base and empty deltas, so it
// looks like the defaults. A style that already has the name is left alone, whatever its kind.
void CStyleSheet::EnsureNoteStyleExists(int kind)
{
    const CNoteAtts& atts = GetNoteAtts(kind);
    for (int index = 0; index < 2; ++index) {
        const CString& name = atts.GetStyleName(index);
        if (!name.IsEmpty() && !Get(name))
            Add(CStyle(name, index == 1));
    }
}

// Puts a clone of the given style in the place of the named one, so its position in the list
// stays. Renaming "Body" to "Text" also turns "Body" into "Text" in the based-on and next names of
// the list, in the text, and in the default names. A new name that another style has is refused by
// Check.
void CStyleSheet::Modify(const CString& name, const CStyle& style)
{
    const int index = GetIndex(name);
    if (index < 0)
        throw std::invalid_argument("no style of that name");
    Styles styles = CopyStyles();
    const CString newName = style.GetName();
    styles[size_t(index)] = style.Clone();
    // Must come before Check, which would otherwise find styles based on a name that is gone.
    if (newName != name)
        for (Kernel::CPtr<CStyle>& s : styles) {
            if (s->GetBasedOn() == name)
                s->SetBasedOn(newName);
            if (s->GetNextStyle() == name)
                s->SetNextStyle(newName);
        }
    Check(styles);
    Change(std::move(styles), [&](const CString& n) { return n == name ? newName : n; });
    // Done after Change, so that a refused list leaves the defaults pointing at the old name.
    if (m_strDefaultPara == name)
        m_strDefaultPara = newName;
    if (m_strDefaultChar == name)
        m_strDefaultChar = newName;
}

bool CStyleSheet::CanRemove(const CString& name) const
{
    return Find(name) && name != m_strDefaultPara && name != m_strDefaultChar;
}

bool CStyleSheet::IsBase(const CString& name) const
{
    const CStyle* style = Find(name);
    return style && name == (style->IsPara() ? m_strDefaultPara : m_strDefaultChar);
}

// The last entry of the chain is the style itself and is left out, so a style is not based on
// itself. For C on B on A the loop tests A and B. An unknown style gives an empty chain and false;
// writing i + 1 keeps the unsigned size from wrapping there.
bool CStyleSheet::IsBasedOn(const CString& style, const CString& base) const
{
    const std::vector<const CStyle*> chain = Chain(m_styles, style);
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i]->GetName() == base)
            return true;
    return false;
}

// Text in the deleted style falls to the default style of the same kind, or to no style when that
// default is empty. Replace refuses to remove a default style itself.
void CStyleSheet::Delete(const CString& name)
{
    const CStyle* style = Find(name);
    if (!style)
        throw std::invalid_argument("no style of that name");
    Replace(name, style->IsPara() ? m_strDefaultPara : m_strDefaultChar);
}

// Removes a style and gives its text the new name. Styles based on it keep their look: with C on B
// on A, removing B puts C on A with B's changes merged first and C's after them, the order in
// which the chain applied them. An empty new name leaves the text on the built-in defaults.
void CStyleSheet::Replace(const CString& oldName, const CString& newName)
{
    const CStyle* old = Find(oldName);
    const CStyle* target = newName.IsEmpty() ? nullptr : Find(newName);
    if (!old || !CanRemove(oldName))
        throw std::invalid_argument("style cannot be removed");
    if (newName == oldName || (!newName.IsEmpty() && (!target || target->IsPara() != old->IsPara())))
        throw std::invalid_argument("no style of that kind to replace with");
    Styles styles;
    for (const Kernel::CPtr<CStyle>& s : m_styles) {
        if (s.get() == old)
            continue;
        Kernel::CPtr<CStyle> copy = s->Clone();
        if (copy->GetBasedOn() == oldName) {
            // Stand on the removed style's base with its changes first.
            CGlyphAttsDelta glyph(old->GetGlyphAttsDelta());
            glyph.Merge(copy->GetGlyphAttsDelta());
            CParaAttsDelta para(old->GetParaAttsDelta());
            para.Merge(copy->GetParaAttsDelta());
            copy->SetBasedOn(old->GetBasedOn());
            copy->SetGlyphAttsDelta(&glyph);
            copy->SetParaAttsDelta(&para);
        }
        // Next is cleared and not pointed at the replacement; an empty next name stands for the
        // style itself.
        if (copy->GetNextStyle() == oldName)
            copy->SetNextStyle(CString());
        styles.push_back(std::move(copy));
    }
    Change(std::move(styles), [&](const CString& n) { return n == oldName ? newName : n; });
}

void CStyleSheet::CopyFrom(const CStyleSheet& other)
{
    if (&other == this)
        return;
    // Goes first because it can throw, and then defaults and notes are still the old ones. The
    // text keeps its style names and local changes and is resolved against the cloned styles.
    Change(other.CopyStyles(), [](const CString& name) { return name; });
    m_strDefaultPara = other.m_strDefaultPara;
    m_strDefaultChar = other.m_strDefaultChar;
    m_notes[0] = other.m_notes[0];
    m_notes[1] = other.m_notes[1];
}

// Moves the list over without cloning or checking it, and without going through the text, unlike
// CopyFrom. The other sheet gives up its styles but keeps its default names and note settings.
void CStyleSheet::TakeContent(CStyleSheet& other)
{
    m_styles = std::move(other.m_styles);
    m_strDefaultPara = other.m_strDefaultPara;
    m_strDefaultChar = other.m_strDefaultChar;
    m_notes[0] = other.m_notes[0];
    m_notes[1] = other.m_notes[1];
    ++m_nVersion;
}

void CStyleSheet::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strDefaultPara << m_strDefaultChar;
        ar.WriteObject(m_notes[0].get());
        ar.WriteObject(m_notes[1].get());
        ar.WriteCount(m_styles.size());
        for (const Kernel::CPtr<CStyle>& style : m_styles)
            ar.WriteObject(style.get());
        return;
    }
    // Reads in the order written above: default names, footnote settings, endnote settings, count,
    // styles. It all stays in locals until the last test has passed.
    CString defaultPara, defaultChar;
    ar >> defaultPara >> defaultChar;
    Kernel::CPtr<const CNoteAtts> notes[2];
    for (int kind = 0; kind < 2; ++kind) {
        notes[kind] = Kernel::CPtr<const CNoteAtts>(
            static_cast<CNoteAtts*>(ar.ReadNewObject(RUNTIME_CLASS(CNoteAtts))));
        if (!notes[kind] || notes[kind]->GetType() != kind)
            throw CArchiveException(CArchiveException::badIndex);
    }
    const ULONGLONG count = ar.ReadCount(1);
    Styles styles;
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<CStyle> style(static_cast<CStyle*>(ar.ReadNewObject(RUNTIME_CLASS(CStyle))));
        // Find and the checks below dereference the entries, so a null must be stopped here.
        if (!style)
            throw CArchiveException(CArchiveException::badIndex);
        styles.push_back(std::move(style));
    }
    const CStyle* p = Find(styles, defaultPara);
    const CStyle* c = Find(styles, defaultChar);
    try {
        Check(styles);
    } catch (const std::invalid_argument&) {
        throw CArchiveException(CArchiveException::badIndex);
    }
    // Check sees just the list, so the default names are tested here by the rule their setters
    // use: empty, or a style of the right kind.
    if ((!defaultPara.IsEmpty() && (!p || !p->IsPara())) || (!defaultChar.IsEmpty() && (!c || c->IsPara())))
        throw CArchiveException(CArchiveException::badIndex);
    m_styles = std::move(styles);
    m_strDefaultPara = defaultPara;
    m_strDefaultChar = defaultChar;
    m_notes[0] = notes[0];
    m_notes[1] = notes[1];
    ++m_nVersion;
}

namespace {

const char16_t* const NoteKeys[2] = {u"FootnoteAtts", u"EndnoteAtts"};

// The sheet's own keys in either direction: the default style names, and
// each kind of note's settings when they differ from a fresh kind's (a
// missing one reads as a fresh kind's, and one of the other kind is
// refused).
bool ExchangeSheetKeys(PropertyExchange& ex, CString& defaultPara, CString& defaultChar,
                       Kernel::CPtr<const CNoteAtts> (&notes)[2])
{
    using namespace VorelGDI::Props;
    if (!Exchange(ex, CString(u"DefaultParaStyle"), defaultPara) ||
        !Exchange(ex, CString(u"DefaultCharStyle"), defaultChar))
        return false;
    const bool all = ex.IsStoring() && ex.GetNode()->WritesAllValues();
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<CNoteAtts> stored, loaded;
        if (ex.IsStoring() && (all || !(*notes[kind] == CNoteAtts(kind))))
            stored.reset(notes[kind]->Clone());
        if (!ExchangeObject(ex, CString(NoteKeys[kind]), stored.get(), loaded, [] { return nullptr; }))
            return false;
        if (ex.IsLoading()) {
            if (loaded && loaded->GetType() != kind)
                return false;
            // Loading fills both slots, so the sheet is never left with a null where GetNoteAtts
            // dereferences. Storing leaves the passed settings as they are.
            notes[kind] = loaded ? Kernel::CPtr<const CNoteAtts>(loaded.release())
                                 : Kernel::CPtr<const CNoteAtts>(new CNoteAtts(kind));
        }
    }
    return true;
}

} // namespace

bool CStyleSheet::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        ExchangeSheetKeys(ex, m_strDefaultPara, m_strDefaultChar, m_notes);
        for (const Kernel::CPtr<CStyle>& style : m_styles)
            node->AddChild(CString(u"Style"))->PutObject(style->GetOutputRuntimeClassName(), style.get());
        return true;
    }
    CString defaultPara, defaultChar;
    Kernel::CPtr<const CNoteAtts> notes[2];
    if (!ExchangeSheetKeys(ex, defaultPara, defaultChar, notes))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Style"), children);
    Styles styles;
    // One style that cannot be read refuses the whole sheet. Leaving it out could break the
    // based-on names of the others.
    for (IClassProperty* child : children) {
        std::unique_ptr<CStyle> style = TakeOwnedObject<CStyle>(child);
        if (!style)
            return false;
        styles.emplace_back(style.release());
    }
    try {
        Check(styles);
    } catch (const std::invalid_argument&) {
        return false;
    }
    const CStyle* p = Find(styles, defaultPara);
    const CStyle* c = Find(styles, defaultChar);
    if ((!defaultPara.IsEmpty() && (!p || !p->IsPara())) || (!defaultChar.IsEmpty() && (!c || c->IsPara())))
        return false;
    // From here on nothing is refused. The text is not resolved again by a read, here or in
    // Serialize.
    m_styles = std::move(styles);
    m_strDefaultPara = defaultPara;
    m_strDefaultChar = defaultChar;
    m_notes[0] = notes[0];
    m_notes[1] = notes[1];
    ++m_nVersion;
    return true;
}

} // namespace Story

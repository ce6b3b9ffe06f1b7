/*
 * Writes stories and style sheets out as plain text that tests can compare. Root joins the sheet
 * and the stories; below them, attribute sets and deltas are printed entry by entry through Value,
 * which hands attribute objects on to Att. Att can lead back to Delta, since a list level may
 * carry a delta of its own. The functions read the state and change nothing, and pointers are
 * followed to their contents, never printed, so that two runs can give the same text.
 */
#include "support/story/StoryDump.h"

#include <sstream>

#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CAttsValues.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace StoryDump {

namespace {

std::string Text(const CString& s)
{
    return s.ToQString().toStdString();
}

// Declared ahead because the calls form a ring: Att prints a list's delta, Delta prints values,
// and Value prints attributes.
std::string Delta(const Story::CAttsDeltaBase& delta);

// Lists and links by what they hold: their hashes take strings, and a
// string's hash differs from one machine to the next.
std::string Att(const Story::CAtt& att)
{
    std::ostringstream out;
    if (const auto* lists = dynamic_cast<const Story::CListAtts*>(&att)) {
        out << "list[";
        for (int level = 0; level < lists->GetLevelCount(); ++level) {
            const Story::CListAtt* list = lists->GetAt(level);
            // An empty level still leaves a word, so that the levels after it keep their place in
            // the dump.
            if (!list) {
                out << " none";
                continue;
            }
            out << " type " << list->GetType() << " format " << list->GetNumberFormat() << " start "
                << list->GetStartNumber() << " align " << list->GetAlignment() << " indents "
                << list->GetLeftIndent() << ',' << list->GetFirstIndent() << " tab " << list->GetTabPosition()
                << " gap " << list->GetNumberGap() << " marker";
            for (const Story::CListAtt::MarkerPart& part : list->GetMarker())
                out << ' ' << part.level << ":\"" << Text(part.text) << '"';
            // Printed only if the level has a delta, so a missing one differs from an empty one,
            // which shows as braces with nothing between.
            if (const Story::CGlyphAttsDelta* delta = list->GetGlyphAttsDelta())
                out << " glyph " << Delta(*delta);
        }
        out << " ]";
        return out.str();
    }
    if (const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(&att)) {
        out << "link[" << link->GetType() << " \"" << Text(link->GetString()) << "\" \""
            << Text(link->GetTargetString()) << "\" \"" << Text(link->GetAnchor().name) << "\" "
            << link->GetAnchor().page << " \"" << Text(link->GetVWRName()) << "\" " << link->GetVWRHash()
            << (link->IsUnderlined() ? " underlined" : "") << (link->IsUsingHyperLinkColour() ? " coloured" : "")
            << ']';
        return out.str();
    }
    // Other kinds are told apart by class name and hash. A new kind whose hash takes in a string
    // needs a branch of its own above, or its dump would differ between machines.
    out << att.GetRuntimeClass()->m_lpszClassName << '#' << att.GetHash();
    return out.str();
}

std::string Value(const Story::CAttValue& value)
{
    std::ostringstream out;
    switch (value.GetKind()) {
    case Story::CAttValue::Kind::Int:
        out << value.GetInt();
        break;
    case Story::CAttValue::Kind::Float:
        out << value.GetFloat();
        break;
    case Story::CAttValue::Kind::Bool:
        out << (value.GetBool() ? "true" : "false");
        break;
    case Story::CAttValue::Kind::String:
        // The quotes keep the text 5 apart from the number 5, and the text none apart from a
        // missing attribute.
        out << '"' << Text(value.GetString()) << '"';
        break;
    case Story::CAttValue::Kind::Att:
        if (const Story::CAtt* att = value.GetAtt())
            out << Att(*att);
        else
            out << "none";
        break;
    }
    return out.str();
}

// An entry reads family, id, operation, value: family 1, id 4, operation 0 and the value true give
// 1.4:0=true. Entries keep the order in which the delta returns them.
std::string Delta(const Story::CAttsDeltaBase& delta)
{
    std::ostringstream out;
    out << '{';
    for (const auto& entry : delta.GetEntries())
        out << ' ' << int(entry.Key().family) << '.' << entry.Key().id << ':' << int(entry.op) << '='
            << Value(entry.value);
    out << " }";
    return out.str();
}

// What a glyph is, in one token: its class and what it shows.
std::string Glyph(const Story::CGlyph& glyph)
{
    // Characters stand bare, so a run reads as its text; other glyphs are set off in angle
    // brackets.
    if (glyph.IsChar())
        return Text(glyph.GetText());
    std::ostringstream out;
    out << '<' << glyph.GetRuntimeClass()->m_lpszClassName << ' ' << Text(glyph.GetDescription()) << '>';
    return out.str();
}

} // namespace

std::string Values(const Story::CAttsValues& values)
{
    std::ostringstream out;
    out << '{';
    // The map's key holds family and id in one packed number; it is taken apart so that entries
    // read as they do in Delta, less the operation.
    for (const auto& [packed, value] : values.GetEntries()) {
        const Story::CAttKey key = Story::CAttKey::FromPacked(packed);
        out << ' ' << int(key.family) << '.' << key.id << '=' << Value(value);
    }
    out << " }";
    return out.str();
}

// The function shares its name with the namespace Story. Both work side by side because a name
// before a double colon is looked up among namespaces and types only, while a plain call finds the
// function.
std::string Story(const Story::CStory& story)
{
    std::ostringstream out;
    out << "story \"" << Text(story.GetName()) << "\"" << (story.IsTemporary() ? " temporary" : "") << '\n';
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        const Story::CParagraph& paragraph = *story.GetParagraph(p);
        out << "  para " << Values(paragraph.GetAtts()->GetValues()) << '\n';
        for (int g = 0; g < paragraph.size();) {
            // GetRunEnd gives the index one past the run and must be greater than g, or the loop
            // would not end. Ten glyphs with other attributes on 4 to 6 give runs from 0 to 4, 4
            // to 7 and 7 to 10, the end left out each time. A paragraph of size 0 prints no run.
            const int end = paragraph.GetRunEnd(g);
            // The first glyph speaks for the whole run, as its glyphs have equal attributes.
            out << "    run " << Values(paragraph[g].GetAtts()->GetValues()) << " [";
            for (int i = g; i < end; ++i)
                out << Glyph(*paragraph[i].GetGlyph());
            out << "]\n";
            g = end;
        }
    }
    return out.str();
}

std::string StyleSheet(const Story::CStyleSheet& sheet)
{
    std::ostringstream out;
    out << "sheet default para \"" << Text(sheet.GetDefaultParaStyleName()) << "\" char \""
        << Text(sheet.GetDefaultCharStyleName()) << "\"\n";
    // Styles are printed in the sheet's own order, so a style that comes back at another place
    // changes the dump.
    for (const Story::CStyle* style : sheet.GetStyles())
        out << "  style \"" << Text(style->GetName()) << "\"" << (style->IsPara() ? " para" : " char")
            << " on \"" << Text(style->GetBasedOn()) << "\" next \"" << Text(style->GetNextStyle())
            << "\" glyph " << Delta(style->GetGlyphAttsDelta()) << " para "
            << Delta(style->GetParaAttsDelta()) << '\n';
    for (int kind = 0; kind < 2; ++kind) {
        const Story::CNoteAtts& notes = sheet.GetNoteAtts(kind);
        out << "  notes " << kind << " format " << notes.GetNumberFormat() << " start "
            << notes.GetStartNumber() << " hash " << notes.GetHash() << '\n';
    }
    return out.str();
}

std::string Root(const Story::CRoot& root)
{
    std::string out = StyleSheet(*root.GetStyleSheet());
    for (int i = 0; i < root.GetStoryCount(); ++i)
        out += Story(*root.GetStory(i));
    return out;
}

} // namespace StoryDump

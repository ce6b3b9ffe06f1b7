// Old documents as scripts of the reader's callbacks: a site of three pages
// with shapes, a group, a hot spot and links; a portfolio; records a hostile
// file would give, which play into a sound document; and scripts the import
// refuses (more pages than a document holds, what it does not read yet).

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QByteArray>

#include "targets/OldDocumentScript.h"

namespace {

// Each script in this file sends this record first, as Document callback 1, so a changed offset
// here moves every seed at once. It returns by value, which lets the hostile script overwrite
// fields in its own copy.
OldRecord OldDocumentRecord()
{
    OldRecord record;
    // 1214 is where the last field ends: the four bytes at 1210 run up to 1214.
    record.Reserve(1214);
    record.SetInt32(4, 12240).SetInt32(8, 15840).SetInt32(12, 19).SetInt32(16, 1).SetInt32(1210, 3);
    record.SetText(44, 264, CString(u"Harbour")).SetInt32(308, 0x0000FF).SetInt32(316, 0xFFFFFF);
    record.SetPointerText(1154, CString(u"Harbour news")).SetPointerText(1182, CString(u"4"));
    return record;
}

// The rectangle fills the first four Int32 slots as left, top, right, bottom, and the line width
// goes to 28. The size of 56 is the end of the value at 52. The text script also uses this with a
// rectangle of zeros, where only the attributes matter.
OldRecord OldShapeRecord(int left, int top, int right, int bottom, int lineWidth)
{
    OldRecord record;
    record.Reserve(56);
    record.SetInt32(0, left).SetInt32(4, top).SetInt32(8, right).SetInt32(12, bottom);
    record.SetInt32(16, 0x00102030).SetInt32(28, lineWidth).SetInt32(48, 20).SetInt32(52, 0x00804020);
    return record;
}

// The rectangle is centred on the origin, 9360 by 12960. That is 1440 less on each side than the
// 12240 by 15840 of the document record: 12240 / 2 - 1440 = 4680 and 15840 / 2 - 1440 = 6480.
// Shape coordinates in the scripts are therefore negative as well as positive.
OldRecord OldPagesRecord(int count)
{
    OldRecord record;
    record.SetInt32(0, count).SetInt32(4, -4680).SetInt32(8, -6480).SetInt32(12, 4680).SetInt32(16, 6480);
    record.SetInt32(20, 2).SetInt32(24, 288);
    return record;
}

OldRecord OldPageInfoRecord(const char16_t* name, const char16_t* file)
{
    OldRecord record;
    record.Reserve(496);
    // Two arrays of 50 Int32 lie back to back, at 16 to 216 and 216 to 416, and a third of 19
    // follows up to 492. Each slot first gets -32767, and the first slot of the two long arrays is
    // overwritten afterwards, so the loops have to run before those writes.
    for (int i = 0; i < 50; ++i)
        record.SetInt32(16 + 4 * i, -32767).SetInt32(216 + 4 * i, -32767);
    for (int i = 0; i < 19; ++i)
        record.SetInt32(416 + 4 * i, -32767);
    record.SetInt32(16, 0).SetInt32(216, 1440).SetInt32(492, 1);
    record.SetPointerText(0, CString(name));
    // With a null file the pointer at 4 is left unset, which differs from an empty name. The
    // Contact page takes this path.
    if (file)
        record.SetPointerText(4, CString(file));
    return record;
}

// The order matters: document, palette, page count and site data come before the page details, and
// an object is made before a later call names it by its number. Callback 0 closes the script.
QByteArray OldThreePageScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    OldRecord entries;
    // An entry takes 46 bytes, so the second one starts at 46 and its colour sits at 76, which is
    // 46 + 30. Two entries make the 92 bytes reserved below.
    entries.SetChars(0, 30, "Sea").SetInt32(30, 0x00804020).SetInt16(38, 3);
    entries.SetChars(46, 30, "Ink").SetInt32(76, 0x00102030).SetInt32(80, 0x44332211).SetInt16(84, 2);
    entries.Reserve(92);
    OldRecord palette;
    // The count stands in the first two bytes and must match the entries in the block behind it,
    // here 2 for 92 bytes.
    palette.SetInt16(0, 2).SetBlock(2, entries);
    script.Call(Document, 5, {}, {&palette});
    const OldRecord pages = OldPagesRecord(3);
    script.Call(Document, 2, {}, {&pages});
    OldRecord web;
    web.Reserve(2060);
    web.SetInt32(0, 0x4).SetText(280, 256, CString(u"Harbour")).SetText(1036, 1024, CString(u"Boats for hire"));
    script.Call(Document, 3, {}, {&web});
    const OldRecord home = OldPageInfoRecord(u"Home", u"index.html");
    const OldRecord boats = OldPageInfoRecord(u"Boats", u"boats.html");
    const OldRecord contact = OldPageInfoRecord(u"Contact", nullptr);
    // Pages are numbered from 1, so 1 to 3 match the count sent with callback 2.
    script.Call(Document, 6, {1}, {&home}).Call(Document, 6, {2}, {&boats}).Call(Document, 6, {3}, {&contact});
    const OldRecord box = OldShapeRecord(-3000, -3000, 3000, 3000, 20);
    OldRecord corner;
    corner.SetInt16(0, 152).SetInt32(2, 400);
    // The numbers begin with the page and the object's own number. Later calls use the object
    // number to find the shape again, so it has to stay unique within the script.
    script.Call(Document, 25, {1, 1, 0}, {&box, &corner});
    const OldRecord star = OldShapeRecord(-1000, 2000, 1000, 4000, 0);
    script.Call(Document, 25, {1, 2, 410}, {&star});
    OldRecord line;
    // Top and bottom are both 5000, so the line has a width of 8000 and no height.
    line.SetInt32(0, -4000).SetInt32(4, 5000).SetInt32(8, 4000).SetInt32(12, 5000).SetInt32(28, 20).SetInt32(32, 1);
    line.SetInt32(36, 60).SetInt32(40, 30);
    script.Call(Document, 26, {1, 3}, {&line});
    // Object 10 is the group. It has to exist before callback 33 below puts shapes 11 and 12 into
    // it.
    script.Call(Document, 31, {2, 10});
    const OldRecord left = OldShapeRecord(-4000, -4000, -2000, -2000, 0);
    const OldRecord right = OldShapeRecord(2000, -4000, 4000, -2000, 10);
    script.Call(Document, 25, {2, 11, 1}, {&left}).Call(Document, 25, {2, 12, 417}, {&right});
    script.Call(Document, 33, {0, 11, 10}).Call(Document, 33, {0, 12, 10}).Call(Document, 34, {0, 10});
    script.Call(Document, 29, {0, 1}).Call(Document, 30, {0, 2, 0, 1}).Call(Document, 36, {0, 11, 4500});
    OldRecord crop;
    crop.SetInt32(0, 100).SetInt32(4, 100).SetInt32(8, 900).SetInt32(12, 900);
    script.Call(Document, 37, {0, 1, 0, 0}, {&crop});
    OldRecord spot;
    spot.SetInt32(0, -500).SetInt32(4, -500).SetInt32(8, 500).SetInt32(12, 500).SetInt32(16, 5);
    OldRecord points;
    // Five points describe four corners, because the last repeats the first to close the outline.
    // The count of 5 at offset 16 of the spot must agree with them.
    const int corners[][2] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}, {-500, -500}};
    // A point takes eight bytes, x then y: for i = 2 the values 500 and 500 go to 16 and 20.
    for (int i = 0; i < 5; ++i)
        points.SetInt32(i * 8, corners[i][0]).SetInt32(i * 8 + 4, corners[i][1]);
    spot.SetBlock(20, points);
    script.Call(Document, 27, {3, 20}, {&spot});
    OldRecord address;
    // All link records share this size and layout. The Int16 at 304 tells the target apart: 1 goes
    // with a web address, 2 with a page number at 300, and 3 with a mail address.
    address.Reserve(566);
    address.SetText(0, 300, CString(u"https://example.org/boats")).SetInt16(304, 1);
    OldRecord sitePage;
    sitePage.Reserve(566);
    sitePage.SetInt32(300, 2).SetInt16(304, 2);
    OldRecord mail;
    mail.Reserve(566);
    mail.SetText(0, 300, CString(u"harbour@example.org")).SetInt16(304, 3);
    // The links go on objects 1, 2 and 20, the last being the hot spot on page 3, so this has to
    // follow the calls that make them.
    script.Call(Document, 39, {0, 1}, {&address}).Call(Document, 39, {0, 2}, {&sitePage});
    script.Call(Document, 39, {0, 20}, {&mail});
    OldRecord exportOptions;
    exportOptions.SetInt16(0, 0x2).SetText(2, 300, CString(u"A boat")).SetByte(302, 0x4);
    script.Call(Document, 38, {0, 2}, {&exportOptions});
    OldRecord attributes;
    attributes.Reserve(56);
    attributes.SetInt32(28, 20).SetInt32(52, 0x00804020);
    script.Call(Document, 8, {0}, {&attributes});
    OldRecord marquee;
    // A head of 28 bytes is followed by items of 654 bytes, each with texts at 16 and 316 within
    // the item. The second item starts at 28 + 654 = 682. Room is reserved for three items, 1990
    // bytes, but only two get text.
    marquee.SetInt32(0, -2880).SetInt32(4, 5400).SetInt32(8, 2880).SetInt32(12, 6120).SetInt32(20, 4);
    marquee.SetText(28 + 16, 300, CString(u"Boats for hire")).SetText(28 + 316, 300, CString(u"https://example.org"));
    marquee.SetInt32(28 + 654, 50).SetText(28 + 654 + 16, 300, CString(u"Open all week")).SetInt32(28 + 654 + 650, 3);
    marquee.Reserve(28 + 3 * 654);
    script.Call(Document, 21, {2, 30}, {&marquee});
    OldRecord fragment;
    fragment.SetInt32(8, 2880).SetInt32(12, 1440).SetPointerText(16, CString(u"<b>Open</b> all week"));
    script.Call(Document, 41, {3, 31}, {&fragment});
    script.Call(Document, 0);
    return script.GetBytes();
}

// Each design is a Portfolio callback 1 followed by its shape, and both designs lie on the single
// page, the second with 20000 in place of 0. The texts come last, since they name objects made
// earlier.
QByteArray OldPortfolioScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    const OldRecord pages = OldPagesRecord(1);
    script.Call(Document, 2, {}, {&pages});
    const OldRecord first = OldShapeRecord(-1000, -1000, 1000, 1000, 0);
    script.Call(Portfolio, 1, {0, 0}).Call(Document, 25, {1, 1, 0}, {&first});
    const OldRecord second = OldShapeRecord(-2000, -1000, 2000, 1000, 20);
    script.Call(Portfolio, 1, {20000, 0}).Call(Document, 25, {1, 2, 1}, {&second});
    script.Call(Document, 31, {1, 3});
    const OldRecord member = OldShapeRecord(0, 0, 500, 500, 0);
    // Shape 4 joins group 3, so the group is made first.
    script.Call(Document, 25, {1, 4, 0}, {&member}).Call(Document, 33, {1, 4, 3});
    const OldRecord one = OldDocumentScript::Writer::TextRecord("First design");
    const OldRecord two = OldDocumentScript::Writer::TextRecord("Second design");
    const OldRecord three = OldDocumentScript::Writer::TextRecord("Grouped design");
    script.Call(Portfolio, 0, {1, 2}, {&one}).Call(Portfolio, 0, {2, 2}, {&two});
    // Object 3 is the group, and its call carries 3 as second number where the single shapes carry
    // 2. No call in this script makes an object 99, so the last text has nothing to attach to.
    script.Call(Portfolio, 0, {3, 3}, {&three}).Call(Portfolio, 0, {99, 2}, {&one});
    script.Call(Document, 0);
    return script.GetBytes();
}

// Records as a hostile file would give them; each plays into a sound
// document.
QByteArray OldHostileScript()
{
    using namespace OldDocumentScript;
    Writer script;
    OldRecord document = OldDocumentRecord();
    // 264 letters fill the 264-byte field completely and leave no terminating zero. A reader that
    // looks for one would run on into the value at 308.
    document.SetFloat32(0, -1.0f).SetChars(44, 264, QByteArray(264, 'S'));
    script.Call(Document, 1, {}, {&document});
    // The block holds 30 bytes, less than one 46-byte entry, while the count claims 32000 entries,
    // or 1472000 bytes.
    OldRecord entries(QByteArray(30, 'N'));
    OldRecord palette;
    palette.SetInt16(0, 32000).SetBlock(2, entries);
    script.Call(Document, 5, {}, {&palette});
    const OldRecord pages = OldPagesRecord(2);
    script.Call(Document, 2, {}, {&pages});
    // The file name climbs two folders up, and the second call below gives the same record for
    // page 99 of a document with two pages.
    const OldRecord escape = OldPageInfoRecord(u"Away", u"../../escape.html");
    script.Call(Document, 6, {1}, {&escape}).Call(Document, 6, {99}, {&escape});
    script.Call(Document, 31, {1, 1}).Call(Document, 31, {1, 2});
    // Group 2 goes into group 1, group 1 into itself, and group 1 into group 2. This asks for a
    // loop, which a walk over parents or members would never leave.
    script.Call(Document, 33, {0, 2, 1}).Call(Document, 33, {0, 1, 1}).Call(Document, 33, {0, 1, 2});
    OldRecord hairline;
    hairline.SetInt32(0, 0).SetInt32(8, 100).SetInt32(28, 1).SetInt32(32, 1).SetInt32(36, 2000000000);
    script.Call(Document, 26, {1, 5}, {&hairline});
    OldRecord spot;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // It stands where the point count belongs, and no points follow it.
    spot.SetInt32(8, 100).SetInt32(12, 100).SetInt32(16, -2147483647 - 1);
    script.Call(Document, 27, {1, 6}, {&spot});
    // The same record goes out again with the largest count. At eight bytes a point that is
    // 17179869176 bytes, more than 32 bits can hold.
    spot.SetInt32(16, 2147483647);
    script.Call(Document, 27, {1, 7}, {&spot});
    OldRecord noPage;
    noPage.Reserve(566);
    // A link to a page, but with page 0, where numbering starts at 1.
    noPage.SetInt32(300, 0).SetInt16(304, 2);
    script.Call(Document, 39, {0, 6}, {&noPage});
    script.Call(Document, 0);
    return script.GetBytes();
}

// Defaults, a style, a story over two frames and a text block, with
// lists, a drop cap, tab stops, fields and a link.
QByteArray OldTextScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    const OldRecord pages = OldPagesRecord(2);
    script.Call(Document, 2, {}, {&pages});
    const OldRecord name = Writer::TextRecord("Harbour news");
    script.Call(Document, 10, {1}, {&name});
    OldRecord geometry;
    // One geometry record serves both frames. They stand on pages 1 and 2 as objects 5 and 6, and
    // share the story number 1 as their second number.
    geometry.SetInt32(0, -4000).SetInt32(4, -6000).SetInt32(8, 4000).SetInt32(12, 0).SetInt32(16, 100);
    geometry.SetInt32(24, 200).SetInt32(28, 2).SetInt32(32, 3800).SetInt32(44, 3800).SetInt32(48, 100);
    geometry.Reserve(56);
    // The rectangle is left at zero because the geometry record beside it carries the position.
    const OldRecord attributes = OldShapeRecord(0, 0, 0, 0, 10);
    script.Call(Document, 14, {1, 1, 5, 0, 0}, {&geometry, &attributes});
    script.Call(Document, 14, {2, 1, 6, 410, 0}, {&geometry, &attributes});
    script.Call(Document, 11, {1});
    OldRecord block;
    block.SetInt32(0, -2000).SetInt32(4, 3000).SetInt32(8, 2000).SetInt32(12, 3000).SetInt32(20, 3000);
    script.Call(Document, 15, {1, 7}, {&block});
    script.Call(Document, 16, {1, 2, 450, 0, 3000});

    const OldRecord face = Writer::TextRecord("DejaVu Sans");
    // Text callback 0 opens a stretch of text calls and 1 closes it. Its third number tells the
    // stretches apart: 4 for the defaults, 3 for the style, 1 for the story and 2 for the text
    // block.
    script.Call(Text, 0, {0, 0, 4}).Call(Text, 35, {}, {&face}).Call(Text, 32, {200}).Call(Text, 24, {30});
    script.Call(Text, 1);
    const OldRecord heading = Writer::TextRecord("Heading");
    OldRecord paragraph;
    paragraph.Reserve(36);
    script.Call(Text, 2, {}, {&heading}).Call(Text, 0, {0, 0, 3}).Call(Text, 3, {}, {&paragraph});
    script.Call(Text, 32, {360}).Call(Text, 33, {0x18}).Call(Text, 36, {6}).Call(Text, 1);

    OldRecord headingParagraph;
    // The paragraph refers to the style by its name, so the text must match the "Heading" sent
    // above, and the style has to come first.
    headingParagraph.SetChars(0, 25, "Heading").SetInt32(30, 150).SetByte(34, 1).Reserve(36);
    const OldRecord words = Writer::TextRecord("  Boats come in");
    const OldRecord more = Writer::TextRecord("on the tide");
    script.Call(Text, 0, {1, 0, 1}).Call(Text, 3, {}, {&headingParagraph}).Call(Text, 7, {}, {&words});
    // Callback 8 with 2 falls inside a paragraph, as more words follow without a new callback 3.
    // With 1 it ends the paragraph.
    script.Call(Text, 37, {0x00804020}).Call(Text, 39, {40}).Call(Text, 8, {2}).Call(Text, 7, {}, {&more});
    script.Call(Text, 8, {1});
    OldRecord list;
    list.SetInt32(0, 0x52).SetInt32(4, '.').SetInt32(44, 360).Reserve(52);
    OldRecord drop;
    drop.SetInt32(0, 3).SetInt32(4, 100).SetByte(8, 1).SetChars(10, 32, "DejaVu Serif").Reserve(42);
    OldRecord tab;
    tab.SetInt32(0, 1440).SetInt32(4, 2).SetByte(8, '.');
    script.Call(Text, 3, {}, {&paragraph}).Call(Text, 20, {}, {&list}).Call(Text, 21, {}, {&drop});
    script.Call(Text, 18, {}, {&tab}).Call(Text, 54).Call(Text, 11, {1, 0}).Call(Text, 9, {4});
    OldRecord link;
    link.SetText(0, 300, CString(u"https://example.org/tides")).SetInt16(304, 1).Reserve(566);
    const OldRecord tides = Writer::TextRecord("tides");
    const OldRecord merge = Writer::TextRecord("Skipper");
    // A link in text is a pair of calls around the words it covers: 17 opens it, "tides" follows,
    // and 16 closes it.
    script.Call(Text, 17, {0}, {&link}).Call(Text, 7, {}, {&tides}).Call(Text, 16, {0});
    script.Call(Text, 13, {0}, {&merge}).Call(Text, 12, {0, 33}).Call(Text, 10, {0});
    OldRecord slant;
    slant.SetFloat32(0, 12.5f);
    script.Call(Text, 41, {}, {&slant}).Call(Text, 22, {2, 200}).Call(Text, 8, {1}).Call(Text, 1);

    const OldRecord caption = Writer::TextRecord("Open all week");
    script.Call(Text, 0, {1, 0, 2}).Call(Text, 3, {}, {&paragraph}).Call(Text, 34, {1000});
    script.Call(Text, 32, {240}).Call(Text, 36, {6}).Call(Text, 7, {}, {&caption}).Call(Text, 54);
    script.Call(Text, 8, {1}).Call(Text, 1);
    script.Call(Document, 0);
    return script.GetBytes();
}

} // namespace

void OldDocumentSeeds()
{
    Seed("old_document", "three_pages", OldThreePageScript(), 0);
    Seed("old_document", "portfolio", OldPortfolioScript(), 1);
    // This goes in as an ordinary seed, not a refused one: the import is expected to get through
    // the bad records.
    Seed("old_document", "hostile_records", OldHostileScript(), 0);
    using namespace OldDocumentScript;
    Writer tooMany;
    const OldRecord document = OldDocumentRecord();
    OldRecord pages;
    // Only the count is set, and the script stops after this record without callback 0, since the
    // import is expected to refuse it here.
    pages.SetInt32(0, 2000000000);
    tooMany.Call(Document, 1, {}, {&document}).Call(Document, 2, {}, {&pages});
    RefusedSeed("old_document", "too_many_pages", tooMany.GetBytes(), 0);
    Seed("old_document", "stories_and_text", OldTextScript(), 0);
}

// A podcast of 5,000 episodes written as its feed file into memory, against
// QXmlStreamWriter writing the same elements and texts in the same run.
// `vs_stream` is the ratio of the two medians; aim at most 2.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QXmlStreamWriter>

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/Hyperlink.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"

namespace {

constexpr int kItems = 5000;

// Stands in for the disk and the site: a link's address is its own URL, the path is fixed, and a
// written file leaves only its size behind. So the measurement covers making the feed, not storing
// it.
class MemoryExporter : public IRSSFeedExporter
{
public:
    CString ResolveFeedAddress(const Hyperlink& link, WebEditCommand&) override { return link.GetURL(); }
    CString GetFeedOutputPath(const RSSFeed&) override { return CString(u"feed.xml"); }
    // The size replaces the earlier one and isn't added up, so it tells of the last file written.
    void WriteFeedFile(const CString&, const QByteArray& utf8) override { bytes = utf8.size(); }
    qsizetype bytes = 0;
};

// The lambda runs once, on the first call, and later calls return the same feed. Both benchmarks
// call this before their loops so that building 5,000 items isn't timed.
RSSFeed& Podcast()
{
    static RSSFeed feed = [] {
        RSSFeed made(CString(u"1"));
        // Relies on a new feed already having its first channel.
        RSSChannel& channel = *made.GetChannel(0);
        channel.m_nType = PodCast;
        // The ampersand here and the angle brackets in the episode titles give both writers
        // characters that XML requires to be escaped.
        channel.m_strTitle = u"Talks & more";
        for (int i = 0; i < kItems; ++i) {
            // Made with new and handed to the channel below; nothing in this function deletes it.
            auto* item = new RSSItem;
            item->m_strTitle = CString(QStringLiteral("Episode %1 <live>").arg(i));
            item->m_strDescription = CString(QStringLiteral("What episode %1 is about, at some length.").arg(i));
            item->m_pEnclosure = std::make_unique<Hyperlink>();
            item->m_pEnclosure->SetURL(CString(QStringLiteral("http://example.com/e%1.mp3").arg(i)));
            item->m_nEnclosureFileSize = 1000 + i;
            item->m_strEnclosureMimeType = u"audio/mpeg";
            // Days, hours, minutes, seconds: item 75 lasts 1 hour, 2 minutes and 15 seconds.
            item->m_Duration = COleDateTimeSpan(0, 1, 2, i % 60);
            // The number counts days and its half stands for noon, so the episodes are one day
            // apart.
            item->m_PublicationDate = COleDateTime(46000.5 + i);
            channel.AddItem(item);
        }
        return made;
    }();
    return feed;
}

double WriteFeedOnce()
{
    // The exporter is made before the clock starts, and the feed has to exist by then too, or the
    // first time would include building it.
    MemoryExporter exporter;
    const auto start = std::chrono::steady_clock::now();
    Podcast().WriteFile(exporter);
    benchmark::DoNotOptimize(exporter.bytes);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same elements and texts through the stream writer, which escapes
// them itself.
double StreamWriteOnce()
{
    const RSSChannel& channel = *Podcast().GetChannel(0);
    const auto start = std::chrono::steady_clock::now();
    // The array starts empty on every call, so its growth is part of the time.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("rss"));
    // Namespace and attribute go into the start tag just opened, so they must be written before
    // the next element starts. The prefix declared here is the one the itunes elements below use.
    xml.writeNamespace(QStringLiteral("http://www.itunes.com/dtds/podcast-1.0.dtd"), QStringLiteral("itunes"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("channel"));
    xml.writeTextElement(QStringLiteral("title"), channel.m_strTitle.ToQString());
    for (int i = 0; i < channel.GetItemCount(); ++i) {
        const RSSItem& item = *channel.GetItem(i);
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeTextElement(QStringLiteral("title"), item.m_strTitle.ToQString());
        xml.writeTextElement(QStringLiteral("description"), item.m_strDescription.ToQString());
        xml.writeTextElement(QStringLiteral("itunes:subtitle"), item.m_strDescription.ToQString());
        // The element stays open for attributes until something else is written, so the three
        // attributes that follow belong to it and the link element then closes it.
        xml.writeEmptyElement(QStringLiteral("enclosure"));
        xml.writeAttribute(QStringLiteral("url"), item.m_pEnclosure->GetURL().ToQString());
        xml.writeAttribute(QStringLiteral("length"), QString::number(item.m_nEnclosureFileSize));
        xml.writeAttribute(QStringLiteral("type"), item.m_strEnclosureMimeType.ToQString());
        xml.writeTextElement(QStringLiteral("link"), item.m_pEnclosure->GetURL().ToQString());
        // Hours aren't padded, minutes and seconds get two digits. For item 75 that is 3735
        // seconds: 3735 / 3600 = 1, 62 % 60 = 2 and 3735 % 60 = 15, written as 1:02:15.
        const long long seconds = item.m_Duration.GetTotalSecondsRounded();
        xml.writeTextElement(QStringLiteral("itunes:duration"), QStringLiteral("%1:%2:%3")
                                                                     .arg(seconds / 3600)
                                                                     .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                                                     .arg(seconds % 60, 2, 10, QLatin1Char('0')));
        xml.writeTextElement(QStringLiteral("pubDate"),
                             item.m_PublicationDate.ToQDateTime().toString(QStringLiteral("dd MMM yyyy hh:mm:ss 'GMT'")));
        xml.writeEndElement();
    }
    // Also closes the channel and rss elements, which are still open here.
    xml.writeEndDocument();
    benchmark::DoNotOptimize(bytes.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. An even number of values gives the upper of the
// two middle ones, the third of four, and no values give 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_WriteFeed5000Items(benchmark::State& state)
{
    Podcast();
    // Local to the call, so when the library runs the function again with more iterations, the
    // medians come from that run alone.
    std::vector<double> feed, stream;
    for (auto _ : state) {
        feed.push_back(WriteFeedOnce());
        // The reference is written in turn with the feed, so both meet much the same state of the
        // machine, but with the clock paused, so the reported time is the feed's alone.
        state.PauseTiming();
        stream.push_back(StreamWriteOnce());
        state.ResumeTiming();
    }
    const double reference = Median(stream);
    // A reference of 0 gives a ratio of 0 instead of a division by zero.
    state.counters["vs_stream"] = reference > 0 ? Median(feed) / reference : 0.0;
    state.counters["stream_ms"] = reference * 1000.0;
}
BENCHMARK(BM_WriteFeed5000Items)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Gives the stream writer a line of its own in the results, timed by the library and not by the
// function's own clock.
void BM_XmlStreamWrite5000Items(benchmark::State& state)
{
    Podcast();
    for (auto _ : state)
        benchmark::DoNotOptimize(StreamWriteOnce());
}
BENCHMARK(BM_XmlStreamWrite5000Items)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

// Two data races planted on purpose, each between code of ours and a Qt
// function on another thread, with nothing ordering them: the Qt side
// touches the memory through calls ThreadSanitizer intercepts (memset,
// memcpy) from Qt's own libraries, which are not instrumented. Run under
// the project's Qt suppressions, both must still be reported; a suppression
// that left Qt's libraries unchecked as a whole would hide them.

#include <QByteArray>
#include <QImage>

#include <thread>

namespace {

QByteArray g_text(64 * 1024, 'x');
QImage g_image(256, 256, QImage::Format_ARGB32);

// Ours: reads bytes that QByteArray::fill writes on the other thread.
__attribute__((noinline)) int PlantedReadOfFilledText()
{
    int sum = 0;
    for (qsizetype i = 0; i < g_text.size(); i += 64)
        sum += g_text.constData()[i];
    return sum;
}

// Ours: writes pixels that QImage::copy reads on the other thread.
__attribute__((noinline)) void PlantedWriteOfCopiedPixels(int round)
{
    uchar* bits = g_image.bits();
    for (qsizetype i = 0; i < g_image.sizeInBytes(); i += 64)
        bits[i] = uchar(round);
}

} // namespace

int main()
{
    // Detached before the threads start, so that neither reallocates.
    g_text.detach();
    g_image.fill(0);
    g_image.bits();
    std::thread qtSide([] {
        for (int round = 0; round < 20; ++round) {
            g_text.fill(char('a' + round));
            const QImage copy = g_image.copy();
            (void)copy;
        }
    });
    int sum = 0;
    for (int round = 0; round < 20; ++round) {
        sum += PlantedReadOfFilledText();
        PlantedWriteOfCopiedPixels(round);
    }
    qtSide.join();
    return sum == -1 ? 1 : 0;
}

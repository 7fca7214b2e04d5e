// The subtitle band's read of what lies under it: one capture of the band
// (896 × 96) recognised line by line with the desktop's recogniser (target
// 1 s). A subtitle line of 32 px, light on a dark picture, read with French
// alone and with every language the program reads; and a line under the
// title bar of a player that a window manager frames, which lies under the
// band too. Each on a recogniser of its own: the first read loads the
// models (first_ms), the others are warm (median_ms, p95_ms); unless the
// reader was readied first, as the program readies it when the band shows.
#include "benchsetup.h"
#include "ocrbandreader.h"
#include "recognitionfakes.h"
#include "tesseractrecognizer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

namespace {

const QRect kBand(192, 656, 896, 96);

void drawLine(QPainter &p, const QString &text, int pixels, const QRect &where)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(QColor(0xf5, 0xf5, 0xf5));
    p.drawText(where, Qt::AlignCenter, text);
}

// The band's pixels: a subtitle in its middle, over a dark picture.
QImage subtitle()
{
    QImage image(kBand.size(), QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&image);
    drawLine(p, QStringLiteral("Bonjour Marie"), 32, QRect(QPoint(), image.size()));
    return image;
}

// The band over a player framed by a window manager: its title bar, light
// in a dark picture, over the line.
QImage titleBarAndLine()
{
    QImage image(kBand.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.fillRect(QRect(0, 34, image.width(), image.height() - 34), QColor(0x10, 0x10, 0x10));
    p.fillRect(QRect(0, 12, image.width(), 1), QColor(0x58, 0x5a, 0x5d));
    QLinearGradient bar(0, 13, 0, 33);
    bar.setColorAt(0, QColor(0x99, 0xba, 0xe2));
    bar.setColorAt(1, QColor(0x78, 0x9e, 0xcd));
    p.fillRect(QRect(0, 13, image.width(), 21), bar);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(11);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 13, image.width(), 21), Qt::AlignCenter, QStringLiteral("Lecteur vidéo - Film du soir"));
    drawLine(p, QStringLiteral("Where are you going tonight?"), 24, QRect(0, 55, image.width(), 32));
    return image;
}

const QStringList kFrench{QStringLiteral("fr-FR")};
const QStringList kThaiEnglish{QStringLiteral("th-TH"), QStringLiteral("en-US")};
// Every language read, in the order the program asks for them.
const QStringList kEvery{QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("th-TH"),
                         QStringLiteral("ja-JP"),   QStringLiteral("ru-RU"),   QStringLiteral("fr-FR"),
                         QStringLiteral("en-US"),   QStringLiteral("pl-PL")};

// Eleven reads of the band on a recogniser of its own, `readied` first or not.
void readBand(benchmark::State &state, const QImage &shown, const QStringList &languages, bool readied = false)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    screen->image = shown;
    OcrBandReader reader(std::make_shared<TesseractRecognizer>(), screen, [languages] { return languages; });
    if (readied)
        reader.prepare();
    std::vector<double> ms;
    QStringList lines;
    for (auto _ : state)
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer t;
            t.start();
            lines = reader.readLines(kBand);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    reportFirstMedianP95(state, ms);
    state.SetLabel(lines.join(u'|').toStdString());
}

void french(benchmark::State &state) { readBand(state, subtitle(), kFrench); }
void everyLanguage(benchmark::State &state) { readBand(state, subtitle(), kEvery); }
void titleBarThaiEnglish(benchmark::State &state) { readBand(state, titleBarAndLine(), kThaiEnglish); }
void titleBarEveryLanguage(benchmark::State &state) { readBand(state, titleBarAndLine(), kEvery); }
void everyLanguageReadied(benchmark::State &state) { readBand(state, subtitle(), kEvery, true); }
void titleBarEveryLanguageReadied(benchmark::State &state) { readBand(state, titleBarAndLine(), kEvery, true); }

} // namespace

BENCHMARK(french)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(everyLanguage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(titleBarThaiEnglish)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(titleBarEveryLanguage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(everyLanguageReadied)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(titleBarEveryLanguageReadied)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    TesseractRecognizer::limitMathThreads();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchPlatform();
    return runBenchmarksWith<QGuiApplication>(argc, argv);
}

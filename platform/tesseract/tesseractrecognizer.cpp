#include "tesseractrecognizer.h"

#include "lineband.h"
#include "tesseractlibrary.h"

#include <QHash>
#include <algorithm>
#include <future>
#include <omp.h>

namespace {

const QHash<QString, QString> &models()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("zh-Hans"), QStringLiteral("chi_sim")}, {QStringLiteral("zh-Hant"), QStringLiteral("chi_tra")},
        {QStringLiteral("ja-JP"), QStringLiteral("jpn")},       {QStringLiteral("th-TH"), QStringLiteral("tha")},
        {QStringLiteral("ru-RU"), QStringLiteral("rus")},       {QStringLiteral("en-US"), QStringLiteral("eng")},
        {QStringLiteral("fr-FR"), QStringLiteral("fra")},       {QStringLiteral("pl-PL"), QStringLiteral("pol")},
    };
    return table;
}

// Below this mean word confidence (0 to 100) a reading is unsure.
constexpr double kSure = 88;
// Below this a symbol's reading (0 to 100) is a guess.
constexpr double kSureSymbol = 90;
// How much surer another language's reading must be to replace the first's.
constexpr double kClearlySurer = 2;

// The languages written in Latin letters: each one's model reads the others'
// lines as well, and only their words can tell which reading is right.
bool isLatin(const QString &language)
{
    return language == u"fr-FR" || language == u"en-US" || language == u"pl-PL";
}

bool isCjkScalar(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

// A Chinese or Japanese model's reading of a line without one glyph of its
// script: it read Latin letters as its own, which it writes without the
// blanks between words and without their accents ("ouilest" for "où il
// est").
bool readsOutsideItsScript(const QString &language, const QList<QList<TextRecognizer::Word>> &lines)
{
    if (!language.startsWith(u"zh-") && language != u"ja-JP")
        return false;
    for (const auto &line : lines)
        for (const auto &word : line)
            for (const char32_t c : word.text.toUcs4())
                if (isCjkScalar(c))
                    return false;
    return true;
}

} // namespace

TesseractRecognizer::TesseractRecognizer(QString modelDir)
    : TesseractRecognizer(std::make_shared<TesseractEngines>(std::move(modelDir)), TesseractEngines::Keep::byOutcome)
{
}

TesseractRecognizer::TesseractRecognizer(std::shared_ptr<TesseractEngines> engines, TesseractEngines::Keep keep)
    : m_engines(std::move(engines)), m_owner(m_engines->newOwner(keep))
{
    limitMathThreads();
    for (auto it = models().cbegin(); it != models().cend(); ++it)
        if (m_engines->hasModel(it.value()))
            m_languages.insert(it.key());
}

QString TesseractRecognizer::modelOf(const QString &language)
{
    return models().value(language);
}

QSet<QString> TesseractRecognizer::languages() const
{
    return m_languages;
}

void TesseractRecognizer::stopEveryReader()
{
    m_engines->stop();
}

QStringList TesseractRecognizer::installedModels(const QStringList &languages) const
{
    QStringList models;
    for (const QString &l : languages)
        if (m_languages.contains(l) && !models.contains(modelOf(l)))
            models << modelOf(l);
    return models;
}

void TesseractRecognizer::warmUp(const QStringList &languages) const
{
    limitMathThreads();
    m_engines->warmUp(installedModels(languages), m_owner);
}

void TesseractRecognizer::prepareAhead(const QStringList &languages) const
{
    m_engines->prepare(installedModels(languages), m_owner);
}

bool TesseractRecognizer::prepared(const QStringList &languages) const
{
    return m_engines->prepared(installedModels(languages));
}

std::shared_ptr<const void> TesseractRecognizer::loadFirst(const QStringList &languages) const
{
    QStringList held;
    for (const QString &l : languages)
        if (!modelOf(l).isEmpty())
            held << modelOf(l);
    return m_engines->loadFirst(held);
}

void TesseractRecognizer::limitMathThreads()
{
    // With no active level allowed, every parallel region runs on the
    // thread that enters it and the runtime never starts its pool. The
    // setting belongs to the calling thread (threads started later take the
    // runtime's defaults): every thread that reads calls this.
    omp_set_max_active_levels(0);
}

TesseractRecognizer::Reading TesseractRecognizer::read(const QString &model, const QImage &prepared,
                                                       bool wholeCapture, double resolution) const
{
    Reading out;
    limitMathThreads();
    TesseractEngines::Lease api = m_engines->lend(model, m_owner);
    // Stopped while the model loaded: the read is not wanted any more.
    if (!api || m_engines->stopped())
        return out;
    const TesseractLibrary &library = *TesseractLibrary::get(); // open: an engine was lent
    library.setPageSegMode(api.get(), wholeCapture ? tesseract::PSM_SINGLE_BLOCK : tesseract::PSM_SINGLE_LINE);
    library.setImage(api.get(), prepared.constBits(), prepared.width(), prepared.height(), 1,
                     int(prepared.bytesPerLine()));
    library.setSourceResolution(api.get(), int(resolution));
    // Asked between words whether to give up: a read of a long block must
    // not hold up the program's end.
    const std::unique_ptr<ETEXT_DESC, decltype(library.deleteMonitor)> monitor(library.createMonitor(),
                                                                              library.deleteMonitor);
    if (monitor) {
        library.setCancelFunc(monitor.get(), [](void *stopped, int) {
            return static_cast<const std::atomic<bool> *>(stopped)->load();
        });
        library.setCancelThis(monitor.get(), const_cast<std::atomic<bool> *>(m_engines->stopFlag()));
    }
    if (library.recognize(api.get(), monitor.get()) != 0 || m_engines->stopped())
        return out;
    const std::unique_ptr<TessResultIterator, decltype(library.deleteIterator)> it(library.iterator(api.get()),
                                                                                  library.deleteIterator);
    if (!it)
        return out;
    const TessPageIterator *page = library.pageIterator(it.get());
    double total = 0;
    int count = 0;
    // Symbol by symbol: a word is taken whole at its first symbol, and each
    // of its symbols adds its own confidence (a CJK "word" holds several
    // characters, one of which may be a guess).
    bool inWord = false;
    do {
        if (library.isAtBeginningOf(page, tesseract::RIL_TEXTLINE) || out.lines.isEmpty())
            out.lines.append(QList<Word>());
        if (library.isAtBeginningOf(page, tesseract::RIL_WORD) || !inWord) {
            inWord = false;
            char *const utf8 = library.text(it.get(), tesseract::RIL_WORD);
            if (!utf8)
                continue;
            const QString word = QString::fromUtf8(utf8).trimmed();
            library.deleteText(utf8);
            int l, t, r, b;
            if (word.isEmpty() || !library.boundingBox(page, tesseract::RIL_WORD, &l, &t, &r, &b))
                continue;
            const double confidence = library.confidence(it.get(), tesseract::RIL_WORD);
            out.lines.last().append(Word{word, QRectF(QPointF(l, t), QPointF(r, b)), confidence, {}});
            total += confidence;
            ++count;
            inWord = true;
        }
        out.lines.last().last().symbolConfidences.append(library.confidence(it.get(), tesseract::RIL_SYMBOL));
    } while (library.next(it.get(), tesseract::RIL_SYMBOL));
    out.lines.removeIf([](const QList<Word> &l) { return l.isEmpty(); });
    if (count > 0)
        out.confidence = total / count;
    return out;
}

QList<TesseractRecognizer::Reading> TesseractRecognizer::readBand(const LineBand &band, const QStringList &languages,
                                                                  bool scriptsApart) const
{
    // The capture is in device pixels: 96 per logical inch on a plain screen.
    const double resolution = 96.0 * band.upscale;

    // The languages of a read are read side by side; English behind another
    // language, and the second Chinese script behind the first, are only
    // fallbacks for when the first reading is unsure: a model is loaded at
    // its first read (tens of megabytes each), and the reader's own script
    // usually reads the other script's shared characters well enough.
    QStringList together, fallback;
    const auto chinese = [](const QString &l) { return l.startsWith(u"zh-"); };
    for (const QString &language : languages) {
        if (modelOf(language).isEmpty())
            continue;
        const bool behind = !together.isEmpty() &&
                            (language == u"en-US" || (chinese(language) && std::any_of(together.cbegin(), together.cend(), chinese)));
        (behind ? fallback : together) << language;
    }
    // With readings apart, every Latin reading made is kept: a model may be
    // surer of a misreading ("allć") than the line's own language's model of
    // the right text, and the caller weighs them by their words.
    QList<Reading> latinReadings;
    auto readAll = [&](const QStringList &list) {
        std::vector<std::future<Reading>> reads;
        for (qsizetype i = 1; i < list.size(); ++i)
            reads.push_back(std::async(std::launch::async, [this, &band, &list, i, resolution] {
                Reading r = read(modelOf(list[i]), band.prepared, band.wholeCapture, resolution);
                r.language = list[i];
                return r;
            }));
        QList<Reading> readings;
        if (!list.isEmpty()) {
            readings << read(modelOf(list.first()), band.prepared, band.wholeCapture, resolution);
            readings.last().language = list.first();
        }
        for (auto &f : reads)
            readings << f.get();
        if (scriptsApart)
            for (const Reading &r : std::as_const(readings))
                if (isLatin(r.language) && !r.lines.isEmpty())
                    latinReadings << r;
        return readings;
    };
    // The other Latin readings follow the one kept first, when that one is
    // Latin, surest first; no model is read for them.
    auto withLatin = [&latinReadings](QList<Reading> out) {
        if (out.isEmpty() || !isLatin(out.first().language))
            return out;
        const QString first = out.first().language;
        latinReadings.removeIf([&first](const Reading &r) { return r.language == first; });
        std::stable_sort(latinReadings.begin(), latinReadings.end(),
                         [](const Reading &a, const Reading &b) { return a.confidence > b.confidence; });
        for (qsizetype i = 0; i < latinReadings.size(); ++i)
            out.insert(1 + i, std::move(latinReadings[i]));
        return out;
    };
    // A reading that left its model's script (a Chinese model writing a
    // French line as Latin letters without spaces or accents) stands only
    // when no other language read the line. Otherwise the first language
    // stands unless another is clearly surer.
    bool bestOutside = false;
    auto keepBest = [&bestOutside](QList<Reading> readings, Reading &best) {
        const auto outside = [](const Reading &r) { return readsOutsideItsScript(r.language, r.lines); };
        bool anyInside = !best.lines.isEmpty() && !bestOutside;
        for (const Reading &r : std::as_const(readings))
            anyInside |= !r.lines.isEmpty() && !outside(r);
        for (Reading &r : readings) {
            if (r.lines.isEmpty() || (anyInside && outside(r)))
                continue;
            const bool leavesOutside = bestOutside && !outside(r);
            if (best.lines.isEmpty() || leavesOutside || r.confidence > best.confidence + kClearlySurer) {
                bestOutside = outside(r);
                best = std::move(r);
            }
        }
    };
    Reading best;
    keepBest(readAll(together), best);
    const bool unsure = best.confidence < kSure;
    if (fallback.isEmpty() || (!unsure && !scriptsApart))
        return withLatin({best});
    if (!scriptsApart) {
        keepBest(readAll(fallback), best);
        return {best};
    }
    // Each Chinese model reads the other script's glyphs as its own script,
    // and as confidently (图 comes back 回 from the traditional model): the
    // two readings are both kept, since only the dictionary can tell which
    // one forms words; the clearly surer comes first.
    QList<Reading> out{best};
    QStringList english, others;
    for (const QString &l : fallback)
        (chinese(l) ? others : english) << l;
    if (!english.isEmpty() && unsure)
        keepBest(readAll(english), out.first());
    // The other script is read also when a single character of the first
    // reading is a guess: it may be the one a word hangs on.
    if (others.isEmpty() || (!unsure && !guessed(best)))
        return withLatin(out);
    for (Reading &r : readAll(others)) {
        if (r.lines.isEmpty() || (!out.first().lines.isEmpty() && readsOutsideItsScript(r.language, r.lines)))
            continue;
        const bool surer = out.first().lines.isEmpty() || r.confidence > out.first().confidence + kClearlySurer;
        out.insert(surer ? 0 : out.size(), std::move(r));
    }
    return withLatin(out);
}

bool TesseractRecognizer::guessed(const Reading &reading)
{
    for (const QList<Word> &line : reading.lines)
        for (const Word &w : line)
            for (double c : w.symbolConfidences)
                if (c >= 0 && c < kSureSymbol)
                    return true;
    return false;
}

QList<TextRecognizer::Line> TesseractRecognizer::placed(Reading reading, const LineBand &band)
{
    QList<Line> out;
    for (QList<Word> &words : reading.lines) {
        Line line;
        double total = 0;
        for (Word &w : words) {
            w.box = QRectF(band.toCapture(w.box.topLeft()), band.toCapture(w.box.bottomRight()));
            line.box = line.box.isNull() ? w.box : line.box.united(w.box);
            total += w.confidence;
        }
        if (!words.isEmpty())
            line.confidence = total / words.size();
        line.language = reading.language;
        line.words = std::move(words);
        out.append(std::move(line));
    }
    return out;
}

QList<TextRecognizer::Line> TesseractRecognizer::recognize(const QImage &image, const QStringList &languages,
                                                           QPointF focus) const
{
    // Small text is read better enlarged; a Thai band also holds the marks
    // above and below its letters, so its letters are small in a taller band.
    const bool thai = !languages.isEmpty() && languages.first() == u"th-TH";
    // Chinese and Japanese glyphs stand far apart in a terminal's cells;
    // Latin words need their spaces, so only these passes close gaps.
    const bool cjk = !languages.isEmpty() && std::all_of(languages.cbegin(), languages.cend(), [](const QString &l) {
        return l.startsWith(u"zh-") || l == u"ja-JP";
    });
    const std::optional<LineBand> band = LineBand::find(image, focus, thai ? 22 : 16, cjk, m_margin);
    if (!band)
        return {};
    QList<Line> out;
    for (Reading &reading : readBand(*band, languages, true))
        out << placed(std::move(reading), *band);
    if (!band->wholeCapture) {
        for (Line &line : out) {
            for (const auto &[from, to] : band->inkColumns())
                line.inkRuns.append({double(from), double(to)});
            // The band's rows are the line's height: a word's box leaves out
            // marks that the band kept.
            line.box.setTop(band->ink.top());
            line.box.setBottom(band->ink.bottom() + 1);
        }
    }
    return out;
}

bool TesseractRecognizer::holdsLineAt(const QImage &image, QPointF focus) const
{
    return LineBand::reachesPoint(image, focus);
}

TextRecognizer::Block TesseractRecognizer::recognizeBlock(const QImage &image, const QStringList &languages) const
{
    const std::optional<LineBand> band = LineBand::whole(image);
    if (!band)
        return {};
    Reading reading = readBand(*band, languages, false).value(0);
    Block block;
    block.confidence = reading.confidence;
    block.lines = placed(std::move(reading), *band);
    return block;
}

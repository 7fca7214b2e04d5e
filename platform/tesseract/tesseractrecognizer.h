#pragma once

#include "lineband.h"
#include "tesseractengines.h"
#include "textrecognizer.h"

#include <QSet>
#include <memory>

// Text recognition with Tesseract 5 (LSTM models of Debian's tesseract-ocr-*
// packages). Each language is its own model on its own engine: combined
// models are slower and read CJK worse. The languages of one read are read
// side by side and the first one's reading stands unless another is clearly
// surer; English behind another language, and the second Chinese script
// behind the first, are read only when the first reading is unsure. A model
// is loaded at its first read. Several recognisers may read with one pool
// of engines (`TesseractEngines`): each model is then loaded once for them
// all, and each recogniser keeps and releases what it read with as a reader
// of its own.
//
// The library's OpenMP pool is kept to the calling thread: reads of several
// passes run in parallel already, and nested pools only fight over the cores
// (under load a pooled read takes several times longer).
class TesseractRecognizer : public TextRecognizer
{
public:
    static constexpr const char *kDebianModels = "/usr/share/tesseract-ocr/5/tessdata";

    // With engines of its own, kept as the pointer's rests keep theirs (by
    // what its reads found, when told).
    explicit TesseractRecognizer(QString modelDir = QString::fromLatin1(kDebianModels));
    // Reading with `engines`, which other recognisers share, as a reader that
    // keeps its models as `keep` says: by the outcomes it is told (the
    // pointer's rests), else by the pause since its last read.
    explicit TesseractRecognizer(std::shared_ptr<TesseractEngines> engines,
                                 TesseractEngines::Keep keep = TesseractEngines::Keep::byPause);

    // The blank ground kept around a line cut out for `recognize`; a third
    // of its height unless told. Set before the recogniser is shared.
    void setLineMargin(BandMargin margin) { m_margin = margin; }

    QList<Line> recognize(const QImage &image, const QStringList &languages, QPointF focus) const override;
    QSet<QString> languages() const override;
    Block recognizeBlock(const QImage &image, const QStringList &languages) const override;
    bool holdsLineAt(const QImage &image, QPointF focus) const override;
    void noteOutcome(bool foundWord) const override { m_engines->noteOutcome(foundWord, m_owner); }
    // Stops the engines, which every recogniser sharing them reads with: the
    // reads of all of them end.
    void stopEveryReader() override;

    // Loads and warms the models of these languages (start-up, off the main
    // thread).
    void warmUp(const QStringList &languages) const;
    void prepare(const QStringList &languages) const override { warmUp(languages); }
    void prepareAhead(const QStringList &languages) const override;
    bool prepared(const QStringList &languages) const override;
    // Waits up to `within` for the models being prepared to end loading.
    bool endPreparations(std::chrono::milliseconds within) { return m_engines->endPreparations(within); }
    std::shared_ptr<const void> loadFirst(const QStringList &languages) const override;
    void release() const override { m_engines->endIdle(m_owner); }

    // The model file name of a recognition language; empty when unknown.
    static QString modelOf(const QString &language);

    // Keeps every parallel region of the library's maths that this thread
    // enters on this thread. The runtime reads OMP_THREAD_LIMIT only as it
    // loads, before main; allowing no active parallel level has the same
    // effect at any time, without starting the program again (which would
    // rename the process). The setting is the calling thread's: every read
    // and warm-up calls it on its own thread.
    static void limitMathThreads();

private:
    struct Reading
    {
        QList<QList<Word>> lines;
        double confidence = 0;
        QString language;
    };
    Reading read(const QString &model, const QImage &prepared, bool wholeCapture, double resolution) const;
    // The band read with the languages' models, the surest reading kept
    // first. With `scriptsApart`, the second Chinese script's reading (read
    // when the first is unsure) follows as a reading of its own instead of
    // competing with the first, and so do the other Latin languages'
    // readings after a Latin one.
    QList<Reading> readBand(const LineBand &band, const QStringList &languages, bool scriptsApart) const;
    // Whether any symbol of a reading is below what a sure reading gives.
    static bool guessed(const Reading &reading);
    // The reading's boxes in capture pixels.
    static QList<Line> placed(Reading reading, const LineBand &band);

    // The models of those of `languages` installed, each once.
    QStringList installedModels(const QStringList &languages) const;

    const std::shared_ptr<TesseractEngines> m_engines;
    const TesseractEngines::Owner m_owner;
    QSet<QString> m_languages;
    BandMargin m_margin = BandMargin::thirdOfHeight;
};

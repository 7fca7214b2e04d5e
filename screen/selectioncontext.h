#pragma once

#include "regionrecognizer.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class AccessibleDesktop;
class CEDict;

// The sentence and paragraph around a selection made anywhere on screen,
// and the selection snapped to whole words. Blocks its thread while it reads
// the screen (four accessibility probes, then at most 2 s of capture): never
// call it on the main thread.
class SelectionContext
{
public:
    struct Result
    {
        QString text;      // what to look up
        QString sentence;  // the sentence around it, or ""
        QString paragraph; // up to 250 characters on each side, or ""
        bool operator==(const Result &) const = default;
    };

    // How the text at a point is read: the desktop's accessibility reader,
    // and the screens, capture and recognition for the fallback. Either may
    // be missing.
    struct Readers
    {
        AccessibleDesktop *desktop = nullptr;
        RegionRecognizer *recognizer = nullptr;
        const CEDict *dict = nullptr; // for the Chinese widening; may be null
        // The models of the languages read (`LineModels::ofLanguagesRead`),
        // of which those that read the selection's script read the band
        // around it; empty: those of every language.
        QStringList languages;
    };

    // `point` in the window-system space (origin bottom-left of the first
    // screen, y upwards). Never fails: without context the result is the
    // trimmed selection with an empty sentence and paragraph.
    static Result capture(const QString &selection, QPointF point, const Readers &readers);
    // The same with the program's readers: the accessibility reader of the
    // installed screen services, made on the calling thread, the installed
    // region recogniser and the shared Chinese dictionary once loaded.
    static Result capture(const QString &selection, QPointF point);

    // The text on screen around `point` (window-system space) that holds the
    // sample, whitespace ignored; "".
    static QString surrounding(QPointF point, const QString &sample, const Readers &readers);

    // Character offsets [start, end) of the first occurrence of `sample` in
    // `text` with every whitespace ignored on both sides.
    static std::optional<std::pair<qsizetype, qsizetype>> contains(const QString &sample, const QString &text);

    // The cut of a selection inside a context text: snapping, widening,
    // sentence and paragraph; `sel` already trimmed.
    static Result cut(const QString &sel, const QString &ctx, const CEDict *dict);

    // Recognised lines in reading order: top to bottom, left to right within
    // 6 points of height; stable.
    static QList<RegionLine> ordered(QList<RegionLine> lines);

    static constexpr int kMaxSentence = 400;
    static constexpr int kMaxWholeSentence = 300;
    static constexpr int kParagraphSide = 250;
};

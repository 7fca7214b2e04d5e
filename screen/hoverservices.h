#pragma once

#include "conjugation.h"
#include "plugpoints.h"

#include "accessibledesktop.h"
#include "japanesetranscriber.h"
#include "languagerecognizer.h"
#include "nametagger.h"
#include "screencaptureprobe.h"
#include "wordtagger.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class CEDict;

// What reading the screen asks of other parts of the program and of the
// desktop. The program installs them once at start; tests install fakes.
// Every service left empty behaves as one that knows nothing: no infinitive,
// no lemma, no term, no language guess.
struct HoverServices
{
    // A work's term found in a text (the work context's term index).
    struct Term
    {
        QString term;
        QString official;
        QString work;
        bool current = false;
    };

    // Conjugators: the infinitive or base form behind a word as it stands in
    // its sentence, and the table of an infinitive.
    std::function<std::optional<QString>(const WordInSentence &word)> frenchInfinitive;
    std::function<std::optional<Conjugation>(const QString &infinitive)> frenchConjugate;
    std::function<std::optional<QString>(const WordInSentence &word)> englishInfinitive;
    std::function<std::optional<Conjugation>(const QString &base)> englishForms;

    // Pronunciation lexicons: whether the English or the French one has a
    // line for the word.
    std::function<bool(const QString &word)> englishLexiconHas;
    std::function<bool(const QString &word)> frenchLexiconHas;
    // Whether the Polish word list holds the word as written.
    std::function<bool(const QString &word)> polishLexiconHas;

    // The tagged lexicon's classes of a Chinese word (see
    // CEDict::WordClasses): the words around a dictionary word decide
    // whether the sentence reads it as one word or two.
    std::function<std::optional<QString>(QStringView word)> chineseClasses;

    // Work context: the registered term whose occurrence in the text covers
    // the UTF-16 index, and the recognition of a work (run on the main thread).
    std::function<std::optional<Term>(const QString &text, qsizetype index, const CEDict &dict)> findTerm;
    std::function<void(const QString &work)> recognizeWork;

    // The height of the first screen of the window system; none without screens.
    std::function<std::optional<double>()> firstScreenHeight;

    // Desktop text services.
    std::shared_ptr<const LanguageRecognizer> recognizer;
    std::shared_ptr<const JapaneseTranscriber> transcriber;
    std::shared_ptr<const WordTagger> tagger;
    std::shared_ptr<const NameTagger> nameTagger;

    // The screen under the pointer: a maker of the accessibility reader,
    // called once on the read's own thread (the reader keeps that thread's
    // connections), and whether the screen may be captured.
    using DesktopFactory = std::function<std::unique_ptr<AccessibleDesktop>()>;
    std::shared_ptr<const DesktopFactory> accessibleDesktop;
    std::shared_ptr<const ScreenCaptureProbe> captureProbe;

    // A copy of the installed services (empty ones before any install).
    // Any thread.
    static std::shared_ptr<const HoverServices> get();
    static void install(HoverServices services);
    // Changes some services and keeps the others, so that each subsystem sets
    // its own without erasing another's: `change` gets a copy of the current
    // set. Any thread.
    static void update(const std::function<void(HoverServices &)> &change);
};

// Every service above by name: a field left out of the list fails the size
// check; the start-up names the empty ones from it.
#define ORLYN_HOVER_SERVICES(X)                                                                                    \
    X(frenchInfinitive) X(frenchConjugate) X(englishInfinitive) X(englishForms) X(englishLexiconHas)               \
    X(frenchLexiconHas) X(polishLexiconHas) X(chineseClasses) X(findTerm) X(recognizeWork) X(firstScreenHeight) X(recognizer)        \
    X(transcriber) X(tagger) X(nameTagger) X(accessibleDesktop) X(captureProbe)

ORLYN_PLUG_POINTS(HoverServices, ORLYN_HOVER_SERVICES)

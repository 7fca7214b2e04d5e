/*
 * Builds the fakes and hooks them into the program's global install points. install() names the
 * data folder, puts the platform and desktop dictionaries in place, loads the fixture dictionary
 * and hands over a set of services. Those services share the fake objects or read the sets and
 * tables here through this, so what a test changes after install() shows at the next service call.
 * The fixture must therefore stay alive, at the same address, while the services are in use.
 */
#pragma once

// The world the word-reading tests run in: fake platform services, the
// fixture dictionaries of tests/data/screen found as the program's data
// files, fake desktop dictionaries and fake neighbouring services. Install
// once per test process, before any dictionary is first used.

#include "cedict.h"
#include "fakesystemdictionaries.h"
#include "hoverservices.h"
#include "snapshot.h"
#include "testplatform.h"
#include "textfakes.h"

#include <QSet>

struct ScreenFixture
{
    TestPlatform platform;
    CEDict dict;
    std::shared_ptr<FakeSystemDictionaries> systemDicts = std::make_shared<FakeSystemDictionaries>();
    std::shared_ptr<ScriptedLanguageRecognizer> recognizer = std::make_shared<ScriptedLanguageRecognizer>();
    std::shared_ptr<FakeJapaneseTranscriber> transcriber = std::make_shared<FakeJapaneseTranscriber>();
    std::shared_ptr<FakeWordTagger> tagger = std::make_shared<FakeWordTagger>();
    std::shared_ptr<FakeNameTagger> nameTagger = std::make_shared<FakeNameTagger>();
    // "paris" and "table" stand in the French set too, which gives words that two languages claim.
    QSet<QString> englishLexicon{"bank", "the", "cat", "run", "paris", "table"};
    QSet<QString> frenchLexicon{"maison", "le", "chat", "paris", "table"};
    QSet<QString> polishLexicon{"dom", "kot", "pies", "i"};
    QHash<QString, QString> frenchInfinitives{{"aime", "aimer"}, {"mangeait", "manger"}, {"est", "être"}};
    QHash<QString, QString> englishBases{{"ran", "run"}};
    QList<HoverServices::Term> terms;
    QStringList recognizedWorks;

    static QString data(const char *name) { return QStringLiteral(ORLYN_TEST_DATA "/screen/") + QLatin1String(name); }

    // The infinitive is its own single form, so any word at all gets a table.
    static Conjugation table(const QString &infinitive)
    {
        return Conjugation{infinitive, QStringLiteral("gloss"), {{QStringLiteral("présent"), {infinitive}}}};
    }

    void install()
    {
        // Set before the installs and the load, so that code reading the variable from then on
        // finds the fixtures; data("") is the folder itself.
        qputenv("ORLYN_DATA_DIR", QFile::encodeName(data("")));
        platform.install();
        SystemDictionaries::install(systemDicts);
        dict.load(data("cedict.txt"), data("absent-unihan.tsv"));

        HoverServices s;
        s.recognizer = recognizer;
        s.transcriber = transcriber;
        s.tagger = tagger;
        s.nameTagger = nameTagger;
        s.englishLexiconHas = [this](const QString &w) { return englishLexicon.contains(w); };
        s.frenchLexiconHas = [this](const QString &w) { return frenchLexicon.contains(w); };
        s.polishLexiconHas = [this](const QString &w) { return polishLexicon.contains(w); };
        s.frenchInfinitive = [this](const WordInSentence &w) -> std::optional<QString> {
            // Looked up in lower case, so "Aime" at the start of a sentence still gives "aimer".
            const auto it = frenchInfinitives.constFind(w.word.toLower());
            return it == frenchInfinitives.cend() ? std::nullopt : std::optional<QString>(*it);
        };
        s.frenchConjugate = [](const QString &inf) -> std::optional<Conjugation> { return table(inf); };
        s.englishInfinitive = [this](const WordInSentence &w) -> std::optional<QString> {
            // Looked up as written, unlike the French: "ran" gives "run", "Ran" gives nothing.
            const auto it = englishBases.constFind(w.word);
            return it == englishBases.cend() ? std::nullopt : std::optional<QString>(*it);
        };
        s.englishForms = [](const QString &base) -> std::optional<Conjugation> { return table(base); };
        // The first term in list order with an occurrence over index wins, not the longest.
        // Stepping by one finds overlapping occurrences: for "ana" in "banana", index 5 is missed
        // by the one at 1 and covered by the one at 3.
        s.findTerm = [this](const QString &text, qsizetype index, const CEDict &) -> std::optional<HoverServices::Term> {
            for (const auto &t : terms)
                for (qsizetype at = text.indexOf(t.term); at >= 0; at = text.indexOf(t.term, at + 1))
                    if (at <= index && index < at + t.term.size())
                        return t;
            return std::nullopt;
        };
        s.recognizeWork = [this](const QString &work) { recognizedWorks << work; };
        HoverServices::install(std::move(s));
    }

    // A desktop dictionary of the language with one record per word.
    void addSystemDictionary(const QString &name, const QString &id, const QString &lang,
                             const QHash<QString, QString> &records)
    {
        systemDicts->addDictionary(name, id, {lang});
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            systemDicts->addRecord(id, it.key(), {it.key(), it.value()});
    }
};

inline Snapshot snapshotWith(std::initializer_list<const char *> langs)
{
    Snapshot s;
    for (const char *l : langs) {
        const QByteArray c(l);
        // The flags gather over the loop, so with {"zh", "fr"} the second pass leaves zh on. A
        // name not listed here changes nothing.
        s.zh |= c == "zh";
        s.fr |= c == "fr";
        s.en |= c == "en";
        s.th |= c == "th";
        s.ja |= c == "ja";
        s.ru |= c == "ru";
        s.pl |= c == "pl";
        s.conj |= c == "conj";
    }
    return s;
}

#pragma once

// A word as its bubble shows it after a rest on it in its sentence, on the
// data scripts/build-data.sh builds (data/generated) and the desktop's
// dictionaries: the read the program makes at the point
// (HoverLookup::result), then the very calls the bubble makes for its
// badge (the lookup's WordNature port), its pronunciation line (the
// installed Phonetics sources over the text the definition view holds) and
// its extras (amounts, place). The services are those the program installs
// at start, made without their loadable modules.
//
// Use: BubblePath::install(dataFolder) once (an error text when the data is
// missing), then BubblePath::rest(sentence, word) for each row. The link
// needs the lookup, word-information, word-tool, extras and platform
// libraries (see tests/wordinfo/CMakeLists.txt).

#include "cedict.h"
#include "chineseclasstable.h"
#include "cld2languagerecognizer.h"
#include "englishclasstagger.h"
#include "extrasports.h"
#include "baseform.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "languagewordtagger.h"
#include "lookupports.h"
#include "lookupwordnature.h"
#include "mecabtagger.h"
#include "mecabtranscriber.h"
#include "naturesources.h"
#include "phonetics.h"
#include "russianmorphtagger.h"
#include "settings.h"
#include "snapshot.h"
#include "wordcontent.h"
#include "wordtools.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <optional>

// What one bubble shows of a word.
struct BubbleShown
{
    std::optional<HoverResult> result; // none: no bubble
    std::optional<QString> nature;
    std::optional<QString> detail;
    std::optional<QString> reading; // Chinese: the numbered pinyin the class belongs to
    std::optional<Phonetics::Line> pronunciation;
    QStringList senses;      // the essential senses the definition lists
    QStringList conversions; // the amount and quantity lines
    bool place = false;

    QString headword() const { return result ? result->text : QString(); }
    QString lang() const { return !result ? QString() : result->isChinese() ? QStringLiteral("zh") : result->lang; }
    QString ipa() const { return pronunciation && pronunciation->ipa ? *pronunciation->ipa : QString(); }
    // "nature · detail", "∅" for a missing part: for failure messages.
    QString badge() const
    {
        return nature.value_or(QStringLiteral("∅")) + QStringLiteral(" · ") + detail.value_or(QStringLiteral("∅"));
    }
    // Everything shown, on one line, for failure messages.
    QString describe() const
    {
        if (!result)
            return QStringLiteral("no bubble");
        return QStringLiteral("%1 [%2] %3 %4").arg(headword(), lang(), badge(), ipa());
    }
};

namespace BubblePath {

// The word classes, lemmas, conjugators, dictionaries and recogniser the
// program installs at start, on the data of `dataFolder`. An error text
// when something the rows need is missing, else empty.
inline QString install(const QString &dataFolder)
{
    for (const char *name : {"en-class.tsv", "en-ipa.tsv", "en-heteronyms.tsv", "fr-ipa.tsv", "fr-dict.tsv", "conj-fr.json", "cedict.txt",
                             "unihan.tsv", "places.tsv", "ru-morph.tsv"}) {
        const QString path = dataFolder + u'/' + QString::fromLatin1(name);
        if (!QFile::exists(path))
            return QStringLiteral("the built data is missing (%1): run ./scripts/build-data.sh first").arg(path);
    }
    for (const char *path : {"/usr/share/hunspell/en_US.dic", "/usr/share/hunspell/fr.dic",
                             "/usr/share/wordnet/verb.exc", "/usr/share/dictd/wn.index"})
        if (!QFile::exists(QString::fromLatin1(path)))
            return QStringLiteral("a desktop dictionary is missing: %1 (scripts/install-deps.sh)")
                .arg(QString::fromLatin1(path));
    qputenv("ORLYN_DATA_DIR", dataFolder.toUtf8());

    HoverServices services;
    services.recognizer = std::make_shared<Cld2LanguageRecognizer>();
    services.transcriber = std::make_shared<MecabTranscriber>();
    auto hunspell = std::make_shared<HunspellTagger>();
    auto tagger = std::make_shared<LanguageWordTagger>();
    tagger->set({QStringLiteral("ja")}, std::make_shared<MecabTagger>());
    tagger->set({QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("en")}, hunspell);
    tagger->set({QStringLiteral("en")}, std::make_shared<EnglishClassTagger>(hunspell));
    tagger->set({QStringLiteral("ru")}, std::make_shared<RussianMorphTagger>(hunspell));
    services.tagger = tagger;
    BaseFormSources baseForms = BaseFormSources::installed();
    baseForms.lemma = [tagger](const QString &word, const QString &sentence, const QString &lang) {
        return tagger->lemma(word, sentence, lang);
    };
    BaseFormSources::install(std::move(baseForms));
    services.englishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("en")); };
    services.frenchLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("fr")); };
    services.polishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("pl")); };
    services.chineseClasses = [](QStringView word) { return ChineseClassTable::shared().classesOf(word); };
    HoverServices::install(std::move(services));
    // The conjugators, as the program joins them.
    WordTools::install();

    CEDict::shared().load(dataFolder + QStringLiteral("/cedict.txt"), dataFolder + QStringLiteral("/unihan.tsv"),
                          dataFolder + QStringLiteral("/wordfreq.tsv"));
    if (!CEDict::shared().loaded())
        return QStringLiteral("the Chinese dictionary did not load from %1").arg(dataFolder);
    return {};
}

// What a learner sees who reads French and English, and every language of
// its own script, with the conjugation shown: the settings' other reading
// choices (dictionaries, preferred scripts) as they are. Polish, whose
// letters are mostly Latin ones, is read only when `lang` asks for it, as
// a learner of it sets it.
inline Snapshot reading(const QString &lang = QString())
{
    Snapshot s = Settings::shared().snapshot(false);
    s.zh = s.fr = s.en = s.ja = s.ru = s.th = true;
    s.pl = lang == u"pl";
    s.conj = true;
    return s;
}

// Where the `occurrence`-th (from 0) whole `word` stands in `sentence`, case
// aside (for Han and kana, any occurrence); -1 for none.
inline qsizetype wordIndex(const QString &sentence, const QString &word, int occurrence = 0)
{
    const auto isLatinLetter = [](QChar c) {
        return c.isLetter() && c.script() != QChar::Script_Han && c.script() != QChar::Script_Hiragana
               && c.script() != QChar::Script_Katakana;
    };
    for (qsizetype from = 0;;) {
        const qsizetype at = sentence.indexOf(word, from, Qt::CaseInsensitive);
        if (at < 0)
            return -1;
        const qsizetype end = at + word.size();
        const bool whole = !isLatinLetter(word.front()) || ((at == 0 || !isLatinLetter(sentence.at(at - 1)))
                                                            && (end >= sentence.size() || !isLatinLetter(sentence.at(end))));
        if (whole && occurrence-- == 0)
            return at;
        from = at + 1;
    }
}

// The bubble of a rest on the character at UTF-16 `index` of `text`, read
// with `snapshot`.
inline BubbleShown restAt(const QString &text, qsizetype index, const Snapshot &snapshot = reading());

// The bubble of a rest on the first character of `word` in `text` (its
// `occurrence`-th whole occurrence), read with `snapshot`.
inline BubbleShown rest(const QString &text, const QString &word, int occurrence = 0,
                        const Snapshot &snapshot = reading())
{
    const qsizetype index = wordIndex(text, word, occurrence);
    return index < 0 ? BubbleShown() : restAt(text, index, snapshot);
}

inline BubbleShown restAt(const QString &text, qsizetype index, const Snapshot &snapshot)
{
    BubbleShown shown;
    if (index < 0 || index >= text.size())
        return shown;
    shown.result = HoverLookup::result(text, index, CEDict::shared(), snapshot);
    if (!shown.result)
        return shown;
    const HoverResult &r = *shown.result;

    static const LookupWordNature nature(NatureSourcesInstalled::make());
    const WordNature::Answer answer = nature.detect(r);
    shown.nature = answer.nature;
    shown.detail = answer.detail;
    shown.reading = answer.reading;

    // The definition view's text and its pronunciation slot.
    QString definitionText;
    QString gloss;
    if (!r.isChinese()) {
        const WordContent content = WordContent::of(r, 1.0);
        if (content.rich)
            definitionText = content.rich->toPlainText();
        else if (r.def)
            definitionText = r.def->header + u'\n' + r.def->senses.join(u'\n');
        gloss = (QStringList{content.header} + content.essentials).join(u' ').trimmed();
        shown.senses = content.essentials;
    }
    static const Phonetics::Sources sources = Phonetics::Sources::installed();
    shown.pronunciation =
        Phonetics::linesAsRead(r.text, r.written, shown.lang(), definitionText, sources, r.context, r.at);

    static const std::shared_ptr<WordExtras> extras = ExtrasPorts::lookup();
    const EntryList entries = r.isChinese() ? r.entries : EntryList{};
    shown.conversions = extras->conversions(r.written.isEmpty() ? r.text : r.written, shown.lang(), r.context);
    shown.place = extras->isPlace(r.text, shown.lang(), gloss, entries, r.context);
    return shown;
}

} // namespace BubblePath

/*
 * Sorts a text into word, term or sentence and brings up the matching bubble. `showTextBubble`
 * follows the choice of `route`; for a word, `lookupText` searches by script and leaves most
 * Chinese lookups to `lookupWord`, while `switchLanguage` searches again in a language the user
 * picked. Searches outside the direct Chinese path run as tasks on copied values, then return a
 * closure that shows the result. Each such search raises `textGen` before it starts, and its
 * closure does nothing if the number has moved or the lookup is gone, so a slow old answer cannot
 * replace a newer one.
 */
#include "textrouter.h"

#include "bubblepresenter.h"
#include "clock.h"
#include "cedict.h"
#include "charscripts.h"
#include "loc.h"
#include "lookup.h"
#include "settings.h"
#include "snapshot.h"

#include <QTextBoundaryFinder>

namespace {

// Cuts the text at grapheme boundaries, so an "e" followed by a combining accent stays one item.
// The last boundary is the end of the text, so no tail is lost; an empty text gives an empty list.
QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

// Only the first code point is judged, so an ideograph followed by a variation selector still
// counts as Han.
bool isHanCluster(const QString &g)
{
    return !g.isEmpty() && CEDict::isHan(g.toUcs4().value(0));
}

// Full-width and ASCII marks alike, as `route` takes either for the sign of a sentence.
// Apostrophes and hyphens are absent, so "l'eau" and "porte-clés" can still be words.
const QString kSentencePunct = QStringLiteral("，。！？、,.!?;；:：");

QHash<QString, QString> dictionaryTable(const Settings &s)
{
    return {{QStringLiteral("fr"), s.dictFR.get()}, {QStringLiteral("en"), s.dictEN.get()},
            {QStringLiteral("th"), s.dictTH.get()}, {QStringLiteral("ja"), s.dictJA.get()},
            {QStringLiteral("ru"), s.dictRU.get()}};
}

QString trimPunct(const QString &word)
{
    qsizetype a = 0, b = word.size();
    while (a < b && (word.at(a).isSpace() || word.at(a).isPunct()))
        ++a;
    while (b > a && (word.at(b - 1).isSpace() || word.at(b - 1).isPunct()))
        --b;
    return word.mid(a, b - a);
}

} // namespace

// Chooses by length, script and punctuation first, and asks the dictionary and the term index only
// about short texts made wholly of Han.
TextRouter::Route TextRouter::route(const QString &text) const
{
    const QStringList chars = graphemes(text);
    int han = 0, kana = 0;
    bool punct = false;
    for (const QString &g : chars) {
        if (isHanCluster(g))
            ++han;
        if (isKana(g))
            ++kana;
        if (g.size() == 1 && kSentencePunct.contains(g))
            punct = true;
    }
    // Splits at plain spaces only. Without Han or kana, "bonjour" is a word, while "bonjour toi"
    // (two words) and "bonjour." (a mark) are sentences; an empty text counts 0 words and is a
    // sentence too.
    const qsizetype words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (kana == 0 && han == 0)
        return words == 1 && !punct ? Route::Word : Route::Sentence;
    // Without kana the limit is 4 Han characters, with kana 6 graphemes of any kind. "学习中文" has 4
    // and is short, "我学习中文" has 5 and is a sentence; "食べる" has 3 graphemes and is short.
    const bool shortText = kana == 0 ? (han <= 4 && !punct) : (!punct && chars.size() < 7);
    if (!shortText)
        return Route::Sentence;
    // A single ideograph, or a mix such as "T恤", is a word without asking the dictionary. Past
    // this line the text is 2 to 4 Han characters and nothing else.
    if (han < 2 || han != chars.size())
        return Route::Word;
    // The dictionary comes first, so a text known to both is shown as a word. One known to neither
    // is read as a short sentence.
    const auto &dict = m_lookup.services().dictionary;
    if (dict && !dict->entries(text).isEmpty())
        return Route::Word;
    const auto &terms = m_lookup.services().terms;
    if (terms && terms->lookup(text))
        return Route::Term;
    return Route::Sentence;
}

void TextRouter::showTextBubble(const QString &text, bool keepPlace, const QString &sentence,
                                const QString &paragraph, QPointF point)
{
    LookupState &s = m_lookup.state();
    s.selectionHold = true;
    s.selectionHoldTime = m_lookup.services().clock->now();
    s.lastPoint = point;
    // A fresh lookup must not lead Back to an earlier bubble. Clearing `currentResult` before
    // routing also keeps `lookupText` from taking its starting language from an unrelated result.
    if (!keepPlace) {
        s.history.clear();
        s.currentResult.reset();
        s.currentShown.reset();
    }
    switch (route(text)) {
    case Route::Word:
        lookupText(text, keepPlace, sentence);
        return;
    case Route::Term:
        showTerm(text, sentence, keepPlace, point);
        return;
    case Route::Sentence:
        // A sentence opened from a bubble is a navigation: Back returns to that bubble.
        if (keepPlace && s.currentShown)
            s.history.append(*s.currentShown);
        m_lookup.bubbles().showSentenceBubble(text, point, keepPlace, sentence, paragraph);
        return;
    }
}

// `terms` must be present: `route` answers `Term` only after finding the text there, so it is used
// without a test.
void TextRouter::showTerm(const QString &text, const QString &sentence, bool keepPlace, QPointF point)
{
    const auto &svc = m_lookup.services();
    const std::optional<WorkTerm> term = svc.terms->lookup(text);
    if (!term)
        return;
    // A term looked up by hand names its work as surely as one under the
    // pointer: the sentence panel and the kept word's source follow it.
    svc.terms->recognizeWork(term->work);
    // The reading is put together character by character from the first entry of each, so a
    // character with several readings gets the first one listed. Characters without an entry add
    // nothing.
    QStringList syllables;
    for (const QString &g : graphemes(term->term)) {
        const EntryList entries = svc.dictionary ? svc.dictionary->entries(g) : EntryList();
        if (!entries.isEmpty())
            syllables << entries.first().pinyin;
    }
    // The official name and the work form the single definition, laid out as "📘 official (work)".
    Entry entry{term->term, term->term, syllables.join(QLatin1Char(' ')),
                {QStringLiteral("📘 ") + term->official + QStringLiteral(" (") + term->work + QLatin1Char(')')}};
    if (!keepPlace)
        m_lookup.closeBubble(true);
    m_lookup.bubbles().showResult(HoverResult::chinese(term->term, {entry}, sentence.isEmpty() ? term->term : sentence),
                                  true, point);
}

// Copies the settings on the calling side, so that the tasks of `lookupWord` and `switchLanguage`
// need not read them while they may change.
Snapshot TextRouter::wordSnapshot() const
{
    const Settings &st = *m_lookup.services().settings;
    Snapshot snap;
    snap.zh = snap.fr = snap.en = true;
    snap.th = st.thMode.get() != 2;
    snap.dicts = dictionaryTable(st);
    snap.conj = st.showConj.get();
    snap.ja = snap.ru = snap.pl = true;
    snap.prefLatin = st.prefLatin.get();
    snap.prefHan = st.prefHan.get();
    return snap;
}

// Of the six languages set here, at most the one named by `lang` is on. The Han preference is
// fixed to Chinese; the Japanese search in `lookupText` overrides it.
Snapshot TextRouter::onlyLanguage(const QString &lang) const
{
    const Settings &st = *m_lookup.services().settings;
    Snapshot snap;
    snap.fr = lang == QLatin1String("fr");
    snap.en = lang == QLatin1String("en");
    snap.th = lang == QLatin1String("th");
    snap.ja = lang == QLatin1String("ja");
    snap.ru = lang == QLatin1String("ru");
    snap.pl = lang == QLatin1String("pl");
    snap.dicts = dictionaryTable(st);
    snap.conj = st.showConj.get();
    snap.prefHan = QStringLiteral("zh");
    return snap;
}

// Text that starts with Han and has no kana is looked up as Chinese at once, unless Japanese is
// preferred. Everything else goes to a task, which tries Japanese first when the text starts with
// Han.
void TextRouter::lookupText(const QString &text, bool keepPlace, const QString &sentence)
{
    if (text.isEmpty())
        return;
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    // The bubble is dropped as a forced close does, so a pin cannot outlive it.
    if (!keepPlace)
        m_lookup.closeBubble(true);
    const QStringList chars = graphemes(text);
    bool anyKana = false;
    for (const QString &g : chars)
        anyKana = anyKana || isKana(g);
    const QString first = chars.value(0);
    const QString trimmed = text.trimmed();
    const bool firstHan = isHanCluster(first);
    const Settings &st = *svc.settings;
    if (!svc.dictionary || !svc.tasks)
        return;
    const std::shared_ptr<WordDictionary> dict = svc.dictionary;
    // Raised before the Chinese branch too, so an answer given at once also cancels a search still
    // running.
    const quint64 gen = ++s.textGen;
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();

    // Kana anywhere rules Chinese out: "食べる" starts with Han but goes to the Japanese search
    // below.
    if (firstHan && st.prefHan.get() != QLatin1String("ja") && !anyKana) {
        // A sentence that differs from the word is kept as context. `lookupWord` would use the
        // word as its own context, so it serves only when there is no such sentence or no exact
        // entry.
        if (!sentence.isEmpty() && sentence != trimmed) {
            const EntryList entries = dict->entries(trimmed);
            if (!entries.isEmpty()) {
                m_lookup.bubbles().showNavigated(HoverResult::chinese(trimmed, entries, sentence));
                return;
            }
        }
        lookupWord(text);
        return;
    }

    QString lang = st.prefLatin.get().isEmpty() ? QStringLiteral("en") : st.prefLatin.get();
    // A word opened from a French or English result starts in that language, ahead of the
    // preferred one, as it was most likely read there.
    if (s.currentResult && !s.currentResult->isChinese()
        && (s.currentResult->lang == QLatin1String("fr") || s.currentResult->lang == QLatin1String("en")))
        lang = s.currentResult->lang;
    const bool japaneseFirst = firstHan;
    const Snapshot snapJa = [&] {
        Snapshot snap = onlyLanguage(QStringLiteral("ja"));
        snap.dicts = {{QStringLiteral("ja"), st.dictJA.get()}};
        snap.conj = false;
        snap.prefHan = QStringLiteral("ja");
        return snap;
    }();
    const bool plOn = st.plMode.get() != 2;
    const QString firstChar = first;
    const Snapshot base = onlyLanguage(lang);
    // Captures by value: the task works on its own copies and a shared dictionary, and the
    // lookup's state is touched only in the closure it returns.
    svc.tasks->run([=]() -> std::function<void()> {
        std::optional<HoverResult> r;
        if (japaneseFirst)
            r = dict->resultForWord(text, sentence.isEmpty() ? text : sentence, QStringLiteral("ja"), snapJa);
        QString chosen = lang;
        // The tests run from weak to strong, each later match replacing the earlier choice: the
        // French or English guess gives way to the script of the first character, and that to a
        // Polish reading.
        if (!r) {
            if (const std::optional<QString> guess = dict->enOrFr(trimmed))
                chosen = *guess;
            if (isThai(firstChar))
                chosen = QStringLiteral("th");
            if (isCyrillic(firstChar))
                chosen = QStringLiteral("ru");
            if (isKana(firstChar))
                chosen = QStringLiteral("ja");
            if (plOn && dict->readsAsPolish(text))
                chosen = QStringLiteral("pl");
            Snapshot snap = base;
            // `base` is set for `lang` only, so another choice needs its own flags. With `lang`
            // "en" and `chosen` "fr", `en` goes off and `fr` on, while the dictionaries and other
            // preferences stay.
            if (chosen != lang)
                snap = [&] {
                    Snapshot s2 = base;
                    s2.fr = chosen == QLatin1String("fr");
                    s2.en = chosen == QLatin1String("en");
                    s2.th = chosen == QLatin1String("th");
                    s2.ja = chosen == QLatin1String("ja");
                    s2.ru = chosen == QLatin1String("ru");
                    s2.pl = chosen == QLatin1String("pl");
                    return s2;
                }();
            r = dict->result(text, snap);
            // One retry in the other of French and English.
            if (!r && (chosen == QLatin1String("fr") || chosen == QLatin1String("en"))) {
                Snapshot other = snap;
                // The flags are crossed on purpose: with `chosen` "fr", French goes off and
                // English on.
                other.fr = chosen == QLatin1String("en");
                other.en = chosen == QLatin1String("fr");
                r = dict->result(text, other);
            }
        }
        return [weak, gen, r, text, sentence] {
            const auto lookup = weak.lock();
            if (!lookup || lookup->state().textGen != gen)
                return;
            if (!r) {
                // The pin was meant for this result; left set, it would pin some later, unrelated
                // bubble.
                lookup->state().pinNext = false;
                lookup->toast(Loc::t(QStringLiteral("Pas de définition pour")) + QStringLiteral(" « ") + text
                              + QStringLiteral(" »"));
                return;
            }
            lookup->bubbles().showNavigated(r->withContext(sentence));
        };
    });
}

// Han words are answered at once from the dictionary; other words are searched language by
// language in a task.
void TextRouter::lookupWord(const QString &word)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (!svc.dictionary)
        return;
    bool anyHan = false;
    for (const QString &g : graphemes(word))
        anyHan = anyHan || isHanCluster(g);
    if (anyHan) {
        EntryList entries = svc.dictionary->entries(word);
        // With no entry for the whole word, the longest match stands in, though the result still
        // carries the word as asked.
        if (entries.isEmpty())
            entries = svc.dictionary->longestMatchEntries(word);
        if (entries.isEmpty()) {
            s.pinNext = false;
            m_lookup.toast(QStringLiteral("« ") + word + QStringLiteral(" » ")
                           + Loc::t(QStringLiteral("n'est pas dans le dictionnaire")));
            return;
        }
        ++s.textGen;
        m_lookup.bubbles().showNavigated(HoverResult::chinese(word, entries, word));
        return;
    }
    if (!svc.tasks)
        return;
    const QString t = trimPunct(word);
    // Both forms are kept: the search tries the lower-case one first, then the form as written.
    const QString w = t.toLower();
    const Snapshot snap = wordSnapshot();
    QStringList candidates;
    const std::shared_ptr<WordDictionary> dict = svc.dictionary;
    const quint64 gen = ++s.textGen;
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    svc.tasks->run([=]() -> std::function<void()> {
        QStringList langs;
        if (const std::optional<QString> guess = dict->enOrFr(w))
            langs << *guess;
        // The guess goes first and is not repeated: a guess of "en" gives en, fr, ru, th, pl.
        for (const char *code : {"fr", "en", "ru", "th", "pl"})
            if (!langs.contains(QLatin1String(code)))
                langs << QLatin1String(code);
        std::optional<HoverResult> r;
        // Both spellings are tried in one language before the next, so "Paris" in the first
        // language comes before "paris" in the second.
        for (const QString &lang : std::as_const(langs)) {
            r = dict->resultForWord(w, w, lang, snap);
            // A capitalised word ("Paris") is tried as written too.
            if (!r && t != w)
                r = dict->resultForWord(t, t, lang, snap);
            if (r)
                break;
        }
        return [weak, gen, r, t] {
            const auto lookup = weak.lock();
            if (!lookup || lookup->state().textGen != gen)
                return;
            if (!r) {
                lookup->state().pinNext = false;
                lookup->toast(QStringLiteral("« ") + t + QStringLiteral(" » ")
                              + Loc::t(QStringLiteral("n'est pas dans le dictionnaire")));
                return;
            }
            lookup->bubbles().showNavigated(*r);
        };
    });
}

// The preference is saved before the search and stays even when the word has no definition in that
// language.
void TextRouter::switchLanguage(const QString &lang, const QString &word, const QString &sentence)
{
    const LookupServices &svc = m_lookup.services();
    Settings &st = *svc.settings;
    // Only Chinese and Japanese readings of Han text are a Han preference.
    if (lang == QLatin1String("fr") || lang == QLatin1String("en"))
        st.prefLatin.set(lang);
    else if (lang == QLatin1String("zh") || lang == QLatin1String("ja"))
        st.prefHan.set(lang);
    if (!svc.dictionary || !svc.tasks)
        return;
    // Taken after the preference is set, so the search already sees the new choice.
    const Snapshot snap = wordSnapshot();
    const std::shared_ptr<WordDictionary> dict = svc.dictionary;
    const quint64 gen = ++m_lookup.state().textGen;
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    svc.tasks->run([=]() -> std::function<void()> {
        const std::optional<HoverResult> r = dict->resultForWord(word, sentence, lang, snap);
        return [weak, gen, r, lang] {
            const auto lookup = weak.lock();
            if (!lookup || lookup->state().textGen != gen)
                return;
            // A miss shows only the message; no new bubble is requested.
            if (!r) {
                lookup->toast(Loc::t(QStringLiteral("Pas de définition dans cette langue")));
                return;
            }
            lookup->bubbles().showNavigated(*r);
            static const QHash<QString, QString> names = {{QStringLiteral("fr"), QStringLiteral("Français")},
                                                          {QStringLiteral("en"), QStringLiteral("Anglais")},
                                                          {QStringLiteral("zh"), QStringLiteral("Chinois")},
                                                          {QStringLiteral("ja"), QStringLiteral("Japonais")}};
            // A language without a name in the table is shown by its code, such as "ru".
            lookup->toast(QStringLiteral("⇄ ") + Loc::t(names.value(lang, lang)) + QStringLiteral(" — ")
                          + Loc::t(QStringLiteral("gardé jusqu'au prochain changement")));
        };
    });
}

/*
 * Finds example sentences for the forms of a word in tab-separated files, one per language, and
 * orders them for variety. `rows` takes the file's decoded content from `text`, which loads it on
 * first use and keeps it in `m_texts` under a lock, then walks the lines, collects matching
 * sentences and has `rank` order them. `frenchForms` and `englishForms` widen a word into a list
 * of forms of the kind `rows` searches for. `withDefinitionExamples` tops up a short list of rows,
 * and `inScript` converts Chinese sentences between scripts.
 */
#include "examples.h"

#include "datadamage.h"

#include "cedict.h"
#include "datafiles.h"
#include "englishconjugator.h"
#include "frenchconjugator.h"
#include "graphemes.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The straight and the curly apostrophe, the ASCII hyphen, and the Unicode hyphen with its
// non-breaking twin.
bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'-' || c == u'\u2019' || c == u'\u2010' || c == u'\u2011';
}

// Every line terminator ends a line: "\n", "\r\n" and a lone "\r".
template <class F>
void forEachLine(QStringView text, F &&f)
{
    // `f` gets views into `text`, without a copy, and returns false to stop the walk.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        if (!f(text.mid(start, i - start)))
            return;
        // Steps over the second half of "\r\n", which would otherwise count as an empty line.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // The last line may lack a terminator. A text that ends with one gives no extra empty line.
    if (start < n)
        f(text.mid(start));
}

// A large buffer is asked for in huge pages where the system offers them.
// A 40 MB file decodes into 80 MB of text that stays for the life of the
// store; taking that memory in 4 KB pages, one fault each, cost most of its
// first decode. Only a hint: without it the pages come as before.
void preferHugePages(void *data, qsizetype bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr qsizetype kWorthIt = 4 * 1024 * 1024;
    if (bytes < kWorthIt)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // `madvise` wants a start on a page boundary, and rounding inward keeps the hint off memory
    // outside the buffer. With 4096-byte pages, a buffer at 5000 starts its hint at 8192. The mask
    // relies on the page size being a power of two.
    const uintptr_t from = (uintptr_t(data) + page - 1) & ~(page - 1);
    const uintptr_t to = (uintptr_t(data) + uintptr_t(bytes)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

// The whole file; none when a read fails.
std::optional<QByteArray> readWhole(QFile &f)
{
    const qint64 size = f.size();
    // The bytes are left uninitialized because the reads overwrite them; what they do not fill is
    // cut off by the `truncate` below.
    QByteArray bytes(qsizetype(std::max<qint64>(size, 0)), Qt::Uninitialized);
    preferHugePages(bytes.data(), bytes.size());
    qint64 got = 0;
    while (got < size) {
        const qint64 n = f.read(bytes.data() + got, size - got);
        if (n < 0)
            return std::nullopt;
        // The file ended before its announced size: what was read stands.
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    // A file that grew since its size was read: the rest as well.
    const QByteArray rest = f.readAll();
    // `readAll` has no return value for failure, so the file's error state is asked instead.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes += rest;
    return bytes;
}

} // namespace

Examples &Examples::shared()
{
    static Examples instance;
    return instance;
}

// An empty folder leaves it to `DataFiles::path` to locate each file.
Examples::Examples(QString folder) : m_folder(std::move(folder)) {}

std::optional<QString> Examples::fileName(const QString &lang)
{
    static const QStringList codes = {QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("th"),
                                      QStringLiteral("ja"), QStringLiteral("ru"), QStringLiteral("pl")};
    // English has no file of its own: its sentences are the second column of the French one, as
    // `rows` knows.
    if (lang == u"en")
        return QStringLiteral("ex-fr");
    // Only the known codes name a file: a code never becomes part of a path unchecked.
    if (!codes.contains(lang))
        return std::nullopt;
    return QStringLiteral("ex-") + lang;
}

QString Examples::text(const QString &name)
{
    // Held through the whole load, so a second thread asking for the same file waits and then
    // finds it in `m_texts` instead of decoding it again. Failures return an empty text and are
    // not stored, so a later call tries once more.
    QMutexLocker locker(&m_lock);
    if (const auto it = m_texts.constFind(name); it != m_texts.cend())
        return *it;
    const QString file = name + QStringLiteral(".tsv");
    const QString path = m_folder.isEmpty() ? DataFiles::path(file) : QDir(m_folder).filePath(file);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    std::optional<QByteArray> bytes = readWhole(f);
    if (!bytes)
        return QString();
    if (bytes->isEmpty()) {
        DataDamage::report(path, QStringLiteral("fichier vide"));
        return QString();
    }
    DataDamage::keepGoodLines(*bytes, path);
    // Decoded straight into the text's own buffer: UTF-8 never takes fewer
    // bytes than UTF-16 takes units.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text(bytes->size(), Qt::Uninitialized);
    preferHugePages(text.data(), text.size() * qsizetype(sizeof(QChar)));
    const QChar *end = decode.appendToBuffer(text.data(), *bytes);
    if (decode.hasError())
        return QString();
    // The buffer was sized by bytes, so any character of more than one byte leaves a tail to cut
    // off.
    text.truncate(end - text.constData());
    // Composed once here, so that a form matches whichever way the file spells its accents.
    text = text.normalized(QString::NormalizationForm_C);
    m_texts.insert(name, text);
    return text;
}

// Gives the lowercased words of a text, and for joined ones both the parts and the whole:
// "l'arc-en-ciel" yields "l", "arc", "en", "ciel" and "l'arc-en-ciel". A joiner counts only
// between letters, so in "oui--non" the two words stay apart.
QSet<QString> Examples::words(const QString &text)
{
    const QString t = text.normalized(QString::NormalizationForm_C).toLower();
    QSet<QString> out;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        if (!t.at(i).isLetter()) {
            ++i;
            continue;
        }
        // A run of letters, and the runs joined to it by one apostrophe or hyphen.
        const qsizetype start = i;
        qsizetype partStart = i;
        while (i < n) {
            // A combining mark carries a word on but cannot start one; the test above asks for a
            // letter.
            if (t.at(i).isLetter() || t.at(i).isMark()) {
                ++i;
                continue;
            }
            if (isJoiner(t.at(i)) && i + 1 < n && t.at(i + 1).isLetter()) {
                out.insert(t.mid(partStart, i - partStart));
                ++i;
                partStart = i;
                continue;
            }
            break;
        }
        out.insert(t.mid(partStart, i - partStart));
        // `partStart` moves only when a joiner was passed; otherwise the whole is the part just
        // inserted.
        if (partStart != start) {
            QString whole = t.mid(start, i - start);
            // `rows` straightens the apostrophes of its forms in the same way, so the two can be
            // compared.
            whole.replace(u'\u2019', u'\'');
            out.insert(whole);
        }
    }
    return out;
}

// Common English and French words, which `rank` leaves out when it counts what a translation
// brings that is new. Both languages are here because the translation may be in either.
const QSet<QString> &Examples::stopWords()
{
    static const QSet<QString> words = [] {
        const QStringList list = QStringLiteral(
            "the a an to of and is was i you he she it we they my your his her in on at for with this that be are "
            "do did not have has le la les de des un une et à en je tu il elle on nous vous ils est pas ne que qui")
                                     .split(QLatin1Char(' '));
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return words;
}

// Returns at most `limit` rows: the file is walked from its start, matches are gathered as
// candidates, and `rank` orders them before the cut. An unknown language, a text that is empty or
// a list without a usable form gives no rows.
QList<ExampleRow> Examples::rows(const QStringList &forms, const QString &lang, int limit)
{
    const std::optional<QString> name = fileName(lang);
    if (!name || limit <= 0)
        return {};
    const QString all = text(*name);
    if (all.isEmpty())
        return {};
    QStringList kept;
    QSet<QString> formSet;
    for (const QString &f : forms) {
        if (f.isEmpty())
            continue;
        QString form = f.normalized(QString::NormalizationForm_C);
        form.replace(u'\u2019', u'\'');
        // `kept` keeps the case for the case-sensitive substring search, while `formSet` is
        // lowercased to meet the output of `words`.
        kept << form;
        formSet.insert(form.toLower());
    }
    if (kept.isEmpty())
        return {};
    const bool en = lang == u"en";
    const int column = en ? 1 : 0;
    // English and French match whole words; the other languages match a form anywhere in the
    // sentence.
    const bool wordTest = en || lang == u"fr";
    // Lengths are in graphemes. Shorter sentences go to `shortList`, which serves only to fill up.
    const int minLength = (lang == u"zh" || lang == u"th") ? 5 : 12;
    QList<ExampleRow> main, shortList;
    // A form the whole file never holds is in none of its lines: a word the
    // file lacks needs no walk. A form with an apostrophe may meet a curly
    // one in a line, and is left to the walk.
    bool anywhere = false;
    for (const QString &f : std::as_const(kept))
        if (f.contains(u'\'') || QStringView(all).contains(f, wordTest ? Qt::CaseInsensitive : Qt::CaseSensitive)) {
            anywhere = true;
            break;
        }
    if (!anywhere)
        return {};

    forEachLine(QStringView(all), [&](QStringView line) {
        QList<QStringView> fields;
        qsizetype start = 0;
        // Runs one past the last character so that the final field, which no tab ends, is taken
        // too. Two tabs in a row give an empty field, which keeps the column numbers right.
        for (qsizetype i = 0; i <= line.size(); ++i)
            if (i == line.size() || line.at(i) == u'\t') {
                fields << line.mid(start, i - start);
                start = i + 1;
            }
        // True skips this line and goes on to the next; false would end the walk.
        if (fields.size() <= column)
            return true;
        const QStringView sentence = fields.at(column);
        if (wordTest) {
            // A quick test first: a word of the sentence is also a substring of it.
            QString s;
            const bool curly = sentence.contains(u'\u2019');
            if (curly)
                s = sentence.toString().replace(u'\u2019', u'\'');
            // `plain` may view `s`, so `s` must stay unchanged while it is in use. The assignment
            // further down happens only when `plain` views the sentence itself.
            const QStringView plain = curly ? QStringView(s) : sentence;
            bool any = false;
            for (const QString &f : std::as_const(kept))
                if (plain.contains(f, Qt::CaseInsensitive)) {
                    any = true;
                    break;
                }
            if (!any)
                return true;
            if (!curly)
                s = sentence.toString();
            // The substring test lets "art" through for "partir"; the set of words turns it away.
            const QSet<QString> w = words(s);
            if (!w.intersects(formSet))
                return true;
        } else {
            bool any = false;
            for (const QString &f : std::as_const(kept))
                if (sentence.contains(f)) {
                    any = true;
                    break;
                }
            if (!any)
                return true;
        }
        QHash<QString, QString> known;
        // An empty column is no translation: it would show a blank line never translated.
        const auto put = [&](const char *code, int col) {
            if (fields.size() > col && !fields.at(col).isEmpty())
                known.insert(QLatin1String(code), fields.at(col).toString());
        };
        if (lang == u"zh") {
            put("en", 1);
            put("fr", 2);
        } else if (lang == u"fr" || lang == u"th") {
            put("en", 1);
        } else if (en) {
            put("fr", 0);
        }
        ExampleRow row(sentence.toString(), lang, known);
        if (Graphemes::count(sentence) >= minLength) {
            main << row;
            // Five times the limit gives `rank` a choice without reading the whole file: for a
            // limit of 10 the walk ends at 50 candidates.
            if (main.size() >= 5 * limit)
                return false;
        } else if (shortList.size() < limit) {
            shortList << row;
        }
        return true;
    });
    // With a limit of 5 and 3 full-length rows, the first 2 short ones are added after them.
    if (main.size() < limit)
        main << shortList.mid(0, limit - main.size());
    return rank(main, formSet, wordTest).mid(0, limit);
}

// Orders candidates greedily: each round takes the row that scores best given the words and forms
// already shown, so near-identical translations drift apart. Fewer than four candidates come back
// in the order given.
QList<ExampleRow> Examples::rank(const QList<ExampleRow> &candidates, const QSet<QString> &formSet, bool wordTest)
{
    if (candidates.size() < 4)
        return candidates;
    struct Entry
    {
        ExampleRow row;
        QSet<QString> trans;
        QString form;
        int length;
    };
    QList<Entry> pool;
    for (const ExampleRow &row : candidates) {
        // The English translation if there is one, else the French, else an empty string that adds
        // no words.
        const QString t = row.known.value(QStringLiteral("en"), row.known.value(QStringLiteral("fr")));
        QSet<QString> trans = words(t);
        trans.subtract(stopWords());
        QString form;
        if (wordTest) {
            QStringList matched;
            const QSet<QString> w = words(row.sentence);
            for (const QString &f : formSet)
                if (w.contains(f))
                    matched << f;
            // A QSet has no fixed order, so the matches are sorted to make the same sentence stand
            // for the same form each time.
            std::sort(matched.begin(), matched.end(),
                      [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
            if (!matched.isEmpty())
                form = matched.first();
        }
        pool << Entry{row, trans, form, Graphemes::count(row.sentence)};
    }
    QSet<QString> usedWords, usedForms;
    QList<ExampleRow> result;
    while (!pool.isEmpty()) {
        double bestScore = -1.0;
        qsizetype best = -1;
        for (qsizetype i = 0; i < pool.size(); ++i) {
            const Entry &e = pool.at(i);
            // A form not yet shown is worth 3 and each new translation word 1; each 20 characters
            // beyond 70 cost 1, and each place down the pool 0.01. A new form with five new words,
            // 110 characters long and third in the pool, scores 3 + 5 - 2 - 0.02 = 5.98.
            double score = (!e.form.isEmpty() && !usedForms.contains(e.form)) ? 3.0 : 0.0;
            for (const QString &w : e.trans)
                if (!usedWords.contains(w))
                    score += 1.0;
            if (e.length > 70)
                score -= (e.length - 70) / 20.0;
            // Small enough to act mostly between near ties, where it favours the earlier
            // candidate.
            score -= 0.01 * double(i);
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        // Nothing beats the starting -1 when every row left is long and brings nothing new: 90
        // characters alone score -1. The first is then taken, so each round still shortens the
        // pool.
        if (best < 0)
            best = 0;
        Entry chosen = pool.takeAt(best);
        usedWords.unite(chosen.trans);
        if (!chosen.form.isEmpty())
            usedForms.insert(chosen.form);
        result << chosen.row;
        // After twelve picks the rest follow unscored, in the order they had in the pool.
        if (result.size() == 12) {
            for (const Entry &e : std::as_const(pool))
                result << e.row;
            break;
        }
    }
    return result;
}

// With an infinitive, the forms are the conjugator's plus the word itself. Without one they are
// built from the endings of the word and its lemma by spelling alone, so some may not be real
// words. The result comes from a set and has no fixed order.
QStringList Examples::frenchForms(const QString &word, const std::optional<QString> &infinitive,
                                  const std::optional<QString> &lemma, const FrenchConjugator &conjugator)
{
    QSet<QString> out{word.toLower()};
    if (infinitive) {
        out.unite(conjugator.allForms(*infinitive));
        return QStringList(out.cbegin(), out.cend());
    }
    QStringList bases{word.toLower()};
    if (lemma)
        bases << lemma->toLower();
    for (const QString &b : std::as_const(bases)) {
        out << b << b + QStringLiteral("s") << b + QStringLiteral("e") << b + QStringLiteral("es")
            << b + QStringLiteral("x");
        // The endings give, for example, "journal" to "journaux" and back, "heureux" to
        // "heureuse", "actif" to "active" and "léger" to "légère".
        if (b.endsWith(QLatin1String("al")))
            out << b.chopped(2) + QStringLiteral("aux");
        if (b.endsWith(QLatin1String("aux")))
            out << b.chopped(3) + QStringLiteral("al");
        if (b.endsWith(QLatin1String("eux")))
            out << b.chopped(1) + QStringLiteral("se");
        if (b.endsWith(QLatin1String("if")))
            out << b.chopped(1) + QStringLiteral("ve");
        if (b.endsWith(QLatin1String("er")))
            out << b.chopped(2) + QStringLiteral("ère");
        // Takes off a possible plural ending, as in "chats" to "chat".
        if (b.endsWith(u's') || b.endsWith(u'x'))
            out << b.chopped(1);
    }
    // An empty lemma, or a base of just "s" or "x", leaves an empty string behind.
    out.remove(QString());
    return QStringList(out.cbegin(), out.cend());
}

// A verb's `base` leads to its conjugated forms; otherwise the word and its lemma are varied by a
// final "s" and `thirdPerson`. As in `frenchForms`, the order of the result is not fixed.
QStringList Examples::englishForms(const QString &word, const std::optional<QString> &base,
                                   const std::optional<QString> &lemma)
{
    QSet<QString> out{word.toLower()};
    if (base) {
        const QString b = *base;
        out << b << EnglishConjugator::thirdPerson(b) << EnglishConjugator::pastForm(b)
            << EnglishConjugator::ingForm(b);
        // A cell may list variants split by a slash; each becomes a form of its own.
        if (const auto row = EnglishConjugator::irregulars().constFind(b); row != EnglishConjugator::irregulars().cend())
            for (const QString &cell : {row->first, row->second})
                for (const QString &piece : cell.split(QLatin1Char('/')))
                    out << piece;
        // The forms of "be" are listed in full, whatever the helpers above gave; the set absorbs
        // repeats.
        if (b == u"be")
            for (const char *f : {"am", "is", "are", "was", "were", "been", "being"})
                out << QString::fromLatin1(f);
        return QStringList(out.cbegin(), out.cend());
    }
    QStringList bases{word.toLower()};
    if (lemma)
        bases << lemma->toLower();
    for (const QString &c : std::as_const(bases)) {
        out << c << EnglishConjugator::thirdPerson(c);
        // Spelling alone decides, so "cats" gives "cat" but "glass" also gives "glas".
        if (c.endsWith(u's'))
            out << c.chopped(1);
    }
    out.remove(QString());
    return QStringList(out.cbegin(), out.cend());
}

QList<ExampleRow> Examples::withDefinitionExamples(QList<ExampleRow> rows, const QStringList &sentences,
                                                   const QString &lang)
{
    // Enough rows already: the definitions' sentences are not used.
    if (rows.size() >= kFewRows)
        return rows;
    QSet<QString> shown;
    for (const ExampleRow &row : std::as_const(rows))
        shown.insert(row.sentence);
    int added = 0;
    for (const QString &sentence : sentences) {
        if (added == kMaxDefinitionRows)
            break;
        // Skipped sentences do not count towards `kMaxDefinitionRows`. Inserting each one taken
        // into `shown` also stops a repeat within `sentences` itself.
        if (sentence.isEmpty() || shown.contains(sentence))
            continue;
        shown.insert(sentence);
        // These rows carry no translation.
        rows.append(ExampleRow(sentence, lang));
        ++added;
    }
    return rows;
}

QList<ExampleRow> Examples::inScript(const QList<ExampleRow> &rows, const QString &lang, qint64 zhScript,
                                     const CEDict &dict)
{
    // Script 0 means the sentences stay as the file has them. Below, 2 asks for traditional
    // characters and any other value for simplified.
    if (lang != u"zh" || zhScript == 0)
        return rows;
    const CEDict::Script towards = zhScript == 2 ? CEDict::Script::Traditional : CEDict::Script::Simplified;
    QList<ExampleRow> out;
    out.reserve(rows.size());
    // The sentence alone is converted; language, translations and the order of the rows stay as
    // they were.
    for (const ExampleRow &row : rows)
        out.append(ExampleRow(dict.convertScript(row.sentence, towards), row.lang, row.known));
    return out;
}

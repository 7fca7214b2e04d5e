/*
 * Works out what a dictionary row displays, without drawing anything. shown() is the main path: it
 * takes the kept readings, builds one sense list per reading, settles the senses' language, may
 * move classifier senses to the front, and ranks the readings for a full row. firstReading() runs
 * that same path, so its answer agrees with the row. forms() stands apart and picks the entry and
 * its written forms. Readings, sense lists and the model's translated definitions are paired by
 * position, so they must keep the same order.
 */
#include "wordrowlogic.h"

#include "cedict.h"
#include "cedictclean.h"
#include "cfdict.h"
#include "chosentranslation.h"
#include "englishfallback.h"
#include "hanzidata.h"
#include "loc.h"
#include "sensematching.h"
#include "shownentry.h"

#include <QRegularExpression>

namespace WordRowLogic {

Forms forms(const QString &word, const EntryList &entries, qint64 zhScript, const std::optional<QString> &reading)
{
    Forms f;
    if (entries.isEmpty()) {
        f.mainForm = word;
        return f;
    }
    // Stands when no entry is written exactly as the word in either script; the loop below
    // replaces it otherwise.
    f.entry = entries.first();
    // The entry of the word itself, one that is not only a variant of
    // another form first: 馆 is 館, not the rare 舘 listed before it.
    // Of those, the one of the reading the word's class belongs to, else
    // the commonest reading's.
    const EntryList ordered = CEDictClean::commonReadingsFirst(entries);
    const Entry *variant = nullptr;
    const Entry *plain = nullptr;
    for (const Entry &e : ordered) {
        if (e.trad != word && e.simp != word)
            continue;
        if (!CEDictClean::isVariantOnly(e)) {
            if (!plain)
                plain = &e;
            // Without a requested reading the first plain entry ends the search. With one, the
            // first plain entry stays as the fallback while the loop goes on looking for matching
            // pinyin.
            if (!reading || e.pinyin.compare(*reading, Qt::CaseInsensitive) == 0) {
                plain = &e;
                break;
            }
            continue;
        }
        if (!variant)
            variant = &e;
    }
    if (plain || variant)
        f.entry = plain ? *plain : *variant;
    const Entry &e = f.entry;
    QString head;
    if (zhScript == 2)
        head = e.trad;
    else if (zhScript == 1)
        head = e.simp;
    else
        head = word == e.trad ? e.trad : e.simp;
    // The spelling that was asked for wins over the preferred script, so `head` is used only when
    // the entry has neither form equal to the word.
    f.mainForm = (word == e.trad || word == e.simp) ? word : head;
    f.altForm = f.mainForm == e.trad ? e.simp : e.trad;
    // For the word 马 with zhScript 2, `head` is 馬, the main form stays 马 and 馬 is shown beside it.
    // With zhScript 1, `head` is 马, so 馬 stays hidden. An entry written alike in both scripts
    // never shows a second form.
    f.showAlt = f.altForm != f.mainForm && (zhScript == 0 || f.altForm == head);
    return f;
}

QList<CleanEntry> readings(const EntryList &entries, bool small)
{
    // mid() returns the whole list when it is shorter than the limit, so a word with one reading
    // needs no special case.
    return CEDictClean::cleanDefinitions(entries, small ? 3 : 6).mid(0, small ? 2 : 4);
}

FrenchSource FrenchSource::shared()
{
    // The lambdas capture nothing and fetch the shared objects when called, so the returned struct
    // can be copied and kept freely.
    return {
        [](const QString &w) { return CFDict::shared().lookup(w); },
        [](const QString &w) { return CEDict::shared().convertScript(w, CEDict::Script::Simplified); },
        [](const QString &w) { return HanziData::shared().frenchGloss(w); },
    };
}

bool usesTranslatedSenses(bool small, const TranslationModel *model)
{
    return !small && model && !model->showOriginalDef() && !model->defTrans().isEmpty();
}

QString sensesLanguage(bool translated, const QString &definitionLang)
{
    return translated ? definitionLang : QStringLiteral("en");
}

namespace {
// `alone`: the reading is the word's only one.
QStringList frenchSenses(const QString &word, const CleanEntry &reading, bool alone, const FrenchSource &french)
{
    // Each source is tested before its call because calling an empty std::function throws; a
    // missing source counts as finding nothing.
    EntryList found = french.lookup ? french.lookup(word) : EntryList{};
    // The second lookup runs only if the first found nothing and the simplified spelling really
    // differs.
    if (found.isEmpty() && french.toSimplified) {
        const QString simplified = french.toSimplified(word);
        if (simplified != word && french.lookup)
            found = french.lookup(simplified);
    }
    QStringList senses;
    const QString pinyin = reading.pinyin.toLower();
    for (const Entry &e : found)
        if (e.pinyin.toLower() == pinyin)
            senses += e.defs;
    // Drops senses that begin with a capital and those of 41 or more UTF-16 units, so 40 is the
    // longest kept.
    senses.removeIf([](const QString &s) { return (!s.isEmpty() && s.at(0).isUpper()) || s.size() >= 41; });
    if (!senses.isEmpty())
        return senses.mid(0, 3);
    if (found.isEmpty()) {
        // The character's French gloss names one sense of one reading (行's
        // "marcher" is xíng's, 长's "long" cháng's): a word of several
        // readings gives each its own senses instead.
        if (!alone)
            return EnglishFallback::marked(reading.defs.mid(0, 3));
        const QString gloss = french.frenchGloss ? french.frenchGloss(word) : QString();
        // Splitting an empty gloss gives one empty piece. Removing it leaves the list empty, which
        // is what selects the English fallback below.
        QStringList pieces = gloss.split(QStringLiteral(" ; "));
        pieces.removeIf([](const QString &p) { return p.isEmpty(); });
        // No French at all: the English senses, marked, rather than none.
        return pieces.isEmpty() ? EnglishFallback::marked(reading.defs.mid(0, 3)) : pieces;
    }
    return reading.defs;
}
}

QList<QStringList> senseLists(const QString &word, const QList<CleanEntry> &readings, bool small,
                              const TranslationModel *model, const QString &definitionLang,
                              const FrenchSource &french)
{
    // Every pass of the loop appends exactly one list, even an empty one, so list i belongs to
    // reading i.
    const bool translated = usesTranslatedSenses(small, model);
    static const QRegularExpression semicolons(QStringLiteral("[;；]"));
    QList<QStringList> lists;
    for (int i = 0; i < readings.size(); ++i) {
        const CleanEntry &r = readings.at(i);
        // Translations are matched by position. A reading past the last one drops to the next
        // branch and keeps its own definitions, since translated rows are full rows.
        if (translated && i < model->defTrans().size()) {
            QStringList pieces;
            // Either semicolon separates senses, and blank pieces vanish: "cheval；jument ;" gives
            // two senses.
            for (const QString &p : model->defTrans().at(i).split(semicolons)) {
                const QString t = p.trimmed();
                if (!t.isEmpty())
                    pieces.append(t);
            }
            lists.append(pieces);
        } else if (!small) {
            lists.append(r.defs);
        } else if (definitionLang == QStringLiteral("fr")) {
            lists.append(frenchSenses(word, r, readings.size() == 1, french));
        } else if (definitionLang.startsWith(QStringLiteral("zh"))) {
            // An empty list holds the place of the reading, so later readings keep their index.
            lists.append(QStringList{});
        } else {
            lists.append(r.defs);
        }
    }
    return lists;
}

QList<int> readingOrder(const QList<CleanEntry> &readings, const QList<QStringList> &senseLists,
                        const TranslationModel *model, const std::optional<QString> &chosen)
{
    // Stays unset when there is no model, and the readings then keep their given order.
    std::optional<int> preferred;
    if (model) {
        if (chosen) {
            const QString wanted = chosen->toLower();
            // The first reading holding the chosen sense wins, ignoring case; the test on
            // `preferred` ends the outer loop, as the break leaves only the inner one.
            for (int i = 0; i < senseLists.size() && !preferred; ++i)
                for (const QString &s : senseLists.at(i))
                    if (s.toLower() == wanted) {
                        preferred = i;
                        break;
                    }
        }
        if (!preferred) {
            QStringList lines;
            // One line per reading, so that the index returned can serve as an index into
            // `readings`.
            for (const CleanEntry &r : readings)
                lines.append(r.defs.join(QStringLiteral(" ; ")));
            preferred = SenseMatching::readingForContext(*model, lines, model->defTrans());
        }
        // The reading the word's class belongs to: 吗 the particle is ma,
        // not the "what?" listed first.
        if (!preferred && model->natureReading) {
            const QString wanted = model->natureReading->toLower();
            for (int i = 0; i < readings.size() && !preferred; ++i)
                if (readings.at(i).pinyin.toLower() == wanted)
                    preferred = i;
        }
    }
    QList<int> order;
    // The range test matters because the index may come from `senseLists` or from the matching,
    // not from `readings`. With four readings and 2 preferred, the order is 2, 0, 1, 3.
    if (preferred && *preferred < readings.size())
        order.append(*preferred);
    for (int i = 0; i < readings.size(); ++i)
        if (!order.contains(i))
            order.append(i);
    return order;
}

Shown shown(const QString &word, const EntryList &entries, bool small, const TranslationModel *model)
{
    Shown out;
    out.readings = readings(entries, small);
    const QString defLang = Loc::definitionLang(QStringLiteral("zh")).value_or(QStringLiteral("en"));
    out.senseLists = senseLists(word, out.readings, small, model, defLang, FrenchSource::shared());
    out.sensesLang = sensesLanguage(usesTranslatedSenses(small, model), defLang);
    // Where the word counts things in its sentence, a reading's classifier
    // senses come first (匹 in 一匹马), as on its lines and in what is kept.
    if (!small && model && !usesTranslatedSenses(small, model))
        for (qsizetype i = 0; i < out.readings.size() && i < out.senseLists.size(); ++i) {
            // A cleaned reading no longer gives access to its source entries, so those with the
            // same pinyin, ignoring case, are gathered again.
            EntryList reading;
            for (const Entry &e : entries)
                if (e.pinyin.compare(out.readings.at(i).pinyin, Qt::CaseInsensitive) == 0)
                    reading << e;
            if (const std::optional<QStringList> counting = ShownEntry::classifierFirst(word, reading, model->context))
                out.senseLists[i] = *counting;
        }
    if (!small) {
        std::optional<QString> chosen;
        // The choice is looked up by headword and language, so `sensesLang` must be set first. The
        // sense lists must be final too, since the ranking searches them.
        if (model)
            chosen = ChosenTranslation::get(model->headword, out.sensesLang);
        out.order = readingOrder(out.readings, out.senseLists, model, chosen);
    }
    return out;
}

std::optional<QString> firstReading(const QString &word, const EntryList &entries, const TranslationModel *model)
{
    // Asks for a full row, because a compact one has an empty order. The order lists each
    // reading's index once, so its first element is a valid index, and it is empty only without
    // readings.
    const Shown row = shown(word, entries, false, model);
    if (row.order.isEmpty())
        return std::nullopt;
    return row.readings.at(row.order.first()).pinyin;
}

bool hasRelatedArrow(const QString &mainForm)
{
    // Counts code points rather than UTF-16 units: a rare Han character stored as a surrogate pair
    // counts as one of the four.
    const QList<uint> scalars = mainForm.toUcs4();
    if (scalars.isEmpty() || scalars.size() > 4)
        return false;
    return std::all_of(scalars.begin(), scalars.end(), [](uint c) { return CEDict::isHan(char32_t(c)); });
}

QString listHeader(const QString &text)
{
    // Cutting by code points cannot split a surrogate pair. A text of 41 becomes its first 40 and
    // the ellipsis; one of 40 is returned unchanged.
    const QList<uint> scalars = text.toUcs4();
    if (scalars.size() <= 40)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(scalars.constData()), 40) + QStringLiteral("…");
}

}

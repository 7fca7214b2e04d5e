// Kept words to a spreadsheet (CSV) or to Anki's import text.
#include "daykey.h"
#include "debuglog.h"
#include "durablefile.h"
#include "englishfallback.h"
#include "exportdesktop.h"
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "refdate.h"
#include "shownword.h"
#include "usage.h"
#include "wordstore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The UTF-8 byte order mark, which lets a spreadsheet recognise the encoding and show accents and
// Chinese correctly. The Anki text goes without it.
const QByteArray kBom("\xEF\xBB\xBF");
constexpr double kFailureSeconds = 5.0;

QString csvCell(QString text)
{
    // Keeps each record on one line of the file.
    text.replace(u'\n', u' ');
    // Screen text and AI answers end up here: a spreadsheet must never take
    // a cell for a formula, nor skip a leading tab or carriage return and
    // find one behind it.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes inside the quotes: =A1 is written as "'=A1".
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    // Inner quotes are doubled before the outer pair is added, which would otherwise be doubled as
    // well: say "hi" becomes "say ""hi""".
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString ankiCell(QString text)
{
    // Anki ends a note at any line break, a lone carriage return included.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The pair was replaced first, so a Windows line break gives one space and not two.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // The tab separates Anki's fields, so one left in a text would shift the cells after it.
    text.replace(u'\t', u' ');
    return text;
}

QByteArray fileBytes(const QList<SavedWord> &words, const QStringList &columns, bool anki)
{
    // The columns are filtered on the words of this file alone, so two languages exported together
    // can get different columns.
    const QByteArray text = WordStore::exportText(words, WordStore::filledColumns(words, columns), anki).toUtf8();
    return anki ? text : kBom + text;
}

// A translation cell holds text in its column's language: the English glosses
// a bubble showed, marked, for want of a translation, go under English, unmarked.
QString translationCell(const SavedWord &w, const QString &key)
{
    const QString text = w.translations.value(key);
    if (key == QLatin1String("en")) {
        // A real English text comes first; only without one are the other languages searched for
        // marked glosses.
        if (!text.trimmed().isEmpty())
            return EnglishFallback::unmarked(text);
        for (auto it = w.translations.cbegin(); it != w.translations.cend(); ++it)
            if (EnglishFallback::holdsMarked(it.value()))
                return EnglishFallback::unmarked(it.value());
        return {};
    }
    // Marked text is English standing in another language's slot: that column stays empty, and the
    // "en" column picks the text up.
    return EnglishFallback::holdsMarked(text) ? QString() : LangRule::shownTranslation(key, text);
}

// The reading column's heading: pinyin is a Chinese word's reading only.
QString readingLabel(const QList<SavedWord> &words)
{
    // all_of is true for an empty list, hence the separate test. One Japanese word among Chinese
    // ones is enough for the general heading.
    const bool chinese = !words.isEmpty() && std::all_of(words.begin(), words.end(), [](const SavedWord &w) {
        return w.lang.startsWith(QLatin1String("zh"));
    });
    return chinese ? QStringLiteral("Pinyin") : QStringLiteral("Prononciation");
}

// A file's name in the interface language: "Orlyn-English-2026-05-01.csv".
QString fileName(const QString &name, const QString &stamp, const QString &ext)
{
    QString shown = Loc::t(name);
    // A slash in a translated name would be taken for a folder separator when the path is built.
    shown.replace(u'/', u'-');
    return QStringLiteral("Orlyn-") + shown + u'-' + stamp + u'.' + ext;
}

} // namespace

const QList<WordStore::Column> &WordStore::exportColumns()
{
    // The keys are a contract with exportCell(): those it does not name itself are looked up as
    // translation languages, so any other new key needs its own branch there. The labels are
    // French and are translated when the heading is written.
    static const QList<Column> columns{
        {QStringLiteral("word"), QStringLiteral("Mot")},
        {QStringLiteral("lang"), QStringLiteral("Langue")},
        {QStringLiteral("pinyin"), QStringLiteral("Prononciation")},
        {QStringLiteral("simp"), QStringLiteral("Simplifié")},
        {QStringLiteral("trad"), QStringLiteral("Traditionnel")},
        {QStringLiteral("definition"), QStringLiteral("Définition")},
        {QStringLiteral("fr"), QStringLiteral("Traduction FR")},
        {QStringLiteral("en"), QStringLiteral("Traduction EN")},
        {QStringLiteral("zh-Hans"), QStringLiteral("Traduction 简")},
        {QStringLiteral("zh-Hant"), QStringLiteral("Traduction 繁")},
        {QStringLiteral("th"), QStringLiteral("Traduction ไทย")},
        {QStringLiteral("ru"), QStringLiteral("Traduction RU")},
        {QStringLiteral("pl"), QStringLiteral("Traduction PL")},
        {QStringLiteral("context"), QStringLiteral("Phrase")},
        {QStringLiteral("senses"), QStringLiteral("Autres sens")},
        {QStringLiteral("date"), QStringLiteral("Date")},
    };
    return columns;
}

const QList<std::pair<QString, QString>> &WordStore::langNames()
{
    // The per-language export walks this list, so a language needs a pair here to get its file.
    static const QList<std::pair<QString, QString>> names{
        {QStringLiteral("zh"), QStringLiteral("chinois")},   {QStringLiteral("fr"), QStringLiteral("français")},
        {QStringLiteral("en"), QStringLiteral("anglais")},   {QStringLiteral("th"), QStringLiteral("thaï")},
        {QStringLiteral("ja"), QStringLiteral("japonais")},  {QStringLiteral("ru"), QStringLiteral("russe")},
        {QStringLiteral("pl"), QStringLiteral("polonais")},
    };
    return names;
}

QString WordStore::langName(const QString &code)
{
    // A code without a pair is shown as it is: "de" gives "de".
    for (const auto &[c, name] : langNames())
        if (c == code)
            return name;
    return code;
}

QString WordStore::exportCell(const SavedWord &w, const QString &key)
{
    if (key == QLatin1String("word"))
        return w.word;
    if (key == QLatin1String("lang"))
        return Loc::t(langName(w.lang)); // read by the user like the heading above it
    if (key == QLatin1String("pinyin"))
        return ShownWord::reading(w);
    if (key == QLatin1String("simp"))
        return w.simp;
    if (key == QLatin1String("trad"))
        return w.trad;
    if (key == QLatin1String("definition"))
        return ShownWord::definition(w);
    if (key == QLatin1String("context"))
        return w.context;
    if (key == QLatin1String("senses")) {
        QStringList parts;
        // The meaning "rive" with the sentence "la rive gauche" gives "rive (« la rive gauche »)".
        // A record without senses gives an empty cell, which lets filledColumns() drop the column.
        for (const Sense &s : w.senses.value_or(QList<Sense>()))
            parts << s.meaning + QStringLiteral(" (« ") + s.sentence + QStringLiteral(" »)");
        return parts.join(QStringLiteral(" | "));
    }
    if (key == QLatin1String("date"))
        return DayKey::of(RefDate::toDateTime(w.date)); // Gregorian, ASCII digits, whatever the locale
    return translationCell(w, key);
}

QStringList WordStore::filledColumns(const QList<SavedWord> &words, const QStringList &columns)
{
    // With no word every column would count as empty, and a heading line could not be written.
    if (words.isEmpty())
        return columns;
    QStringList out;
    // Judged on the cell as exported, not on the raw field, so the test agrees with the file. The
    // order asked for is kept, and the break adds a key once only.
    for (const QString &key : columns)
        for (const SavedWord &w : words)
            if (!exportCell(w, key).trimmed().isEmpty()) {
                out << key;
                break;
            }
    return out;
}

QString WordStore::exportText(const QList<SavedWord> &words, const QStringList &columns, bool anki)
{
    // The Anki form has no heading line, since each of its lines is read as a note.
    const QChar sep = anki ? u'\t' : u';';
    QStringList rows;
    if (!anki) {
        QStringList header;
        for (const QString &key : columns) {
            // A key missing from exportColumns() serves as its own heading.
            QString label = key;
            for (const Column &c : exportColumns())
                if (c.key == key)
                    label = c.label;
            // Replaces the fixed label, since the right one depends on the words exported.
            if (key == QLatin1String("pinyin"))
                label = readingLabel(words);
            header << csvCell(Loc::t(label));
        }
        rows << header.join(sep);
    }
    for (const SavedWord &w : words) {
        QStringList cells;
        for (const QString &key : columns)
            cells << (anki ? ankiCell(exportCell(w, key)) : csvCell(exportCell(w, key)));
        rows << cells.join(sep);
    }
    // The last row is closed by a line break too.
    return rows.join(u'\n') + u'\n';
}

WordStore::ExportResult WordStore::exportWords(const QList<SavedWord> &words, const QStringList &columns, bool anki,
                                               bool perLanguage, ExportDesktop &desktop)
{
    Usage::bump(QStringLiteral("export"));
    // Taken once, before the dialog opens, so the files of one export carry the same day even when
    // midnight passes meanwhile.
    const QString stamp = DayKey::today();
    const QString ext = anki ? QStringLiteral("txt") : QStringLiteral("csv");
    desktop.raise();
    ExportResult result;
    // A failure is noted and the export goes on, so one file that cannot be written does not hold
    // back the other languages.
    auto write = [&result](const QString &path, const QByteArray &bytes) {
        QString error;
        if (DurableFile::write(path, bytes, &error)) {
            result.written << path;
        } else {
            result.failed << path;
            DebugLog::log(QStringLiteral("export : écriture impossible : ") + path + QStringLiteral(" (") + error
                          + u')');
        }
    };

    QString folder;
    if (perLanguage) {
        folder = desktop.chooseFolder(Loc::t(QStringLiteral("Exporter ici")));
        // An empty answer means the user gave up: the function returns before anything is written
        // or told.
        if (folder.isEmpty()) {
            result.cancelled = true;
            return result;
        }
        for (const auto &[code, name] : langNames()) {
            QList<SavedWord> some;
            for (const SavedWord &w : words)
                if (w.lang == code)
                    some << w;
            // A language without words gets no file, so no file holds headings alone.
            if (some.isEmpty())
                continue;
            write(QDir(folder).filePath(fileName(name, stamp, ext)),
                  fileBytes(some, columns, anki));
        }
    } else {
        const QString filter = anki ? QStringLiteral("Anki (*.txt)") : QStringLiteral("CSV (*.csv)");
        const QString path = desktop.chooseSaveFile(fileName(QStringLiteral("Mots"), stamp, ext), filter);
        if (path.isEmpty()) {
            result.cancelled = true;
            return result;
        }
        write(path, fileBytes(words, columns, anki));
        // Remembered for the offer to open it below.
        folder = QFileInfo(path).absolutePath();
    }

    // One failure is enough for this branch. The message names only the files that failed; those
    // written are still in the result for the caller.
    if (!result.failed.isEmpty()) {
        QStringList names;
        for (const QString &p : result.failed)
            names << QFileInfo(p).fileName();
        Platform::get().toasts->show(QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("Exporter")) + QStringLiteral(" — ")
                                         + Loc::t(QStringLiteral("erreur")) + QStringLiteral(" : ")
                                         + names.join(QStringLiteral(", ")),
                                     kFailureSeconds);
    } else {
        // Nothing opens by itself over what the user reads: the paths are
        // told, and the folder opens when asked.
        const QString open = Loc::t(QStringLiteral("Ouvrir le dossier"));
        // Nothing written and nothing failed happens only in the per-language export, when no word
        // is in a listed language; a single file always ends in one list or the other.
        const QString text = result.written.isEmpty()
                                 ? Loc::t(QStringLiteral("Aucun mot à exporter dans ces langues.")) + u'\n'
                                       + QDir::toNativeSeparators(folder)
                                 : Loc::t(QStringLiteral("Fichiers écrits :")) + u'\n'
                                       + QDir::toNativeSeparators(result.written.join(u'\n'));
        const auto &alerts = Platform::get().alerts;
        // The answer is the position of the button, so 1 is the one that opens the folder;
        // reordering the buttons means changing this number. Without an alert service the files
        // are written and nothing is asked.
        if (alerts && alerts->ask(Loc::t(QStringLiteral("Exporter")), text, {Loc::t(QStringLiteral("OK")), open}) == 1)
            desktop.openFolder(folder);
    }
    return result;
}

/*
 * Turns the comma-separated lists of languages and columns into sets and lists, and back into text
 * when a box is ticked. The functions that edit a list take the raw text and return a new one,
 * leaving the storing to a separate call. Reading the stored columns can also write, since an
 * older list is brought up to date first. Translation columns that are not offered stay in the
 * text and are dropped only when the exported columns are worked out.
 */
#include "exportchoice.h"

#include "langrule.h"
#include "loc.h"
#include "userdefaults.h"
#include "wordstore.h"

#include <algorithm>

const QStringList &ExportChoice::languages()
{
    static const QStringList codes{QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en"),
                                   QStringLiteral("th"), QStringLiteral("ja"), QStringLiteral("ru"),
                                   QStringLiteral("pl")};
    return codes;
}

QString ExportChoice::defaultLanguages()
{
    return languages().join(u',');
}

QString ExportChoice::defaultColumns()
{
    // Every translation a bubble can show: the export leaves out those no
    // word of a file holds.
    return QStringLiteral("word,pinyin,definition,fr,en,zh-Hans,zh-Hant,th,ru,pl,context");
}

namespace {
// The translation columns added since the first list a user could store,
// each with the version of the list that added it.
struct AddedColumn
{
    const char *key;
    qint64 version;
};
// A column added later needs a row here with a new version, and kColumnsVersion raised to match;
// otherwise storedColumns returns an up-to-date list before it reaches the row.
constexpr AddedColumn kAddedColumns[] = {{"ru", 2}, {"pl", 2}};
constexpr qint64 kColumnsVersion = 2;
} // namespace

QString ExportChoice::storedColumns(UserDefaults &defaults)
{
    const QString key = QString::fromLatin1(kColumnsKey);
    if (!defaults.contains(key))
        return defaultColumns();
    QString raw = defaults.string(key);
    const qint64 version = defaults.integer(QString::fromLatin1(kColumnsVersionKey));
    if (version >= kColumnsVersion)
        return raw;
    // A list stored before a column existed gets it ticked, as the default
    // list would have; one the user unticks since stays so.
    for (const AddedColumn &added : kAddedColumns)
        if (version < added.version)
            raw = withColumn(raw, QString::fromLatin1(added.key), true);
    // The version is saved with the list, so the next read returns early and a column unticked
    // later is not added again.
    storeColumns(defaults, raw);
    return raw;
}

void ExportChoice::storeColumns(UserDefaults &defaults, const QString &raw)
{
    defaults.setString(QString::fromLatin1(kColumnsKey), raw);
    defaults.setInteger(QString::fromLatin1(kColumnsVersionKey), kColumnsVersion);
}

QSet<QString> ExportChoice::chosenLanguages(const QString &raw)
{
    QSet<QString> out;
    for (const QString &code : raw.split(u',', Qt::SkipEmptyParts))
        out.insert(code);
    return out;
}

QString ExportChoice::withLanguage(const QString &raw, const QString &code, bool on)
{
    QSet<QString> chosen = chosenLanguages(raw);
    if (on)
        chosen.insert(code);
    else
        chosen.remove(code);
    // A set has no fixed order, so the text is rebuilt by walking languages(): "en,zh" with fr
    // ticked becomes "zh,fr,en".
    QStringList out;
    for (const QString &c : languages())
        if (chosen.contains(c))
            out << c;
    return out.join(u',');
}

QStringList ExportChoice::chosenColumns(const QString &raw)
{
    return raw.split(u',', Qt::SkipEmptyParts);
}

namespace {
int columnPosition(const QString &key)
{
    const auto &columns = WordStore::exportColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).key == key)
            return i;
    // Unknown keys share one position, so the stable sort keeps them in their stored order among
    // themselves.
    return 99;
}
} // namespace

QString ExportChoice::withColumn(const QString &raw, const QString &key, bool on)
{
    QStringList columns = chosenColumns(raw);
    // Removing the key first does the unticking, and keeps a key that is ticked again from being
    // listed twice.
    columns.removeAll(key);
    if (on) {
        columns << key;
        std::stable_sort(columns.begin(), columns.end(),
                         [](const QString &a, const QString &b) { return columnPosition(a) < columnPosition(b); });
    }
    return columns.join(u',');
}

bool ExportChoice::isTranslationColumn(const QString &key)
{
    return key == u"fr" || key == u"en" || key == u"zh-Hans" || key == u"zh-Hant" || key == u"th" || key == u"ru"
           || key == u"pl";
}

bool ExportChoice::isOffered(const QString &key)
{
    return !isTranslationColumn(key) || LangRule::isMineOrLearned(key);
}

QStringList ExportChoice::exportedColumns(const QString &raw)
{
    // For a user who has French but not Thai among their languages, "word,fr,th" exports word and
    // fr.
    QStringList out;
    for (const QString &key : chosenColumns(raw))
        if (isOffered(key))
            out << key;
    return out;
}

QList<SavedWord> ExportChoice::exportOrder(QList<SavedWord> words)
{
    // The list was taken by value, so the caller's own order is untouched; words with equal dates
    // stay as they were.
    std::stable_sort(words.begin(), words.end(), [](const SavedWord &a, const SavedWord &b) { return a.date < b.date; });
    return words;
}

bool ExportChoice::languageShown(const QString &code, int count)
{
    // Words kept in a language that is no longer learned still get their box.
    return count != 0 || LangRule::isLearned(code);
}

QString ExportChoice::languageLabel(const QString &code, int count)
{
    QString name;
    if (code == u"zh")
        name = QStringLiteral("中文");
    else if (code == u"fr")
        name = Loc::t(QStringLiteral("Français"));
    else if (code == u"en")
        name = Loc::t(QStringLiteral("Anglais"));
    else if (code == u"th")
        name = Loc::t(QStringLiteral("Thaï"));
    else if (code == u"ja")
        name = QStringLiteral("日本語");
    else if (code == u"ru")
        name = QStringLiteral("Русский");
    else if (code == u"pl")
        name = QStringLiteral("Polski");
    else
        name = code;
    // A code with no name above stands for itself: "de" with 2 words reads "de (2)".
    return name + QStringLiteral(" (") + QString::number(count) + u')';
}

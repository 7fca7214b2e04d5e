/*
 * Builds the interface translation tables from Qt Linguist files held in the program's resources.
 * A table's accessor goes through build(), which runs load() once; load() takes the pairs read by
 * readTs() and keeps those that have a text. Since a table is not touched after that one run, the
 * accessors can hand out references to it from any thread.
 */
#include "loctable.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>
#include <mutex>

namespace {

// Threads arriving during the first build wait for it to end. A failed load also counts as done:
// the table stays empty, the warning appears once and lookups find nothing in it.
const LocTable::Table &build(std::once_flag &once, LocTable::Table &table, const char *file)
{
    std::call_once(once, [&] {
        const QString path = QStringLiteral(":/translations/") + QString::fromLatin1(file);
        if (!LocTable::load(path, table))
            qWarning("interface texts: cannot read %s", qPrintable(path));
    });
    return table;
}

// Each expansion has its own flag and table; shared ones would let the first language built answer
// for the others.
#define ORLYN_TABLE(name, file)                         \
    const LocTable::Table &LocTable::name()             \
    {                                                   \
        static std::once_flag once;                     \
        static Table table;                             \
        return build(once, table, file);                \
    }

} // namespace

ORLYN_TABLE(en, "orlyn_en.ts")
ORLYN_TABLE(zhHans, "orlyn_zh_Hans.ts")
ORLYN_TABLE(zhHant, "orlyn_zh_Hant.ts")
ORLYN_TABLE(th, "orlyn_th.ts")
ORLYN_TABLE(ru, "orlyn_ru.ts")
ORLYN_TABLE(pl, "orlyn_pl.ts")
#undef ORLYN_TABLE

const QStringList &LocTable::codes()
{
    static const QStringList c{QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                               QStringLiteral("th"), QStringLiteral("ru"), QStringLiteral("pl")};
    return c;
}

const LocTable::Table *LocTable::forCode(const QString &code)
{
    if (code == u"en") return &en();
    if (code == u"zh-Hans") return &zhHans();
    if (code == u"zh-Hant") return &zhHant();
    if (code == u"th") return &th();
    if (code == u"ru") return &ru();
    if (code == u"pl") return &pl();
    return nullptr;
}

// Nothing is inserted when reading fails. If a key occurs twice with a text, the later one wins.
bool LocTable::load(const QString &path, Table &table)
{
    QList<QPair<QString, QString>> pairs;
    if (!readTs(path, pairs))
        return false;
    table.reserve(pairs.size());
    for (const auto &[source, text] : std::as_const(pairs))
        if (!text.isEmpty())
            table.insert(source, text);
    return true;
}

// The separator does not occur in ordinary text, so "EditMenu" with "Annuler" cannot collide with
// the plain key "Annuler".
QString LocTable::contextKey(const QString &context, const QString &french)
{
    return context + QChar(0x0004) + french; // the separator gettext uses too
}

bool LocTable::readTs(const QString &path, QList<QPair<QString, QString>> &pairs)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    QString context, source, translation;
    bool finished = true;
    QList<QPair<QString, QString>> read;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"context") {
                // Clearing the name lets the next <name> element be taken; later ones in the same
                // context are ignored.
                context.clear();
            } else if (xml.name() == u"name" && context.isEmpty()) {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                // Reset for each message, so one without a translation does not inherit the text
                // of the message before it.
                source.clear();
                translation.clear();
                finished = true;
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // The pair is stored at the end tag, once source, translation and state are all known.
            const QString key = context.isEmpty() || context == u"Orlyn" ? source : contextKey(context, source);
            read.append({key, finished ? translation : QString()});
        }
    }
    if (xml.hasError()) {
        qWarning("interface texts: %s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    // Handed over only after the whole file has parsed, so the caller's list is unchanged on
    // failure.
    pairs = std::move(read);
    return true;
}

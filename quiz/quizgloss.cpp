#include "quizgloss.h"

#include "cedict.h"
#include "graphemes.h"

const QStringList &QuizGloss::excludedWords()
{
    static const QStringList l{QStringLiteral("sex"),     QStringLiteral("vulgar"),    QStringLiteral("derog"),
                               QStringLiteral("slang"),   QStringLiteral("obscene"),   QStringLiteral("penis"),
                               QStringLiteral("vagina"),  QStringLiteral("genital"),   QStringLiteral("erotic"),
                               QStringLiteral("prostitut"), QStringLiteral("fuck"),   QStringLiteral("porn"),
                               QStringLiteral("bloodbath")};
    return l;
}

const QStringList &QuizGloss::referencePrefixes()
{
    static const QStringList l{QStringLiteral("variant of"), QStringLiteral("old variant"), QStringLiteral("surname"),
                               QStringLiteral("see "),       QStringLiteral("used in"),     QStringLiteral("cl:")};
    return l;
}

bool QuizGloss::isExcluded(const QString &definition)
{
    const QString lower = definition.toLower();
    for (const QString &w : excludedWords())
        if (lower.contains(w))
            return true;
    return false;
}

bool QuizGloss::isReference(const QString &definition)
{
    const QString lower = definition.toLower();
    for (const QString &p : referencePrefixes())
        if (lower.startsWith(p))
            return true;
    return false;
}

QString QuizGloss::shortGloss(const QString &text, int max)
{
    qsizetype cut = text.size();
    for (const QChar c : {QChar(u';'), QChar(u'/')})
        if (const qsizetype i = text.indexOf(c); i >= 0)
            cut = std::min(cut, i);
    const QString part = text.left(cut).trimmed();
    if (Graphemes::count(part) <= max)
        return part;
    return Graphemes::firstCharacters(part, max) + QStringLiteral("…");
}

QString QuizGloss::cleanGloss(const QString &word, const CEDict &dict)
{
    const EntryList entries = dict.lookup(word);
    if (entries.isEmpty())
        return {};
    QStringList defs;
    for (const QString &d : entries.first().defs) {
        if (d.startsWith(u"variant") || d.startsWith(u"CL:") || d.startsWith(u"surname"))
            continue;
        defs << QString(d).remove(QStringLiteral("(bound form) "));
    }
    if (defs.isEmpty())
        return {};
    QString choice = defs.first();
    for (const QString &d : defs) {
        if (!d.startsWith(u"used in") && !d.startsWith(u"see ")) {
            choice = d;
            break;
        }
    }
    return shortGloss(choice, 28);
}

bool QuizGloss::allHan(const QString &text)
{
    for (const QString &c : Graphemes::characters(text))
        if (!CEDict::isHan(QStringView(c)))
            return false;
    return true;
}

/*
 * Adds, finds and strips the suffix " (en)". Marking and stripping share one constant, so a gloss
 * that went through marked() is recognised by the other functions.
 */
#include "englishfallback.h"

namespace EnglishFallback {

namespace {
const QString kMark = QStringLiteral(" (en)");
} // namespace

QString marked(const QString &englishGloss)
{
    const QString g = englishGloss.trimmed();
    return g.isEmpty() ? g : g + kMark;
}

QStringList marked(const QStringList &englishGlosses)
{
    QStringList out;
    for (const QString &g : englishGlosses)
        if (!g.trimmed().isEmpty())
            out << marked(g);
    return out;
}

bool holdsMarked(const QString &text)
{
    return text.contains(kMark);
}

QString unmarked(const QString &text)
{
    QString out = text;
    out.remove(kMark);
    return out.trimmed();
}

QList<Shown> shown(const QStringList &glosses)
{
    QList<Shown> out;
    bool inRun = false;
    for (const QString &g : glosses) {
        const bool marked = g.endsWith(kMark);
        // The language is announced where a run starts: marked, marked, plain, marked gives true,
        // false, false, true.
        out.append({marked ? g.chopped(kMark.size()).trimmed() : g, marked && !inRun});
        inRun = marked;
    }
    return out;
}

} // namespace EnglishFallback

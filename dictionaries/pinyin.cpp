/*
 * Splits numbered pinyin at spaces and turns each syllable into marked text or a tone number.
 * marked() and tones() share one splitting helper, so their results line up syllable by syllable.
 * The only shared state is the constant vowel table, built on first use.
 */
#include "pinyin.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Repeated spaces give no empty syllables, so marked() also reduces them to one.
QStringList syllables(const QString &reading) { return reading.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Value of the last character when it is a digit 1-5, else 0.
int lastToneValue(const QString &syllable)
{
    if (syllable.isEmpty())
        return 0;
    const int v = syllable.back().digitValue();
    return v >= 1 && v <= 5 ? v : 0;
}

bool isVowel(QChar lower)
{
    return lower == u'a' || lower == u'e' || lower == u'i' || lower == u'o' || lower == u'u' || lower == u'ü';
}

} // namespace

// Each value holds its four forms in tone order as single UTF-16 units, so a tone's form is at
// index tone - 1 and replaces its vowel without changing the text's length.
const QHash<QChar, QString> &Pinyin::vowelTable()
{
    static const QHash<QChar, QString> table{
        {u'a', QStringLiteral("āáǎà")}, {u'e', QStringLiteral("ēéěè")}, {u'i', QStringLiteral("īíǐì")},
        {u'o', QStringLiteral("ōóǒò")}, {u'u', QStringLiteral("ūúǔù")}, {u'ü', QStringLiteral("ǖǘǚǜ")},
        {u'A', QStringLiteral("ĀÁǍÀ")}, {u'E', QStringLiteral("ĒÉĚÈ")}, {u'O', QStringLiteral("ŌÓǑÒ")},
    };
    return table;
}

QString Pinyin::marked(const QString &numbered)
{
    QStringList out;
    for (const QString &s : syllables(numbered))
        out << markSyllable(s);
    return out.join(QLatin1Char(' '));
}

QString Pinyin::markSyllable(const QString &input)
{
    QString s = input;
    // Done before the digit test, so a syllable without a tone gets its ü as well.
    s.replace(QStringLiteral("u:"), QStringLiteral("ü"));
    s.replace(QStringLiteral("U:"), QStringLiteral("Ü"));
    if (s.isEmpty())
        return s;
    const QChar last = s.back();
    if (last < u'1' || last > u'5')
        return s;
    const int tone = last.unicode() - u'0';
    s.chop(1);
    // The neutral tone loses its digit and takes no mark: "ma5" gives "ma".
    if (tone == 5)
        return s;

    qsizetype at = -1;
    // Searched in lowercase to find capitals too; the position then serves for s, which keeps its
    // case: "An1" gives "Ān".
    const QString lower = s.toLower();
    // The mark goes on a, else e, else the o of ou, else the last vowel: "hao3" gives "hǎo",
    // "dou1" "dōu", "gui4" "guì" and "liu2" "liú".
    at = lower.indexOf(u'a');
    if (at < 0)
        at = lower.indexOf(u'e');
    if (at < 0) {
        const qsizetype o = lower.indexOf(u'o');
        if (o >= 0 && o + 1 < lower.size() && lower[o + 1] == u'u')
            at = o;
    }
    if (at < 0) {
        for (qsizetype i = lower.size() - 1; i >= 0; --i) {
            if (isVowel(lower[i])) {
                at = i;
                break;
            }
        }
    }
    if (at < 0)
        return s;
    const auto &table = vowelTable();
    auto it = table.constFind(s[at]);
    // Capitals other than A, E and O have no row and take the marked small letter.
    if (it == table.constEnd())
        it = table.constFind(s[at].toLower());
    if (it == table.constEnd())
        return s;
    s[at] = it->at(tone - 1);
    return s;
}

// A syllable without a tone digit counts as 0 rather than being skipped, which keeps the positions
// aligned: "ni3 hao" gives 3, 0.
QList<int> Pinyin::tones(const QString &numbered)
{
    QList<int> out;
    for (const QString &s : syllables(numbered))
        out << lastToneValue(s);
    return out;
}

int Pinyin::toneDigit(const QString &syllable) { return lastToneValue(syllable); }

QColor Pinyin::toneColor(int tone)
{
    switch (tone) {
    case 1:
        return QColor::fromRgbF(0.89f, 0.2f, 0.2f);
    case 2:
        return QColor::fromRgbF(0.15f, 0.62f, 0.25f);
    case 3:
        return QColor::fromRgbF(0.16f, 0.42f, 0.86f);
    case 4:
        return QColor::fromRgbF(0.58f, 0.27f, 0.8f);
    default:
        break;
    }
    // The interface's secondary text: its text colour at half strength.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::PlaceholderText);
    // Without a GUI application there is no palette to ask, so this is black at about half
    // opacity.
    return QColor(0, 0, 0, 128);
}

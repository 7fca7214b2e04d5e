/*
 * Breaks numbered pinyin into syllables, initials and finals, and derives similar-sounding bases
 * from two tables of confusable pairs. Text should pass through normalized() first, since the
 * letter tests accept only lower case and ü: "LU:4" fails them, "lü4" passes. The tables are built
 * on first use and returned by reference.
 */
#include "pinyinsounds.h"

const QStringList &PinyinSounds::initials()
{
    static const QStringList l = QStringLiteral("zh ch sh b p m f d t n l g k h j q x r z c s y w").split(u' ');
    return l;
}

namespace {
QList<std::pair<QString, QString>> pairs(const QString &text)
{
    QList<std::pair<QString, QString>> out;
    // Each piece needs a slash, or at(1) is out of range; a doubled blank in the list would give
    // such a piece.
    for (const QString &p : text.split(u' ')) {
        const QStringList ab = p.split(u'/');
        out.append({ab.at(0), ab.at(1)});
    }
    return out;
}

bool isPinyinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || c == QChar(0x00FC);
}
} // namespace

const QList<std::pair<QString, QString>> &PinyinSounds::initialPairs()
{
    static const auto l = pairs(QStringLiteral("b/p d/t g/k z/c zh/ch j/q x/s sh/s zh/z ch/c n/l f/h r/l"));
    return l;
}

const QList<std::pair<QString, QString>> &PinyinSounds::finalPairs()
{
    static const auto l = pairs(QStringLiteral("ang/an eng/en ing/in ong/eng uang/uan iang/ian"));
    return l;
}

QString PinyinSounds::normalized(const QString &pinyin)
{
    // Lowering comes first so that "U:" is caught too: "LU:4" becomes "lu:4", then "lü4".
    return pinyin.toLower().replace(QStringLiteral("u:"), QStringLiteral("ü"));
}

QStringList PinyinSounds::syllables(const QString &pinyin)
{
    return normalized(pinyin).split(u' ', Qt::SkipEmptyParts);
}

std::pair<QString, QString> PinyinSounds::splitInitial(const QString &base)
{
    // The first match wins: "zhang" gives {"zh", "ang"}, while "an" matches nothing and keeps an
    // empty initial.
    for (const QString &i : initials())
        if (base.startsWith(i))
            return {i, base.mid(i.size())};
    return {QString(), base};
}

bool PinyinSounds::isNumberedSyllable(const QString &text)
{
    if (text.size() < 2)
        return false;
    const QChar tone = text.back();
    if (tone < u'1' || tone > u'5')
        return false;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (!isPinyinLetter(text.at(i)))
            return false;
    return true;
}

bool PinyinSounds::allNumberedSyllables(const QStringList &list)
{
    for (const QString &s : list)
        if (!isNumberedSyllable(s))
            return false;
    return true;
}

bool PinyinSounds::isPlainPinyin(const QString &text)
{
    for (QChar c : text)
        if (!isPinyinLetter(c))
            return false;
    return true;
}

QStringList PinyinSounds::confusableBases(const QString &base)
{
    const auto [initial, final] = splitInitial(base);
    QStringList out;
    if (!initial.isEmpty()) {
        for (const auto &[a, b] : initialPairs()) {
            if (initial == a)
                out << b + final;
            else if (initial == b)
                out << a + final;
        }
    }
    // One final can match several pairs: "guang" gives "guan" through ang/an and again through
    // uang/uan, hence the repeats.
    for (const auto &[x, y] : finalPairs()) {
        if (final.endsWith(x))
            out << initial + final.left(final.size() - x.size()) + y;
        else if (final.endsWith(y))
            out << initial + final.left(final.size() - y.size()) + x;
    }
    return out;
}

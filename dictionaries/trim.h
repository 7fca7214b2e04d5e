#pragma once

#include <QString>
#include <QStringView>

#include <utility>

// Trimming a text's two ends by other rules than QString::trimmed(): some
// kinds of white space only, or punctuation as well.
class Trim
{
public:
    // Tab and the space separators, not line breaks.
    static bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

    // Without the characters `drop` holds for at either end.
    template <typename Pred>
    static QString by(const QString &s, Pred drop)
    {
        const auto [from, length] = kept(s, drop);
        return s.mid(from, length);
    }
    template <typename Pred>
    static QStringView by(QStringView s, Pred drop)
    {
        const auto [from, length] = kept(s, drop);
        return s.mid(from, length);
    }

    static QString blanks(const QString &s) { return by(s, isBlank); }
    // Without the characters of `set` at either end.
    static QString chars(const QString &s, QStringView set)
    {
        return by(s, [set](QChar c) { return set.contains(c); });
    }

private:
    template <typename Pred>
    static std::pair<qsizetype, qsizetype> kept(QStringView s, Pred drop)
    {
        qsizetype b = 0;
        qsizetype e = s.size();
        while (b < e && drop(s.at(b)))
            ++b;
        while (e > b && drop(s.at(e - 1)))
            --e;
        return {b, e - b};
    }
};

#pragma once

// The interface keys the program's code asks for, read from its sources
// however a call is written: Loc::t or Loc::tf, over several lines, the
// text as QStringLiteral, QString::fromUtf8, u"…", a plain literal or
// literals joined side by side, one text on each side of a "?:", or through
// a small lambda of the file that only passes its text on to Loc::t.
// Texts held in tables and passed on in a variable are not seen here.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace InterfaceKeysInSource {

// Whether the quote at `at` separates digits, as in 1'500'000.
inline bool isDigitSeparator(const QString &code, qsizetype at)
{
    return at > 0 && at + 1 < code.size() && code.at(at - 1).isDigit() && code.at(at + 1).isDigit();
}

// `code` with its comments blanked out, its literals kept.
inline QString withoutComments(const QString &code)
{
    QString out = code;
    qsizetype i = 0;
    const qsizetype n = code.size();
    while (i < n) {
        const QChar c = code.at(i);
        if (isDigitSeparator(code, i)) {
            ++i;
        } else if (c == u'"' || c == u'\'') {
            // A raw literal R"d( … )d".
            if (c == u'"' && i > 0 && code.at(i - 1) == u'R') {
                const qsizetype open = code.indexOf(u'(', i);
                const QString close = u')' + code.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = code.indexOf(close, open);
                i = end < 0 ? n : end + close.size();
                continue;
            }
            ++i;
            while (i < n && code.at(i) != c)
                i += code.at(i) == u'\\' ? 2 : 1;
            ++i;
        } else if (c == u'/' && i + 1 < n && code.at(i + 1) == u'/') {
            while (i < n && code.at(i) != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && code.at(i + 1) == u'*') {
            while (i < n && !(code.at(i) == u'*' && i + 1 < n && code.at(i + 1) == u'/'))
                out[i++] = code.at(i) == u'\n' ? u'\n' : u' ';
            if (i < n)
                out[i++] = u' ';
            if (i < n)
                out[i++] = u' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The text of the literal starting at `at` (its opening quote), its escapes
// read; `end` is set past its closing quote.
inline QString literal(const QString &code, qsizetype at, qsizetype &end)
{
    QString text;
    if (at > 0 && code.at(at - 1) == u'R') {
        const qsizetype open = code.indexOf(u'(', at);
        const QString close = u')' + code.mid(at + 1, open - at - 1) + u'"';
        const qsizetype stop = code.indexOf(close, open);
        end = stop < 0 ? code.size() : stop + close.size();
        return code.mid(open + 1, stop - open - 1);
    }
    qsizetype i = at + 1;
    while (i < code.size() && code.at(i) != u'"') {
        if (code.at(i) != u'\\') {
            text += code.at(i++);
            continue;
        }
        const QChar e = i + 1 < code.size() ? code.at(i + 1) : QChar();
        i += 2;
        switch (e.unicode()) {
        case 'n': text += u'\n'; break;
        case 't': text += u'\t'; break;
        case 'u': text += QChar(char16_t(code.mid(i, 4).toUShort(nullptr, 16))); i += 4; break;
        default: text += e;
        }
    }
    end = i + 1;
    return text;
}

// Past the character literal whose opening quote is at `at`.
inline qsizetype afterCharacter(const QString &code, qsizetype at)
{
    qsizetype i = at + 1;
    while (i < code.size() && code.at(i) != u'\'')
        i += code.at(i) == u'\\' ? 2 : 1;
    return i + 1;
}

// Whether `at` starts the prefix of a literal: u"…", u8"…", R"(…)".
inline bool isLiteralPrefix(const QString &code, qsizetype at)
{
    qsizetype i = at;
    while (i < code.size() && i - at < 3 && QStringLiteral("uUL8R").contains(code.at(i)))
        ++i;
    return i > at && i < code.size() && code.at(i) == u'"' && (at == 0 || !code.at(at - 1).isLetterOrNumber());
}

// The keys in the first argument of the call whose "(" is at `open`: each
// run of literals with nothing but blanks between them is one text.
inline QStringList keysOfCall(const QString &code, qsizetype open)
{
    QStringList keys;
    int depth = 0;
    bool inRun = false;
    for (qsizetype i = open + 1; i < code.size();) {
        const QChar c = code.at(i);
        if (c == u'"') {
            qsizetype end = i;
            const QString text = literal(code, i, end);
            if (inRun)
                keys.last() += text;
            else
                keys << text;
            inRun = true;
            i = end;
            continue;
        }
        if (c == u'\'' && !isDigitSeparator(code, i)) { // a character literal, perhaps ',' or ')'
            i = afterCharacter(code, i);
            inRun = false;
            continue;
        }
        if (!c.isSpace() && !isLiteralPrefix(code, i))
            inRun = false;
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == u',' && depth == 0)
            break;
        ++i;
    }
    return keys;
}

// The keys asked in one source file's text.
inline QStringList keysIn(const QString &source)
{
    const QString code = withoutComments(source);
    QStringList callers{QStringLiteral("Loc::tf?")};
    // auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };
    static const QRegularExpression wrapper(
        QStringLiteral("\\bauto\\s+(\\w+)\\s*=\\s*\\[[^\\]]*\\]\\s*\\([^)]*\\)\\s*(?:->\\s*[\\w:]+\\s*)?"
                       "\\{\\s*return\\s+Loc::tf?\\("));
    for (auto it = wrapper.globalMatch(code); it.hasNext();)
        callers << it.next().captured(1);
    const QRegularExpression call(QStringLiteral("(?<![\\w.>:])(?:") + callers.join(u'|')
                                  + QStringLiteral(")\\s*\\("));
    QStringList keys;
    for (auto it = call.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        keys << keysOfCall(code, m.capturedEnd() - 1);
    }
    return keys;
}

// Every literal text of one source file's code, a run of literals with
// nothing but blanks between them as one text; comments left out.
inline QStringList literalsIn(const QString &source)
{
    const QString code = withoutComments(source);
    QStringList texts;
    bool inRun = false;
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code.at(i);
        if (c == u'"') {
            qsizetype end = i;
            const QString text = literal(code, i, end);
            if (inRun)
                texts.last() += text;
            else
                texts << text;
            inRun = true;
            i = end;
            continue;
        }
        if (c == u'\'' && !isDigitSeparator(code, i)) { // a character literal, perhaps '"'
            i = afterCharacter(code, i);
            inRun = false;
            continue;
        }
        if (!c.isSpace() && !isLiteralPrefix(code, i))
            inRun = false;
        ++i;
    }
    return texts;
}

// The program's C++ sources under `root` (tests, benchmarks, scripts and
// the build left out): path under `root`, text.
inline QList<QPair<QString, QString>> programSources(const QString &root)
{
    static const QSet<QString> notProgram{QStringLiteral("build"), QStringLiteral("tests"), QStringLiteral("bench"),
                                          QStringLiteral("data"),  QStringLiteral("scripts"), QStringLiteral("cmake"),
                                          QStringLiteral("docs")};
    QList<QPair<QString, QString>> sources;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (notProgram.contains(relative.section(u'/', 0, 0)) || relative.section(u'/', 0, 0).startsWith(u'.'))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            sources.append({relative, QString::fromUtf8(f.readAll())});
    }
    return sources;
}

// Every key asked in the program's sources under `root`, with where.
inline QHash<QString, QString> keysUnder(const QString &root)
{
    QHash<QString, QString> found;
    for (const auto &[relative, text] : programSources(root))
        for (const QString &key : keysIn(text))
            found.insert(key, relative);
    return found;
}

// Every literal text of the program's sources under `root`: the texts asked
// through a table and a variable are among them.
inline QSet<QString> literalsUnder(const QString &root)
{
    QSet<QString> found;
    for (const auto &[relative, text] : programSources(root))
        for (const QString &literal : literalsIn(text))
            found.insert(literal);
    return found;
}

} // namespace InterfaceKeysInSource

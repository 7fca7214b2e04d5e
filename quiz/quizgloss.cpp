#include "quizgloss.h"

#include "cedict.h"
#include "graphemes.h"

#include <QVarLengthArray>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// A definition lower-cased into `out` when it is all ASCII, where lower
// case changes only A to Z; false (and `out` unusable) otherwise. Most
// dictionary definitions are, and the table build reads a hundred thousand.
bool asciiLower(const QString &text, QVarLengthArray<char, 256> &out)
{
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return false;
        out[i] = char(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    return true;
}

std::string_view viewOf(const QVarLengthArray<char, 256> &text)
{
    return {text.constData(), size_t(text.size())};
}

// One of the ASCII lists above as bytes.
std::vector<std::string> asciiBytes(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &w : list)
        out.push_back(w.toStdString());
    return out;
}

} // namespace

bool QuizGloss::isExcluded(const QString &definition)
{
    static const std::vector<std::string> words = asciiBytes(excludedWords());
    QVarLengthArray<char, 256> ascii;
    if (asciiLower(definition, ascii)) {
        const std::string_view lower = viewOf(ascii);
        for (const std::string &w : words)
            if (lower.find(w) != std::string_view::npos)
                return true;
        return false;
    }
    const QString lower = definition.toLower();
    for (const QString &w : excludedWords())
        if (lower.contains(w))
            return true;
    return false;
}

bool QuizGloss::isReference(const QString &definition)
{
    static const std::vector<std::string> prefixes = asciiBytes(referencePrefixes());
    QVarLengthArray<char, 256> ascii;
    if (asciiLower(definition, ascii)) {
        const std::string_view lower = viewOf(ascii);
        for (const std::string &p : prefixes)
            if (lower.substr(0, p.size()) == p)
                return true;
        return false;
    }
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

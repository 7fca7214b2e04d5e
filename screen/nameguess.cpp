#include "nameguess.h"

#include "cedict.h"
#include "textcuts.h"
#include "hoverservices.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace {

bool isTransliterationGloss(const QString &def)
{
    const QString d = def.toLower();
    return d.contains(u"translit") || d.contains(u"phonetic");
}

// Whether the dictionary marks the character as a transliteration
// character or a surname, by the entries filed under it. Each character is
// decided once per loaded dictionary, when a text first holds it: a walk of
// the whole map decoded every entry and brought every page of the
// dictionary's file into memory, at every start. A dictionary still loading
// knows no such character, and nothing is kept from it.
bool isNameChar(const CEDict &dict, QStringView character)
{
    static std::mutex lock;
    static std::shared_ptr<const CEDict::Tables> decidedFor;
    static QHash<QString, bool> decided;

    if (!dict.loaded())
        return false;
    const std::shared_ptr<const CEDict::Tables> tables = dict.tables();
    const QString c = character.toString();
    {
        std::lock_guard guard(lock);
        if (decidedFor != tables) {
            decided.clear();
            decidedFor = tables;
        }
        if (const auto it = decided.constFind(c); it != decided.constEnd())
            return *it;
    }
    bool named = false;
    if (TextCuts::count(c) == 1)
        for (const Entry &e : CEDict::Map(tables).filedUnder(c))
            for (const QString &def : e.defs)
                named = named || isTransliterationGloss(def) || def.toLower().startsWith(u"surname");
    std::lock_guard guard(lock);
    if (decidedFor == tables)
        decided.insert(c, named);
    return named;
}

bool hasTransliterationGloss(const CEDict &dict, QStringView character)
{
    for (const Entry &e : dict.lookup(character))
        for (const QString &def : e.defs)
            if (isTransliterationGloss(def))
                return true;
    return false;
}

} // namespace

const QString &NameGuess::commonChars()
{
    static const QString s = QStringLiteral("的了是在和与跟把被说要也都就还又很不没这那我你他她它们个有一上下来去到对给从和及或而为着过吗呢吧啊");
    return s;
}

std::optional<QString> NameGuess::guess(const QString &text, qsizetype index, const CEDict &dict)
{
    if (index < 0 || index >= text.size())
        return std::nullopt;

    // The desktop's name tagger: the first name that covers the pointer.
    if (const auto services = HoverServices::get(); services->nameTagger) {
        for (const NameTagger::Name &n : services->nameTagger->names(text)) {
            if (n.length <= 0 || !(n.start < index + 1 && index < n.start + n.length))
                continue;
            const QString name = text.mid(n.start, n.length);
            const QList<QStringView> cs = TextCuts::characters(name);
            const bool allHan = std::all_of(cs.cbegin(), cs.cend(), [](QStringView c) { return CEDict::isHan(c); });
            if (cs.size() >= 2 && allHan && !dict.contains(name))
                return name;
            break;
        }
    }

    const QList<QStringView> chars = TextCuts::characters(text);
    const qsizetype i = TextCuts::count(QStringView(text).left(TextCuts::floor(text, index)));
    if (i >= chars.size())
        return std::nullopt;

    const auto candidate = [&](qsizetype k) {
        const QStringView c = chars[k];
        return CEDict::isHan(c) && isNameChar(dict, c) && !commonChars().contains(c);
    };
    // Whether a dictionary word of two or more characters starts at character k.
    const auto wordStarts = [&](qsizetype k) {
        const qsizetype from = chars[k].data() - text.constData();
        const auto m = dict.longestMatch(QStringView(text).mid(from));
        return m && TextCuts::count(m->word) >= 2;
    };

    if (!candidate(i) || wordStarts(i))
        return std::nullopt;
    qsizetype lo = i;
    while (lo > 0) {
        const qsizetype j = lo - 1;
        if (!candidate(j) || wordStarts(j) || i - lo + 1 > 4)
            break;
        lo = j;
    }
    qsizetype hi = i + 1;
    while (hi < chars.size()) {
        if (!candidate(hi) || wordStarts(hi) || hi - lo > 4)
            break;
        ++hi;
    }

    const qsizetype length = hi - lo;
    QString run;
    for (qsizetype k = lo; k < hi; ++k)
        run += chars[k];
    if (length >= 3)
        return run;
    if (length == 2 && hasTransliterationGloss(dict, chars[lo]) && hasTransliterationGloss(dict, chars[lo + 1]))
        return run;
    return std::nullopt;
}

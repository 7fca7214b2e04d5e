/*
 * Finds a word's translations in tab-separated bilingual lists, one list for each language pair in
 * a fixed table. A lookup first checks the pair against the table, then gets its list, which is
 * loaded when first needed and shared afterwards, and tries the keys in order. The class-aware
 * lookup runs the plain one key by key and reorders each result. The lock covers the map of lists,
 * not the loading of one.
 */
#include "wordtranslations.h"

#include "classorder.h"
#include "datafiles.h"

#include <QFileInfo>

namespace {

struct Pair
{
    const char *source;
    const char *target;
    const char *dictionary; // the FreeDict database the list is made from
};

// The pairs scripts/data/20-wordlists builds.
constexpr Pair kPairs[] = {
    {"en", "fr", "eng-fra"}, {"en", "ru", "eng-rus"}, {"en", "pl", "eng-pol"}, {"ja", "fr", "jpn-fra"},
    {"ja", "ru", "jpn-rus"}, {"pl", "fr", "pol-fra"}, {"pl", "ru", "pol-rus"}, {"fr", "ru", "fra-rus"},
    {"fr", "pl", "fra-pol"}, {"ru", "fr", "fra-rus"}, {"ru", "pl", "pol-rus"},
};

const Pair *pairOf(const QString &source, const QString &target)
{
    for (const Pair &p : kPairs)
        if (source == QLatin1String(p.source) && target == QLatin1String(p.target))
            return &p;
    return nullptr;
}

// Position -1 means no tab and 0 an empty headword; either way the line has no key. The view
// points into the line and copies nothing.
std::optional<QByteArrayView> headwordOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab <= 0)
        return std::nullopt;
    return line.first(tab);
}

} // namespace

WordTranslations &WordTranslations::shared()
{
    static WordTranslations lists;
    return lists;
}

bool WordTranslations::hasPair(const QString &source, const QString &target)
{
    return pairOf(source, target) != nullptr;
}

QString WordTranslations::sourceName(const QString &source, const QString &target)
{
    const Pair *p = pairOf(source, target);
    return p ? QStringLiteral("FreeDict ") + QLatin1String(p->dictionary) : QString();
}

std::shared_ptr<const KeyedLines> WordTranslations::list(const QString &source, const QString &target)
{
    BuiltOnce<KeyedLines> *list = nullptr;
    {
        const std::lock_guard guard(m_lock);
        // An existing entry is left alone, and a std::map does not move its nodes, so the pointer
        // stays good after the lock is released and while other pairs are added.
        list = &m_lists.try_emplace({source, target}).first->second;
    }
    return list->get([&](const std::function<bool()> &) {
        // Tried once: a missing list knows no word.
        auto lines = std::make_shared<KeyedLines>();
        const QString path = DataFiles::path(QStringLiteral("tr-%1-%2.tsv").arg(source, target));
        // A list object is handed back even when there is no readable file, so lookup uses the
        // pointer without a null test.
        if (!path.isEmpty() && QFileInfo(path).isReadable())
            (void)lines->load(path, headwordOf);
        return std::shared_ptr<const KeyedLines>(std::move(lines));
    });
}

WordTranslations::Found WordTranslations::lookup(const QString &source, const QString &target,
                                                 const QStringList &keys)
{
    const Pair *p = pairOf(source, target);
    if (!p)
        return {};
    const std::shared_ptr<const KeyedLines> list = this->list(source, target);
    for (const QString &key : keys) {
        // Both spellings of a key are tried before the next key, so an earlier key wins even when
        // only its lower-case form is listed.
        for (const QString &k : {key, key.toLower()}) {
            if (k.isEmpty())
                continue;
            if (const std::optional<QByteArrayView> line = list->last(k.toUtf8())) {
                const QString text = QString::fromUtf8(line->sliced(line->indexOf('\t') + 1));
                Found found{{}, {}, sourceName(source, target)};
                for (const QString &t : text.split(QStringLiteral(" ; "), Qt::SkipEmptyParts)) {
                    // "noun|montre ; verb|regarder" gives the translations "montre", "regarder"
                    // beside the classes "noun", "verb". Text before a bar that is no content
                    // class stays in the translation and the class is empty, so both lists keep
                    // the same length.
                    const qsizetype bar = t.indexOf(u'|');
                    const bool classed = bar > 0 && ClassOrder::isContentClass(t.left(bar).trimmed());
                    found.classes << (classed ? t.left(bar).trimmed() : QString());
                    found.translations << (classed ? t.mid(bar + 1) : t).trimmed();
                }
                return found;
            }
        }
    }
    return {};
}

WordTranslations::Found WordTranslations::lookup(const QString &source, const QString &target,
                                                 const QStringList &keys, const QString &wordClass)
{
    if (!ClassOrder::isContentClass(wordClass))
        return lookup(source, target, keys);
    // The first key with a translation that may lead: a form read as a
    // verb ("Ferme la fenêtre") is not given the noun its spelling also is.
    for (const QString &key : keys) {
        // Keys go in one at a time because the plain lookup stops at the first key it finds, which
        // could hide a later key whose translations suit the class.
        const Found found = lookup(source, target, {key});
        Found ordered{{}, {}, found.source};
        for (const qsizetype i : ClassOrder::order(found.classes, wordClass)) {
            ordered.translations << found.translations[i];
            ordered.classes << found.classes[i];
        }
        if (!ordered.translations.isEmpty())
            return ordered;
    }
    return {};
}

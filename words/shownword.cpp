#include "shownword.h"

#include "cedictclean.h"
#include "phonetics.h"
#include "savedword.h"
#include "taggedsenses.h"

#include <QStringList>

namespace ShownWord {

QString sense(const QString &lang, const QString &text)
{
    if (!lang.startsWith(QLatin1String("zh")))
        return text;
    QStringList glosses;
    bool changed = false;
    for (const QString &raw : text.split(u';', Qt::SkipEmptyParts)) {
        const QString g = CEDictClean::shownGloss(raw.trimmed());
        changed = changed || g != raw.trimmed();
        if (!g.isEmpty())
            glosses << g;
    }
    // A translation written by hand or by a server keeps its own spacing.
    return changed ? glosses.join(QStringLiteral("; ")) : text;
}

QString definition(const SavedWord &w)
{
    // Tagged senses speak for the definition only while it is the text they
    // were kept with: an edited definition is the user's.
    if (w.taggedSenses && !w.taggedSenses->isEmpty() && TaggedSenses::text(*w.taggedSenses) == w.definition)
        return sense(w.lang, TaggedSenses::labelled(*w.taggedSenses));
    return sense(w.lang, TaggedSenses::relabelled(w.definition));
}

QString meaning(const SavedWord &w, const QString &text)
{
    return text == w.definition ? definition(w) : sense(w.lang, TaggedSenses::relabelled(text));
}

QString reading(const SavedWord &w)
{
    if (!w.pinyin.isEmpty() || (w.lang != QLatin1String("fr") && w.lang != QLatin1String("en")))
        return w.pinyin;
    static const Phonetics::Sources sources = Phonetics::Sources::installed();
    const std::optional<Phonetics::Line> line = Phonetics::lines(w.word, w.lang, QString(), sources, w.context);
    return line && line->ipa ? *line->ipa : QString();
}

} // namespace ShownWord

#include "shownword.h"

#include "cedictclean.h"
#include "phonetics.h"
#include "savedword.h"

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
    return sense(w.lang, w.definition);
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

#pragma once

#include <QString>
#include <QStringList>

// Where no gloss exists in the reader's language, the English one is shown
// rather than nothing, marked so that it is not taken for a translation:
// "hair (en)".
namespace EnglishFallback {

QString marked(const QString &englishGloss);
QStringList marked(const QStringList &englishGlosses);
// Whether the text holds a marked English gloss.
bool holdsMarked(const QString &text);
// The text without its marks: "hair (en); head (en)" gives "hair; head".
QString unmarked(const QString &text);

// A gloss as a view shows it: without its mark, the language said once
// before each run of marked glosses ("en hair ; head" for two marked ones)
// rather than after every one. What is stored keeps the marks.
struct Shown
{
    QString text;
    bool englishStartsHere = false;
};
QList<Shown> shown(const QStringList &glosses);

} // namespace EnglishFallback

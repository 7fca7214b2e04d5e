#pragma once

// A line of each language the program reads, and the word a rest takes in
// it, for the benchmarks that read them in the real program.

#include <QList>
#include <QString>

struct ReadingLine
{
    const char *lang;
    QString text;
    int offset; // the character rested on, within the line
};

// Chinese, French, English and Japanese first, then Russian, Polish, Thai.
inline const QList<ReadingLine> &readingLines()
{
    static const QList<ReadingLine> all{
        {"zh", QStringLiteral("我在图书馆看书。"), 3},
        {"fr", QStringLiteral("Il pleut beaucoup aujourd'hui."), 11},
        {"en", QStringLiteral("The children were reading books."), 6},
        {"ja", QStringLiteral("私は図書館で本を読みます。"), 3},
        {"ru", QStringLiteral("Дети читают книги."), 7},
        {"pl", QStringLiteral("Dzieci czytają książki."), 9},
        {"th", QStringLiteral("ฉันอ่านหนังสือทุกวัน"), 8},
    };
    return all;
}

#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

// One example sentence of a word, with the translations that came with it.
struct ExampleRow
{
    QUuid id = QUuid::createUuid();
    QString sentence;
    QString lang;
    QHash<QString, QString> known; // language code -> translation

    ExampleRow() = default;
    ExampleRow(QString sentence, QString lang, QHash<QString, QString> known = {})
        : sentence(std::move(sentence)), lang(std::move(lang)), known(std::move(known))
    {
    }
    bool operator==(const ExampleRow &) const = default;
};

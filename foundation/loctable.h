#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The interface translation tables, keyed by the exact French text. Each is
// built on first use from the translation files compiled into the program
// and never changes afterwards; reads need no lock.
class LocTable
{
public:
    using Table = QHash<QString, QString>;

    static const Table &en();
    static const Table &zhHans();
    static const Table &zhHant();
    static const Table &th();
    static const Table &ru();
    static const Table &pl();

    // The table of an interface-language code ("en", "zh-Hans", "zh-Hant",
    // "th", "ru", "pl"), or nullptr for any other code (French has none).
    static const Table *forCode(const QString &code);
    static const QStringList &codes();

    // The key of a French text that needs its own translation in one place
    // (the edit menu's "Annuler" is Undo, not Cancel): the file holds it in a
    // context of that name, the table under this key.
    // A table as the program builds it from a Linguist file: texts not yet
    // translated are left out, so that their French shows. False when the
    // file cannot be read.
    static bool load(const QString &path, Table &table);

    static QString contextKey(const QString &context, const QString &french);

    // Reads a Qt Linguist file: every message's source and translation, in
    // file order; an unfinished translation is read as empty. Messages of the
    // context "Orlyn" are keyed by their source, those of any other context
    // by contextKey(). Returns false when the file cannot be read or is not
    // well-formed.
    static bool readTs(const QString &path, QList<QPair<QString, QString>> &pairs);
};

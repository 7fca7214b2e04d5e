#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The rows of a language's page under its on/off switch: its header
// sections, each a title and rows bound to one setting, then a hint. A
// translation toggle is present only while its target language is the
// user's own or a learned one; an absent toggle keeps its stored value.
// Decided anew at each call, from the shared settings.
namespace LanguageRows {

enum class Kind {
    Mode,       // when the bubble opens: the language's mode field
    Dictionary, // the desktop dictionary of its definitions ("" automatic)
    DefLang,    // the language its definitions are shown in ("defLang.xx")
    Toggle,     // a Bool field
    Choice,     // a picker over a fixed list of options (script, voice, reading)
    Caption,    // a line of help, bound to nothing
};

struct Row
{
    Kind kind;
    QString label; // French interface text, shown through Loc::t; the caption's text
    QString key;   // the setting's name, "defLang." + code for DefLang, empty for a caption
    bool operator==(const Row &) const = default;
};

struct Section
{
    QString title; // shown as it is (already through Loc::t); empty for a section without header
    QList<Row> rows;
};

// The sections of a language's page ("zh" … "pl"); none for another code.
QList<Section> sections(const QString &code);

// The options of a Choice row's setting, label (through Loc::t) and stored value, in order.
QList<QPair<QString, QVariant>> options(const QString &key);

// Every key a page's rows are bound to, and whether a change of `key` can
// change which rows a page has (a language's mode, the interface language).
bool changesPresence(const QString &key);

} // namespace LanguageRows

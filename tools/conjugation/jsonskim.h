#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

// The extent of JSON values in a text, checked as a JSON reader checks them
// but built into nothing: a file's large member can then be read where it
// lies, on demand, and only its small ones handed to QJsonDocument.
namespace JsonSkim {

// A value's bytes: [begin, end) of the text.
struct Span
{
    qsizetype begin = 0, end = 0;
};

// Past the whitespace at `at`.
qsizetype skipSpace(QByteArrayView text, qsizetype at);
// Past the string that opens at `at`; -1 when none does or it is not one
// (a bad escape, a control character, no closing quote). `escaped`, when
// given, tells whether it holds an escape.
qsizetype skipString(QByteArrayView text, qsizetype at, bool *escaped = nullptr);
// Past the value at `at`; -1 when it is not one, or nests deeper than the JSON reader takes (1024).
qsizetype skipValue(QByteArrayView text, qsizetype at);
// Hands each member of the object that opens at `at` to `member` (its name
// with the quotes, its value), in order; past the object, or -1 when it is
// not one or `member` refused one.
qsizetype members(QByteArrayView text, qsizetype at, const std::function<bool(Span name, Span value)> &member);
// Hands each element of the array that opens at `at` to `element`; as
// `members` otherwise.
qsizetype elements(QByteArrayView text, qsizetype at, const std::function<bool(Span value)> &element);
// The text of a string whose span `skipString` checked.
QString string(QByteArrayView quoted);

} // namespace JsonSkim

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class HoverTextView;

// The texts the sentence bubble's tabs are made of.
namespace SentenceTexts {

// An AI answer: its light markup shown, its structure selectable.
HoverTextView *answerText(const QString &text, double size, bool semibold);
// Plain text, selectable without a menu.
HoverTextView *plainText(const QString &text, double size, const QColor &color, QFont::Weight weight = QFont::Normal);
// Why a tab got no answer, in the answer's place: plain text.
HoverTextView *failureLine(const QString &text, double k);
// The key an answer is known by, for a text that may be missing.
QString hashKey(const std::optional<QString> &text);

} // namespace SentenceTexts

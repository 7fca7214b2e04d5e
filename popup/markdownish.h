#pragma once

#include <QSet>
#include <QString>
#include <QTextDocument>
#include <memory>

// AI answers in a light markdown turned into rich text: "**" strong, "*"
// emphasis, "__" dropped; every other mark stays as written. With `links`,
// each strong passage becomes a keeping link drawn in the accent colour on an
// orange wash and followed by a star ("☆", or "★" once kept this run).
namespace Markdownish {

// Words kept through keeping links during this run (main thread).
QSet<QString> &linkWords();

std::unique_ptr<QTextDocument> attributed(const QString &text, double size, bool semibold = false,
                                          bool links = false);
// Writes the same into `doc` at its end.
void render(QTextDocument &doc, const QString &text, double size, bool semibold, bool links);

}

#pragma once

#include "entry.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The encyclopedia picture of a word: its page's thumbnail, title and
// address, cached for the process (misses with an HTTP answer included).
// Main thread.
namespace WikiPic {

struct Pic
{
    QUrl image;
    std::optional<QUrl> page;
    QString title;
    bool operator==(const Pic &) const = default;
};

// Letters, marks, the space, "'" and "-" of a text, trimmed.
QString lettersOnly(const QString &text);
// An English search text when the glosses name a part of the body.
std::optional<QString> cleanGloss(const EntryList &entries);
bool isAnatomy(const QString &definition);
// `done` once on the main thread, with the picture or none.
void fetch(const QString &text, const QString &lang, std::function<void(std::optional<Pic>)> done);

// Limits of a downloaded picture.
inline constexpr qsizetype kMaxImageBytes = 2 * 1024 * 1024;
inline constexpr int kMaxImageSide = 4096;
// Downloads and decodes a picture within those limits; a null image otherwise.
void loadImage(const QUrl &url, std::function<void(QImage)> done);
// Decodes image bytes within those limits.
QImage decode(const QByteArray &bytes);

} // namespace WikiPic

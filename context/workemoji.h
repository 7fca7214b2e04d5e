#pragma once

#include <QString>
#include <optional>

// The emoji that stands for a work: picked from keywords of its title until
// an AI gives one, or typed by the user.
namespace WorkEmoji {
// The general mark: no work.
inline const QString generalMark = QStringLiteral("🌐");
QString fallback(const QString &title);
// The first character (as the user sees it) that is an emoji, from the start.
std::optional<QString> first(const QString &text);
// The same from the end.
std::optional<QString> last(const QString &text);
// One of its scalars is Emoji_Presentation, or Emoji above U+2000: digits,
// "#" and "*" are not emojis.
bool isEmoji(const QString &character);
} // namespace WorkEmoji

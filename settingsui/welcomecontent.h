#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// What the welcome shows and where, without a display.
namespace WelcomeContent {

// The demo line of the ready page: a language the user reads with the
// program, Chinese first, never the interface language when that is French
// or English.
QString demoText(qint64 zhMode, qint64 frMode, qint64 enMode, qint64 jaMode, const QString &uiLang);

// Where the panel of `size` stands: its right edge 30 px right of the tray
// icon's centre, its top 6 px below the top of the free area, at least 12 px
// inside it on both sides (the left margin wins when both cannot hold).
QPoint origin(const QRect &anchor, const QRect &available, QSize size);

// The tray icon's place when the desktop does not tell it: near the top right corner.
QRect fallbackAnchor(const QRect &screen);

} // namespace WelcomeContent

#pragma once

#include <QPoint>
#include <QPolygon>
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

// Whether the tray sits in the lower half of the free area: the panel then
// stands above it and points down to it.
bool trayAtBottom(const QRect &anchor, const QRect &available);

// The pointer that leads from the panel to the tray icon: a triangle 18 px
// wide and 10 px high, 20 px in from the panel's right edge, standing on
// the top edge (pointing up) or hanging under the bottom edge (pointing
// down) of a panel of `size` whose card leaves that 10 px strip free. With
// the panel placed by `origin`, its apex stands 1 px right of the icon's
// centre unless the panel was pushed in from a screen edge.
inline constexpr int kPointerWidth = 18;
inline constexpr int kPointerHeight = 10;
inline constexpr int kPointerInset = 20;
QPolygon pointer(QSize size, bool down);

// The tray icon's place when the desktop does not tell it: near the top right corner.
QRect fallbackAnchor(const QRect &screen);

} // namespace WelcomeContent

/*
 * Builds a flat tool button whose click runs the given callback, and gives it a tooltip and an
 * accessible name.
 */
#include "capturebutton.h"

#include "loc.h"

#include <QIcon>

CaptureButton::CaptureButton(std::function<void()> start, const QString &hotKeyLabel, double scale, QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    const QIcon icon = QIcon::fromTheme(QStringLiteral("edit-find"));
    // A theme may lack the icon; the text then keeps the button from being blank.
    if (icon.isNull())
        setText(QStringLiteral("⌗"));
    else
        setIcon(icon);
    // Icon and fallback text share one size: a scale of 1.5 gives 24 pixels.
    const int side = qRound(16 * scale);
    setIconSize(QSize(side, side));
    QFont f = font();
    f.setPixelSize(side);
    setFont(f);
    setToolTip(toolTipFor(hotKeyLabel));
    // Its face is an icon: a screen reader says what it does.
    setAccessibleName(Loc::t(QStringLiteral("Traduire une zone de l'écran (image, vidéo…)")));
    connect(this, &QToolButton::clicked, this, [start = std::move(start)] {
        // Calling an empty std::function would throw.
        if (start)
            start();
    });
}

QString CaptureButton::toolTipFor(const QString &hotKeyLabel)
{
    return Loc::t(QStringLiteral("Traduire une zone de l'écran (image, vidéo…)")) + QStringLiteral("  ") + hotKeyLabel;
}

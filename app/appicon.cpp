#include "appicon.h"

#include "platform.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

QIcon AppIcon::ownIcon()
{
    return QIcon(QStringLiteral(":/icons/orlyn.png"));
}

QIcon AppIcon::variantIcon(const QString &variant)
{
    // A variant names a resource, never a path.
    if (variant.isEmpty() || variant.contains(u'/'))
        return {};
    const QString path = QStringLiteral(":/icons/AppIcon-") + variant + QStringLiteral(".png");
    if (!QFile::exists(path))
        return {};
    // Decoded once: the picture checked is the icon's (a second decode of
    // the file cost the start-up a few milliseconds before the tray icon).
    const QImage image(path);
    if (image.isNull())
        return {};
    return QIcon(QPixmap::fromImage(image));
}

QIcon AppIcon::current()
{
    // Read from the user defaults, which every write of the field reaches at once.
    const QString variant = Platform::get().defaults->string(QStringLiteral("appIcon"));
    const QIcon chosen = variantIcon(variant);
    return chosen.isNull() ? ownIcon() : chosen;
}

void AppIcon::apply()
{
    QApplication::setWindowIcon(current());
}

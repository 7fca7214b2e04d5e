#include "appicon.h"

#include "platform.h"

#include <QApplication>
#include <QFile>
#include <QImage>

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
    if (!QFile::exists(path) || QImage(path).isNull())
        return {};
    return QIcon(path);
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

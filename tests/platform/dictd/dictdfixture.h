#pragma once

#include <QFile>
#include <QString>

// A real dictd record kept under tests/data/dictd, as its database holds it.
inline QString dictdFixture(const QString &name)
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/dictd/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

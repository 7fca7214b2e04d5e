/*
 * Reads a build number out of the property list in a folder and compares it with the running
 * build. The path goes from file to version text to integer, and a step that fails passes on an
 * empty optional. The ready check and the status text both start from that result, while opening
 * the folder needs only that it exists.
 */
#include "updater.h"

#include "appinfo.h"
#include "loc.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

Updater::Updater(QString folder, qint64 currentBuild) : m_folder(std::move(folder)), m_currentBuild(currentBuild) {}

const Updater &Updater::shared()
{
    // Built once, at the first call, so the home folder and build number are fixed from then on.
    static const Updater instance(appFolder(), AppInfo::build());
    return instance;
}

QString Updater::appFolder()
{
    return Platform::get().homeDir + QStringLiteral("/Applications/Orlyn");
}

std::optional<qint64> Updater::parseBuild(const QString &text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        i = 1;
    // Covers both empty text and a lone sign, so the front character read at the end exists.
    if (i == text.size())
        return std::nullopt;
    // Checked by hand because toLongLong alone would accept spaces or a second sign, as in "+-5".
    for (qsizetype k = i; k < text.size(); ++k)
        if (text.at(k) < u'0' || text.at(k) > u'9')
            return std::nullopt;
    bool ok = false;
    // Only the digits are converted, so "-9223372036854775808" gives none: its magnitude exceeds
    // the largest qint64.
    const qint64 n = text.mid(i).toLongLong(&ok);
    if (!ok)
        return std::nullopt; // beyond 64 bits
    return text.front() == u'-' ? -n : n;
}

std::optional<QString> Updater::bundleVersion(const QByteArray &plistXml)
{
    QXmlStreamReader xml(plistXml);
    if (!xml.readNextStartElement() || xml.name() != u"plist")
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != u"dict")
        return std::nullopt;
    // Children of the top-level dictionary alternate key, value.
    while (xml.readNextStartElement()) {
        // Skipping a value whole keeps a "CFBundleVersion" inside a nested dictionary from being
        // taken for the top-level one.
        if (xml.name() != u"key") {
            xml.skipCurrentElement();
            continue;
        }
        if (xml.readElementText() != u"CFBundleVersion")
            continue;
        if (!xml.readNextStartElement() || xml.name() != u"string")
            return std::nullopt;
        const QString value = xml.readElementText();
        return xml.hasError() ? std::nullopt : std::optional<QString>(value);
    }
    return std::nullopt;
}

std::optional<qint64> Updater::folderBuild() const
{
    QFile f(m_folder + QStringLiteral("/Info.plist"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QString> version = bundleVersion(f.readAll());
    return version ? parseBuild(*version) : std::nullopt;
}

bool Updater::updateReady() const
{
    // An unreadable build counts as 0, so it never looks newer than a running build of 0 or more.
    // Equal builds are not an update.
    return m_currentBuild < folderBuild().value_or(0);
}

QString Updater::statusText() const
{
    const std::optional<qint64> folder = folderBuild();
    if (!folder)
        return Loc::t(QStringLiteral("Dossier des mises à jour introuvable (~/Applications/Orlyn)."));
    if (m_currentBuild >= *folder)
        return QStringLiteral("✅ ") + Loc::t(QStringLiteral("Orlyn est à jour")) + QStringLiteral(" (")
               + QString::number(m_currentBuild) + u')';
    return Loc::t(QStringLiteral("Nouvelle version disponible")) + QStringLiteral(" : ") + QString::number(*folder)
           + QStringLiteral(" (") + Loc::t(QStringLiteral("installée")) + QStringLiteral(" : ")
           + QString::number(m_currentBuild) + u')';
}

void Updater::install() const
{
    const Platform &p = Platform::get();
    if (!p.urls || !QFileInfo(m_folder).isDir())
        return;
    p.urls->open(QUrl::fromLocalFile(m_folder));
}

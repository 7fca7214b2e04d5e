/*
 * Turns a symbol into the path of its wav file and hands that path to one shared player, which
 * play() needs install() to have set.
 */
#include "ipasound.h"

#include "datafiles.h"
#include "ipainfo.h"
#include "soundplayer.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::shared_ptr<SoundPlayer> &player()
{
    static std::shared_ptr<SoundPlayer> p;
    return p;
}
} // namespace

void IPASound::install(std::shared_ptr<SoundPlayer> p)
{
    player() = std::move(p);
}

QString IPASound::file(const QString &symbol)
{
    // A c followed by a combining cedilla becomes the single ç here, so both spellings find the
    // same entry.
    const auto it = IPAInfo::soundFiles().constFind(symbol.normalized(QString::NormalizationForm_C));
    if (it == IPAInfo::soundFiles().cend())
        return {};
    // The name comes from the table, never from outside.
    const QString name = QStringLiteral("ipa-sounds/") + *it + QStringLiteral(".wav");
    // Folder order is priority: the first one holding the file wins.
    for (const QString &folder : DataFiles::folders()) {
        const QFileInfo f(QDir(folder).filePath(name));
        if (f.isFile())
            return f.absoluteFilePath();
    }
    return {};
}

bool IPASound::play(const QString &symbol)
{
    const QString path = file(symbol);
    if (path.isEmpty() || !player())
        return false;
    return player()->play(path);
}

#include "ipasound.h"

#include "datafiles.h"
#include "ipainfo.h"
#include "soundplayer.h"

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
    const auto it = IPAInfo::soundFiles().constFind(symbol.normalized(QString::NormalizationForm_C));
    if (it == IPAInfo::soundFiles().cend())
        return {};
    return DataFiles::path(QStringLiteral("ipa-sounds/") + *it + QStringLiteral(".wav"));
}

bool IPASound::play(const QString &symbol)
{
    const QString path = file(symbol);
    if (path.isEmpty() || !player())
        return false;
    return player()->play(path);
}

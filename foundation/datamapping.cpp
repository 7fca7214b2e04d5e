/*
 * Maps a data file only when its folder qualifies, and lets a reader check afterwards whether the
 * bytes it read still held.
 */
#include "datamapping.h"

#include "datafiles.h"
#include "debuglog.h"

#include <QFile>

bool DataMapping::map(QFile &file, qint64 size)
{
    if (!DataFiles::replacedWhole(file.fileName()) || !m_mapping.map(file.handle(), size))
        return false;
    m_path = file.fileName();
    return true;
}

bool DataMapping::intact() const
{
    if (!m_mapping.damaged())
        return true;
    // exchange() returns the previous value, so when several threads see the damage together just
    // one logs.
    if (!m_told.exchange(true))
        DebugLog::log(QStringLiteral("Fichier de données raccourci pendant que le programme le lisait : %1 ne répond "
                                     "plus jusqu'au prochain démarrage")
                          .arg(m_path));
    return false;
}

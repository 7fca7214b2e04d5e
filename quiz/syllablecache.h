#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

// The numbered syllables of the dictionary's readings, each normalised and
// checked once. The dictionary holds a hundred thousand readings but only a
// few thousand distinct pieces: a piece of at most eight plain characters is
// found by its characters packed in 64 bits, without making a string.
class SyllableCache
{
public:
    struct Info
    {
        QString text; // normalised ("lü4")
        int sylId = -1; // set when a sound word first uses it
    };

    // The syllable a piece of a reading (UTF-8) normalises to, or -1 when
    // that is not a numbered syllable.
    int find(QByteArrayView piece);

    Info &at(int index) { return m_infos[index]; }
    qsizetype size() const { return m_infos.size(); }

private:
    // Up to eight characters, each ASCII (but NUL), ü or Ü, one byte each.
    static bool pack(QByteArrayView piece, quint64 &out);

    QHash<quint64, int> m_packed;
    QHash<QString, int> m_byText;
    QList<Info> m_infos;
};

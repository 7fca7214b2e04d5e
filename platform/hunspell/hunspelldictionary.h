/*
 * Puts QString queries over one Hunspell object. Each query takes the lock, encodes the word and
 * asks Hunspell; lists of strings are decoded before the lock is released. The encoding is settled
 * in the constructor and stays fixed.
 */
#pragma once

#include "hunspelltagger.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <hunspell.hxx>
#include <unicode/unistr.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// One Hunspell dictionary. Hunspell keeps scratch state between calls, so
// calls are serialised; its strings are in the dictionary's own encoding.
class HunspellTagger::Dictionary
{
public:
    Dictionary(const QString &aff, const QString &dic)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        m_encoding = QByteArray::fromStdString(std::string(m_hunspell.get_dict_encoding()));
        m_utf8 = m_encoding.isEmpty() || m_encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    }

    QStringList stems(const QString &word) const
    {
        std::lock_guard guard(m_lock);
        return decodedAll(m_hunspell.stem(encoded(word)));
    }

    bool spell(const QString &word) const
    {
        std::lock_guard guard(m_lock);
        return m_hunspell.spell(encoded(word));
    }

    QStringList analyses(const QString &word) const
    {
        std::lock_guard guard(m_lock);
        return decodedAll(m_hunspell.analyze(encoded(word)));
    }

private:
    std::string encoded(const QString &s) const
    {
        if (m_utf8)
            return s.toStdString();
        const icu::UnicodeString u(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
        // Four bytes for each UTF-16 unit, plus four: "chat" gets 20 bytes and fills 4 in a
        // one-byte encoding.
        std::string out(size_t(u.length()) * 4 + 4, '\0');
        const int32_t n = u.extract(0, u.length(), out.data(), uint32_t(out.size()), m_encoding.constData());
        // The count returned is what the whole text needs, which may exceed the buffer, so it is
        // capped before the unused tail goes.
        out.resize(size_t(std::min<int32_t>(n, int32_t(out.size()))));
        return out;
    }

    QString decoded(const std::string &s) const
    {
        if (m_utf8)
            return QString::fromStdString(s);
        const icu::UnicodeString u(s.data(), int32_t(s.size()), m_encoding.constData());
        // ICU's buffer need not end in a zero, so the length is passed; QString copies the
        // characters before `u` goes.
        return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
    }

    QStringList decodedAll(const std::vector<std::string> &v) const
    {
        QStringList out;
        for (const std::string &s : v)
            out << decoded(s);
        return out;
    }

    mutable std::mutex m_lock;
    // Mutable because Hunspell's own query methods are not const, while the ones here are.
    mutable Hunspell m_hunspell;
    QByteArray m_encoding;
    bool m_utf8 = true;
};

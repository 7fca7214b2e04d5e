#pragma once

// Stand-ins for the screen's pixels and their recognition: each answers what
// the test set and counts what it was asked.

#include "screencapture.h"
#include "textrecognizer.h"

#include <QMutex>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

class ScriptedTextRecognizer : public TextRecognizer
{
public:
    // The lines read for a language list's first language.
    void set(const QString &language, QList<Line> lines)
    {
        QMutexLocker lock(&m_mutex);
        m_lines.insert(language, std::move(lines));
    }
    QList<Line> recognize(const QImage &, const QStringList &languages, QPointF) const override
    {
        ++m_calls;
        QMutexLocker lock(&m_mutex);
        return languages.isEmpty() ? QList<Line>{} : m_lines.value(languages.first());
    }
    QSet<QString> languages() const override { return m_supported; }
    void setSupported(QSet<QString> supported) { m_supported = std::move(supported); }
    int calls() const { return m_calls; }
    // Whether the lines scripted could hold any point: false as over a
    // desktop's flat background.
    std::atomic<bool> lineAtPoint{true};
    bool holdsLineAt(const QImage &, QPointF) const override { return lineAtPoint; }
    void noteOutcome(bool foundWord) const override
    {
        QMutexLocker lock(&m_mutex);
        m_outcomes << foundWord;
    }
    // What it was told of the reads, in order.
    QList<bool> outcomes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_outcomes;
    }
    std::shared_ptr<const void> loadFirst(const QStringList &languages) const override
    {
        auto hold = std::make_shared<const int>(0);
        QMutexLocker lock(&m_mutex);
        m_firstLoads << languages;
        m_holds.push_back(hold);
        return hold;
    }
    void prepareAhead(const QStringList &languages) const override
    {
        QMutexLocker lock(&m_mutex);
        m_preparedAhead << languages;
    }
    // Prepared once every language was asked for ahead.
    bool prepared(const QStringList &languages) const override
    {
        QMutexLocker lock(&m_mutex);
        return std::all_of(languages.cbegin(), languages.cend(), [this](const QString &l) {
            return std::any_of(m_preparedAhead.cbegin(), m_preparedAhead.cend(),
                               [&l](const QStringList &asked) { return asked.contains(l); });
        });
    }
    // The languages of each preparation asked, in order.
    QList<QStringList> preparedAhead() const
    {
        QMutexLocker lock(&m_mutex);
        return m_preparedAhead;
    }
    // The languages of each hold asked, in order.
    QList<QStringList> firstLoads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_firstLoads;
    }
    // Holds asked that are still alive.
    int livingHolds() const
    {
        QMutexLocker lock(&m_mutex);
        return int(std::count_if(m_holds.cbegin(), m_holds.cend(), [](const auto &h) { return !h.expired(); }));
    }

private:
    mutable QList<QStringList> m_firstLoads;
    mutable QList<QStringList> m_preparedAhead;
    mutable std::vector<std::weak_ptr<const void>> m_holds;
    mutable QList<bool> m_outcomes;
    mutable QMutex m_mutex;
    QHash<QString, QList<Line>> m_lines;
    QSet<QString> m_supported;
    mutable std::atomic<int> m_calls{0};
};

class MemoryScreenCapture : public ScreenCapture
{
public:
    QImage image{900, 130, QImage::Format_RGB32}; // null: the capture fails
    QList<QRectF> screens{QRectF(0, 0, 1280, 800)};
    bool allowed = true;

    bool captureAllowed() const override { return allowed; }
    QList<QRectF> displays() const override { return screens; }
    QImage capture(const QRectF &rect, double) override
    {
        ++m_captures;
        QMutexLocker lock(&m_mutex);
        m_rects << rect;
        return image;
    }
    int captures() const { return m_captures; }
    QList<QRectF> rects() const
    {
        QMutexLocker lock(&m_mutex);
        return m_rects;
    }

private:
    std::atomic<int> m_captures{0};
    mutable QMutex m_mutex;
    QList<QRectF> m_rects;
};

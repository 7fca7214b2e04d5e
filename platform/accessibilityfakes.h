#pragma once

#include "accessibledesktop.h"
#include "screencaptureprobe.h"

#include <QList>
#include <QRectF>
#include <atomic>
#include <functional>
#include <memory>

// A text laid out in cells of `cell` size from `origin`, one row per line, as
// an application would expose it; each failure can be switched on.
class FakeTextElement : public AccessibleTextElement
{
public:
    struct Script
    {
        QString text;
        QPointF origin{100, 100};
        QSizeF cell{10, 20};
        bool web = false;
        bool reportsCount = true;
        bool clampsPastEnd = true; // the nearest character of the row, as toolkits answer
        bool failsOffset = false;
        bool failsExtents = false;
        bool failsText = false;
        bool failsLine = false;
        int shortTextBy = 0;       // characters missing at the end of `text` answers
        std::optional<int> offsetAnswer; // answered for every point, as a toolkit that picks the nearest
        int busyRequests = 0;      // the element's first requests of any kind fail, as time-outs of a busy application
        int wrapColumns = 0;       // rows of more characters wrap there, as a narrow page lays out a paragraph
    };

    explicit FakeTextElement(Script script) : m_s(std::move(script)), m_chars(m_s.text.toUcs4()) {}

    bool isWebContent() const override { return m_s.web; }

    std::optional<int> offsetAtPoint(QPointF p) override
    {
        if (busy() || m_s.failsOffset)
            return std::nullopt;
        if (m_s.offsetAnswer)
            return m_s.offsetAnswer;
        const int row = int((p.y() - m_s.origin.y()) / m_s.cell.height());
        const int col = int((p.x() - m_s.origin.x()) / m_s.cell.width());
        if (p.y() < m_s.origin.y() || p.x() < m_s.origin.x() || row >= rowStarts().size())
            return -1;
        const int rowStart = rowStarts()[row];
        int rowEnd = row + 1 < rowStarts().size() ? rowStarts()[row + 1] : int(m_chars.size());
        if (rowEnd > rowStart && m_chars[rowEnd - 1] == U'\n')
            --rowEnd;
        if (rowStart + col >= rowEnd)
            return m_s.clampsPastEnd && rowEnd > rowStart ? rowEnd - 1 : -1;
        return rowStart + col;
    }

    std::optional<QRectF> characterExtents(int offset) override
    {
        if (busy() || m_s.failsExtents || offset < 0 || offset >= m_chars.size())
            return std::nullopt;
        int row = 0;
        while (row + 1 < rowStarts().size() && rowStarts()[row + 1] <= offset)
            ++row;
        return QRectF(m_s.origin.x() + (offset - rowStarts()[row]) * m_s.cell.width(),
                      m_s.origin.y() + row * m_s.cell.height(), m_s.cell.width(), m_s.cell.height());
    }

    std::optional<int> characterCount() override
    {
        if (busy())
            return std::nullopt;
        return m_s.reportsCount ? std::optional<int>(int(m_chars.size())) : std::nullopt;
    }

    std::optional<QString> text(int start, int end) override
    {
        ++textRequests;
        lastRange = {start, end};
        if (busy() || m_s.failsText || start < 0 || start > end)
            return std::nullopt;
        end = std::min<int>(end, int(m_chars.size()) - m_s.shortTextBy);
        if (end <= start)
            return QString();
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(m_chars.constData()) + start, end - start);
    }

    std::optional<Line> lineAt(int offset) override
    {
        if (busy() || m_s.failsLine || offset < 0 || offset >= m_chars.size())
            return std::nullopt;
        int row = 0;
        while (row + 1 < rowStarts().size() && rowStarts()[row + 1] <= offset)
            ++row;
        const int start = rowStarts()[row];
        const int end = row + 1 < rowStarts().size() ? rowStarts()[row + 1] : int(m_chars.size());
        return Line{start, QString::fromUcs4(reinterpret_cast<const char32_t *>(m_chars.constData()) + start, end - start)};
    }

    int textRequests = 0;
    std::pair<int, int> lastRange{-1, -1};

    int failedRequests = 0; // requests answered by a failure while busy

private:
    bool busy()
    {
        if (failedRequests >= m_s.busyRequests)
            return false;
        ++failedRequests;
        return true;
    }

    QList<int> rowStarts() const
    {
        QList<int> starts{0};
        for (int i = 0; i < m_chars.size(); ++i)
            if (m_chars[i] == U'\n')
                starts << i + 1;
            else if (m_s.wrapColumns > 0 && i + 1 < m_chars.size() && i + 1 - starts.last() == m_s.wrapColumns)
                starts << i + 1;
        return starts;
    }

    Script m_s;
    QList<uint> m_chars; // Unicode scalars
};

// One scripted element everywhere (or none); counts what it was asked.
class FakeAccessibleDesktop : public AccessibleDesktop
{
public:
    std::unique_ptr<AccessibleTextElement> textElementAt(QPointF) override
    {
        ++requests;
        m_miss = Miss::Other;
        if (ownWindow) {
            m_miss = Miss::OwnWindow;
            return nullptr;
        }
        // Without an element there is no application there either.
        m_first = requests == 1 && element;
        if (requests <= unansweredRequests) {
            m_miss = Miss::NoAnswer;
            return nullptr;
        }
        if (!element)
            return nullptr;
        if (requests <= silentRequests) {
            m_miss = requests == 1 ? Miss::FirstNoElement : Miss::NoElement;
            return nullptr;
        }
        if (requests <= barrenRequests) {
            FakeTextElement::Script bare = *element;
            bare.text.clear();
            return std::make_unique<FakeTextElement>(bare);
        }
        return std::make_unique<FakeTextElement>(*element);
    }
    Miss lastMiss() const override { return m_miss; }
    bool lastWasFirstContact() const override { return m_first; }
    QString frontmostApplicationName() override { return frontmost; }
    void prepare() override { ++prepared; }
    bool pixelsOnlyAt(QPointF point) override { return pixelsOnly && pixelsOnly(point); }

    std::optional<FakeTextElement::Script> element;
    // The application there answers its first requests with no element at
    // all, as one that builds its accessible tree on the first request.
    int silentRequests = 0;
    // The application there lets its first requests time out, as a busy one.
    int unansweredRequests = 0;
    // Then it answers with the element, but with no text in it yet, as a
    // document whose content is not built.
    int barrenRequests = 0;
    QString frontmost;
    int requests = 0;
    int prepared = 0;
    // The window under every point is the program's own.
    bool ownWindow = false;
    // Where a window gives its text as pixels only; none when unset.
    std::function<bool(QPointF)> pixelsOnly;

private:
    Miss m_miss = Miss::Other;
    bool m_first = false;
};

class FakeScreenCaptureProbe : public ScreenCaptureProbe
{
public:
    bool canCaptureScreen() const override
    {
        ++asks;
        return allowed;
    }
    std::atomic<bool> allowed{true};
    mutable std::atomic<int> asks{0};
};

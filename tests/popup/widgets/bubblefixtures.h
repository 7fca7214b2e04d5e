#pragma once

// Content widgets for panel tests: one whose preferred size the test sets,
// and one that shows a rendered document the way a bubble view would.

#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <memory>

class SizedContent : public QWidget
{
public:
    explicit SizedContent(QSize hint) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    void setHint(QSize hint)
    {
        m_hint = hint;
        updateGeometry();
    }

private:
    QSize m_hint;
};

class DocumentContent : public QWidget
{
public:
    DocumentContent(std::unique_ptr<QTextDocument> doc, int width) : m_doc(std::move(doc)), m_width(width)
    {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        m_doc->setDocumentMargin(12);
    }
    QSize sizeHint() const override { return QSize(m_width, heightForWidth(m_width)); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        m_doc->setTextWidth(w);
        return int(std::ceil(m_doc->size().height()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_doc->setTextWidth(width());
        m_doc->drawContents(&p);
    }

private:
    std::unique_ptr<QTextDocument> m_doc;
    int m_width;
};

#pragma once

#include <QList>
#include <QTextDocument>
#include <QUrl>

// A text document for HTML from outside the program: it never loads a
// resource (no image, style sheet or anything else, from the network or from
// a file). What the HTML asked for is only noted.
class SafeTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    using QTextDocument::QTextDocument;
    // The resources the text asked for and did not get.
    const QList<QUrl> &refusedResources() const { return m_refused; }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QList<QUrl> m_refused;
};

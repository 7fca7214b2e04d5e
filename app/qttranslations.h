#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QTranslator;

// Qt's own texts (file dialogs, standard buttons, the context menus of text
// fields) in the interface language, from the catalogues Qt installs beside
// itself, and its default locale (dates, month names) the interface
// language's. Follows a change of the interface language. Main thread.
class QtTranslations : public QObject
{
public:
    // `folder` empty: Qt's own translations folder.
    explicit QtTranslations(QString folder = {}, QObject *parent = nullptr);
    ~QtTranslations() override;

    // The catalogue of an interface language ("qt_fr", "qt_zh_TW"); empty
    // for English, Qt's own language, and for languages Qt has none for.
    static QString catalogue(const QString &lang, bool traditional);
    // Installs the catalogue of the current interface language in place of
    // the last one, and makes its locale the default; false when there is no
    // catalogue to install.
    bool apply();
    // apply(), and again whenever the interface language changes.
    void follow();

private:
    const QString m_folder;
    std::unique_ptr<QTranslator> m_translator;
};

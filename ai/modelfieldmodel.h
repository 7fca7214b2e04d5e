#pragma once

#include "aiprovider.h"

#include <QObject>
#include <QStringList>

// The state behind a model field of the AI settings: the provider's model
// setting, the list loaded from the service, whether a load runs, and the
// items of the field's menu. Main thread.
class ModelFieldModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList list READ list NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY modelChanged)

public:
    static constexpr double kToastSeconds = 3;

    explicit ModelFieldModel(AIProvider provider, QObject *parent = nullptr);

    AIProvider provider() const { return m_provider; }
    QStringList list() const { return m_list; }
    bool loading() const { return m_loading; }
    // The provider's model setting; writing it writes the setting.
    QString model() const;
    void setModel(const QString &id);

    // The menu's item titles, in order: the load item, then (when a list is
    // loaded) one per id, "✓ " before the current model.
    QString loadTitle() const;
    QStringList itemTitles() const;

    // Fetches the list; an empty result empties the menu and tells the user.
    void loadList();

signals:
    void listChanged();
    void loadingChanged();
    void modelChanged();

private:
    const AIProvider m_provider;
    QStringList m_list;
    bool m_loading = false;
};
